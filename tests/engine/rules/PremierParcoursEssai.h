#pragma once
// The fixture of the first walk's tests: nodes of fixture words (see
// TetesEssai) whose head word keeps what the walk writes — its own gender,
// number and persons, its agreement gender and number — with the rules'
// services installed and settings the test changes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"
#include "tests/engine/predicates/accord/MotAccord.h"

// A fixture word (its category, traits, known lexeme and masks as
// TetesEssai makes them) that keeps the agreement values and the person
// imposed on it.
class MotAccordEssai : public MotAccordDe<MotMasques> {
public:
    uint16_t ImposePersonne(uint16_t p) override
    {
        personnes = p;
        return 0;
    }
};

namespace premier_parcours_essai {
// The analyser whose settings the rules read.
inline Analex* gAnalex = nullptr;
}  // namespace premier_parcours_essai

class PremierParcoursEssai : public TetesEssai {
protected:
    PremierParcoursEssai()
    {
        InstalleServicesRegles();
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        premier_parcours_essai::gAnalex = &analex;
        InstalleDonneurAnalexCourant([] { return premier_parcours_essai::gAnalex; });
    }
    ~PremierParcoursEssai() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        premier_parcours_essai::gAnalex = nullptr;
        analex.MetsReglages(nullptr);
    }

    // A node whose head word is a MotAccord of the masks given, with its
    // agreement values and the variability of its masks.
    SArbre* A(const tetes_essai::Tete& t, uint8_t genreAccord = 0, uint8_t nombreAccord = 0, bool variable = false)
    {
        SArbre* n = N<MotAccordEssai>(t);
        MotAccordEssai* m = Accord(n);
        m->genreAccord = genreAccord;
        m->nombreAccord = nombreAccord;
        m->nombreVariable = variable;
        m->genreVariable = variable;
        return n;
    }
    static MotAccordEssai* Accord(SArbre* n) { return static_cast<MotAccordEssai*>(n->DonneNoyau()); }

    // The numbers of the detections of the node's head word in a list (1:
    // node-level), and the first of them.
    static std::vector<int> Numeros(SArbre* n, uint16_t liste = 1)
    {
        std::vector<int> v;
        for (const auto& [numero, message] : detections_essai::Detections(n->DonneNoyau(), liste)) v.push_back(numero);
        return v;
    }
    static const typDetection* Premiere(SArbre* n, uint16_t liste = 1)
    {
        return detections_essai::PremiereDetection(n->DonneNoyau(), liste);
    }
    // The raw text of the first of them ("" when none): the catalogue text,
    // each designated word a byte 7 and its form code.
    static std::string Texte(SArbre* n)
    {
        const auto v = detections_essai::Detections(n->DonneNoyau(), 1);
        return v.empty() ? std::string() : v.front().second;
    }

    Analex analex;
    _Reglages reglages{};
};
