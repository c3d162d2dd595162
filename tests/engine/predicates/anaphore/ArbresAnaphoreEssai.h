#pragma once
// Fixture of the designation and blocking tests: fixture nodes (TetesEssai),
// candidates that own a description given field by field, and the links of
// a walk from the root down to a node.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace arbres_anaphore_essai {

// A head word that carries its gender and number (the comparisons of two
// nodes read only such words).
class MotAccordable : public MotMasques {
public:
    bool PorteGenre() const override { return true; }
    bool PorteNombre() const override { return true; }
};

// What a candidate's description holds; the word number 0 means "the word
// number of `de`" when a node is given.
struct Decrit {
    uint64_t drapeaux = 0;
    uint16_t categorieMot = 45;
    SArbre* de = nullptr;
    uint32_t noMot = 0;
    int32_t debut = 0, fin = 1;
    int32_t distance = 0;
    uint8_t genre = 1, nombre = 1;
    uint16_t fonction = 0;
    const char* texte = "texte";
    // The candidate's node (Anaphore::DonneArbre).
    SArbre* arbre = nullptr;
};

}  // namespace arbres_anaphore_essai

class ArbresAnaphoreEssai : public TetesEssai {
protected:
    static uint32_t NoMot(SArbre* n) { return n->DonneNoyau()->DonneIdentifiant(); }

    Anaphore* Candidat(const arbres_anaphore_essai::Decrit& d)
    {
        const uint32_t noMot = d.noMot != 0 || d.de == nullptr ? d.noMot : NoMot(d.de);
        auto* c = new Anaphore(d.drapeaux, d.categorieMot, noMot, d.genre, d.nombre, 4, nullptr, d.texte, d.arbre,
                               nullptr, 0);
        c->antecedent->debut = d.debut;
        c->antecedent->fin = d.fin;
        c->antecedent->fonction = d.fonction;
        c->distance = d.distance;
        candidats.emplace_back(c);
        return c;
    }
    // The link of `n` under `parent` (null: the root link).
    const MaillonParcours* Lien(const MaillonParcours* parent, SArbre* n, uint16_t fonction = 0)
    {
        liens.push_back(MaillonParcours{parent, n, fonction, 0});
        return &liens.back();
    }
    // A node at tokens [debut, fin).
    SArbre* Sur(const tetes_essai::Tete& t, int fin)
    {
        SArbre* n = N(t);
        n->MetsEtendue(static_cast<uint32_t>(t.debut), static_cast<uint32_t>(fin));
        return n;
    }

    // A node whose head word carries its gender and number.
    SArbre* Accordable(const tetes_essai::Tete& t) { return N<arbres_anaphore_essai::MotAccordable>(t); }
    // The first word category of the class.
    static uint16_t CategorieDeClasse(int classe)
    {
        for (int c = 0; c < kNbCategoriesClassees; ++c)
            if (EstCategorieDeClasse(c, classe)) return static_cast<uint16_t>(c);
        return 0;
    }

    std::vector<std::unique_ptr<Anaphore>> candidats;
    // Links never move once made.
    std::deque<MaillonParcours> liens;
};
