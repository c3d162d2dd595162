#pragma once
// Fixture of the builders of calques, redundancies and confusions: the
// nodes and detections of the mood checks' fixture, the replacement
// readings (a fixture word of the lexeme and category asked for, over the
// same token, unless the test refuses them), and a current analyser whose
// settings (the code's defaults, changed by the test) the builders read.

#include <functional>
#include <utility>
#include <vector>

#include "engine/diagnostics/LectureDeRemplacement.h"

#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace constructions_essai {

// The defaults of the code with the test's changes, for the scope.
class AvecReglages {
public:
    explicit AvecReglages(const std::function<void(_Reglages&)>& change = nullptr)
    {
        MetsReglagesParDefaut(reglages);
        if (change) change(reglages);
        InstallePredicats();
        analyseur.Initialise();
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    ~AvecReglages()
    {
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
    }
    AvecReglages(const AvecReglages&) = delete;
    AvecReglages& operator=(const AvecReglages&) = delete;

private:
    _Reglages reglages;
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

}  // namespace constructions_essai

class ConstructionsEssai : public ModesEssai {
protected:
    ConstructionsEssai()
    {
        Essai() = this;
        InstalleFabriqueLectureDeLexie(&Fabrique);
    }
    ~ConstructionsEssai() override
    {
        InstalleFabriqueLectureDeLexie(nullptr);
        Essai() = nullptr;
    }
    static ConstructionsEssai*& Essai()
    {
        static ConstructionsEssai* essai = nullptr;
        return essai;
    }
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        ConstructionsEssai* e = Essai();
        if (e == nullptr || e->refuse) return nullptr;
        e->demandes.emplace_back(lexie, categorie);
        return e->V({.categorie = categorie, .lexie = lexie, .debut = mot->DonneDebut()})->DonneNoyau();
    }
    // The replacement readings asked for (lexeme, category), in order.
    std::vector<std::pair<uint16_t, uint16_t>> demandes;
    // The lexicon has no replacement reading.
    bool refuse = false;

    // The only detection of the node's head word (the test fails without
    // exactly one).
    modes_essai::Vue Seule(SArbre* n)
    {
        const auto v = Detections(n);
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? modes_essai::Vue{} : v[0];
    }
};
