#pragma once
// The fixture of the tests of the modifiers and of the words that take up
// another word: nodes of fixture words of the masks given (agreement
// values unset), the first node-level detection of a node and the words it
// designates.

#include <gtest/gtest.h>

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

class ReprisesEssai : public PremierParcoursEssai {
protected:
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
    // The k-th word the first detection of the node designates (null when
    // there are fewer).
    static const void* Reference(SArbre* n, int k)
    {
        const typDetection* d = Premiere(n);
        const Cellule* c = d != nullptr && d->mesReferences != nullptr ? d->mesReferences->Debut : nullptr;
        for (; c != nullptr && k > 0; --k) c = c->suivant;
        return c != nullptr ? c->donnee : nullptr;
    }
    // A node of a word of the masks given (the node's category the word's
    // unless given), its masks variable unless said.
    SArbre* Mot(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, int lexie = 0, bool variable = true,
                uint16_t categorieArbre = 0, int64_t valeur = 0)
    {
        return A({.categorie = categorie,
                  .lexie = lexie,
                  .debut = debut,
                  .genre = genre,
                  .nombre = nombre,
                  .categorieArbre = categorieArbre,
                  .valeur = valeur},
                 0, 0, variable);
    }
};
