#pragma once
// Fixture trees for the checks of a finished tree: fixture verbs and words
// (CoocsEssai), their marks in both words, a coordination of several
// conjuncts, and the frame of a node under its root.

#include <cstdint>
#include <vector>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "tests/engine/rules/CoocsEssai.h"

class ValidationArbreEssai : public CoocsEssai {
protected:
    static constexpr uint64_t Bit(int i) { return uint64_t{1} << i; }
    // The node with its marks: first word, second word.
    static SArbre* Marque(SArbre* n, uint64_t premier, uint64_t second = 0)
    {
        n->MetsMarques(n->DonneMarques() | premier);
        n->MetsMarquesEtat(n->DonneMarquesEtat() | second);
        return n;
    }
    // A word of that category at that token, weight 128.
    SArbre* Feuille(uint16_t categorie, int debut, uint16_t genre = 0, uint16_t nombre = 0, int lexie = 0,
                    uint16_t personnes = 0)
    {
        SArbre* n = A({.categorie = categorie,
                       .lexie = lexie,
                       .debut = debut,
                       .genre = genre,
                       .nombre = nombre,
                       .personnes = personnes});
        n->MetsPoids(128);
        return n;
    }
    // The conjuncts joined by commas (category 184), each coordinator at
    // the token after the conjunct before it.
    Coordonnant* Coordination(const std::vector<SArbre*>& conjoints)
    {
        Coordonnant* k = Coordonnant::Construit(conjoints[0], Feuille(184, conjoints[0]->DonneFin()), nullptr, &tas);
        for (std::size_t i = 1; i < conjoints.size(); ++i) {
            if (i > 1)
                k = new (&tas)
                    Coordonnant(k, Feuille(184, conjoints[i - 1]->DonneFin()), Coordonnant::kFonctionCoordonnant, 2,
                                false, false, false, false, static_cast<uint16_t>(i), &tas);
            k = new (&tas) Coordonnant(k, conjoints[i], Coordonnant::kFonctionConjoint, 2, false, false, false, false,
                                       static_cast<uint16_t>(i + 1), &tas);
        }
        k->MetsPoids(128);
        return k;
    }
};
