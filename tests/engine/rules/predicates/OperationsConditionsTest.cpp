// The word and node operations that the rule conditions read, under their
// names in the node and word models, on fixture readings and nodes.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class OperationsConditions : public TetesEssai {};

TEST_F(OperationsConditions, NumbersOfTwoOrFourCharacters)
{
    struct Cas {
        uint16_t categorie;
        const char* forme;
        bool chiffres, attendu;
    };
    const Cas cas[] = {
        {71, "1789", true, true},  {71, "12", true, true},     {71, "123", true, false},
        {100, "1789", true, true}, {71, "1789", false, false},  // not written in digits
        {45, "1789", true, false},
    };
    for (const Cas& c : cas) {
        Mot* m = N({.categorie = c.categorie, .forme = c.forme})->DonneNoyau();
        m->MetsDrapeauAnalyse4(c.chiffres);
        EXPECT_EQ(m->EstNombreDeLongueur4Ou2(), c.attendu) << c.forme << " " << c.categorie;
    }
}

TEST_F(OperationsConditions, ChildrenThatCountAndRightChildrenPassedOver)
{
    // A child that did not widen the span (entry flag 0x100) does not count.
    SArbre* colle = Avec(F(45, 0), F(51, 1), 40, 2);
    EXPECT_TRUE(colle->SansFilsSignificatif(false));
    // A real child counts; a comma of function 294 or 295 only without the
    // bool.
    struct Cas {
        uint16_t fonction;
        bool sans, sansAvecVirgules, sansDroit, sansDroitAvecVirgule;
    };
    const Cas cas[] = {
        {40, false, false, false, false},
        {294, false, true, false, true},
        {295, false, true, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = Reel(F(45, 0), F(c.fonction == 40 ? 51 : 184, 1), c.fonction);
        EXPECT_EQ(n->SansFilsSignificatif(false), c.sans) << c.fonction;
        EXPECT_EQ(n->SansFilsSignificatif(true), c.sansAvecVirgules) << c.fonction;
        EXPECT_EQ(n->SansFilsDroit(false), c.sansDroit) << c.fonction;
        EXPECT_EQ(n->SansFilsDroit(true), c.sansDroitAvecVirgule) << c.fonction;
    }
    EXPECT_TRUE(F()->SansFilsSignificatif(false));
    EXPECT_TRUE(F()->SansFilsDroit(false));
}

}  // namespace
