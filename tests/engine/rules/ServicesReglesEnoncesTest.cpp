// The complete statement the punctuation diagnostics ask, once the rules
// install their services: the rules' test in place of the stand-in's
// «not a comma, from the start of the sentence to its end».

#include <gtest/gtest.h>

#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/ServicesRegles.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ServicesReglesEnonces : public CandidatEssai {
protected:
    ServicesReglesEnonces() { InstalleServicesRegles(); }
};

TEST_F(ServicesReglesEnonces, AStatementOfClass651NeedsItsFinalSign)
{
    Phrase(1);
    // The whole sentence, but without its final sign: the stand-in would
    // take it, the rules do not.
    SArbre* seul = N({.categorie = 151, .modes = 8, .categorieArbre = 321});
    EXPECT_FALSE(EstEnonceComplet(seul));
    EXPECT_TRUE(DonneServicesReglesPhrase().ServicesReglesPhrase::EstEnonceComplet(seul));
    Phrase(2);
    SArbre* avecSigne =
        Avec(N({.categorie = 151, .modes = 8, .categorieArbre = 321}), N({.categorie = 180, .debut = 1}), 219, 2);
    EXPECT_TRUE(EstEnonceComplet(avecSigne));
}

TEST_F(ServicesReglesEnonces, ACommaOrAPhraseThatCannotEndTheSentenceIsNoStatement)
{
    Phrase(1);
    EXPECT_FALSE(EstEnonceComplet(N({.categorie = 184})));
    // A noun of lexeme 1020 spans the sentence but may not end it.
    SArbre* nom = N({.categorie = 45, .lexie = 1020});
    EXPECT_FALSE(EstEnonceComplet(nom));
    EXPECT_TRUE(DonneServicesReglesPhrase().ServicesReglesPhrase::EstEnonceComplet(nom));
    EXPECT_TRUE(EstEnonceComplet(N({.categorie = 45})));
    EXPECT_FALSE(EstEnonceComplet(nullptr));
}

}  // namespace
