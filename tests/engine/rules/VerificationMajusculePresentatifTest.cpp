// The capital checks after a presentative: the kinds of words that ask for
// the capital are not settled, so neither check marks or reports anything,
// on any node, and both take null nodes.

#include "engine/rules/MajusculesPresentatif.h"

#include <gtest/gtest.h>

#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

class VerificationMajusculePresentatif : public PremierParcoursEssai {};

TEST_F(VerificationMajusculePresentatif, NoWordAsksForTheCapitalYet)
{
    for (uint16_t categorie : {45, 85, 151, 30}) {
        SCOPED_TRACE(categorie);
        SArbre* presentatif = F(categorie, 1);
        SArbre* element = F(45, 2);
        SArbre* g = Reel(presentatif, element, 231);
        VerifieMajusculePresentatif(presentatif);
        VerifieMajusculePresentatif(g);
        VerifieMajusculeElementPresente(g, presentatif);
        for (SArbre* n : {presentatif, element})
            for (uint16_t l = 1; l <= 3; ++l) EXPECT_TRUE(detections_essai::Detections(n->DonneNoyau(), l).empty());
    }
    VerifieMajusculePresentatif(nullptr);
    VerifieMajusculeElementPresente(nullptr, F());
    VerifieMajusculeElementPresente(F(), nullptr);
}

}  // namespace
