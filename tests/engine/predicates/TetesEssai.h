#pragma once
// Fixture nodes described by their head word: category, known lexeme,
// traits, senses, written form, token, masks, the value of a number word,
// the reading kind, and the node's own category and first mark word. Known
// lexeme n is the lexeme number 20000 + n.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace tetes_essai {

constexpr int32_t L(int indice)
{
    return 20000 + indice;
}

inline std::map<int, uint32_t> ToutesLesLexies()
{
    std::map<int, uint32_t> lexies;
    for (int i = 1; i < 1251; ++i) lexies[i] = static_cast<uint32_t>(L(i));
    return lexies;
}

// What a fixture node is made of; the node's category is the word's when
// `categorieArbre` is 0.
struct Tete {
    uint16_t categorie = 45;
    int lexie = 0;
    std::vector<TraitLexie> traits = {};
    std::vector<SememeLexie> sens = {};
    int debut = 0;
    uint16_t genre = 0, nombre = 0, personnes = 0, modes = 0, temps = 0;
    uint16_t categorieArbre = 0;
    uint64_t marques = 0;
    const char* forme = "mot";
    uint8_t sorte = 0;
    int64_t valeur = 0;
    // Marks 0, 2 and 4 of the word as bits 1, 4 and 16.
    uint8_t marquesMot = 0;
};

}  // namespace tetes_essai

class TetesEssai : public LecturesEssai {
protected:
    TetesEssai() : LecturesEssai(tetes_essai::ToutesLesLexies()) {}

    // The head word is of class M (a MotMasques).
    template <class M = MotMasques>
    SArbre* N(const tetes_essai::Tete& t)
    {
        auto* m = new (&tas) M();
        m->Initialise(t.debut, t.debut + 1, t.forme, t.forme,
                      static_cast<int32_t>(std::char_traits<char>::length(t.forme)), 0,
                      &Lexie(t.categorie, t.traits, t.sens, t.lexie != 0 ? tetes_essai::L(t.lexie) : 7));
        m->MetsPoids(128);
        m->genre = t.genre;
        m->nombre = t.nombre;
        m->personnes = t.personnes;
        m->modes = t.modes;
        m->temps = t.temps;
        m->valeur = t.valeur;
        if (t.sorte != 0 || t.marquesMot != 0) m->MetsMarquesEtSorte(t.marquesMot, t.sorte);
        auto* n = new (&tas) SArbre(m, &tas);
        if (t.categorieArbre != 0) n->MetsCategorie(t.categorieArbre);
        n->MetsMarques(t.marques);
        return n;
    }
    // A child left of the head (sorte 1) or right of it (2). The children
    // of a node run from its left ones to its right ones, and each is put
    // in front: the right children are attached first.
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    // The head with the dependant under the function, the span widened as
    // the analyser builds it (a real child, unlike Avec's, which keeps the
    // span); the node keeps the head's category. Clears the candidate state
    // of the thread.
    SArbre* Reel(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        return n;
    }
    // A leaf of that category, at that token.
    SArbre* F(uint16_t categorie = 45, int debut = 0) { return N({.categorie = categorie, .debut = debut}); }
};
