// Word tests of the rule conditions: the symbol with trait 1234 and two
// readings written the same way.

#include <gtest/gtest.h>

#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Checks three word predicates against readings built in memory, with every entry of the
// known-lexeme table left at zero because the fixture passes an empty map. Each test makes its
// readings through Lecture, which keeps the record in the fixture's deque and the word in its
// heap, so the pointers stay usable until the test ends and nothing is deleted by hand.
class FormesEtSymboles : public LecturesEssai {
protected:
    FormesEtSymboles() : LecturesEssai({}) {}
};

TEST_F(FormesEtSymboles, SymbolOfCategory180WithTrait1234)
{
    struct Cas {
        uint16_t categorie;
        uint16_t trait;
        bool attendu;
    };
    // Each refused row changes one value of the accepted pair: 180 with 1233 fails on the trait,
    // 182 with 1234 on the category.
    const Cas cas[] = {{180, 1234, true}, {180, 1233, false}, {182, 1234, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(MotEstSymbole1234(Lecture(c.categorie, {{0, c.trait, 0}}, {}, 7, ".")), c.attendu)
            << c.categorie << " " << c.trait;
    EXPECT_FALSE(MotEstSymbole1234(Lecture(180, {}, {}, 7, "."))) << "a point without the trait";
}

TEST_F(FormesEtSymboles, ReadingsWrittenTheSameWay)
{
    Mot* nom = Lecture(45, {}, {}, 7, "voyage");
    // Category and lexeme number both differ from the noun's, so only the spelling can make the
    // two match.
    Mot* verbe = Lecture(151, {}, {}, 8, "voyage");
    Mot* pluriel = Lecture(45, {}, {}, 7, "voyages");
    Mot* majuscule = Lecture(45, {}, {}, 7, "Voyage");
    EXPECT_TRUE(MotsDeMemeFormeCompatibles(nom, verbe, 0, 0, 1, 1));
    EXPECT_TRUE(MotsDeMemeFormeCompatibles(verbe, nom, 0, 0, 1, 1));
    EXPECT_FALSE(MotsDeMemeFormeCompatibles(nom, pluriel, 0, 0, 1, 1));
    EXPECT_FALSE(MotsDeMemeFormeCompatibles(pluriel, nom, 0, 0, 1, 1));
    EXPECT_FALSE(MotsDeMemeFormeCompatibles(nom, majuscule, 0, 0, 1, 1)) << "as written, byte for byte";
    EXPECT_FALSE(MotsDeMemeFormeCompatibles(nom, nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(MotsDeMemeFormeCompatibles(nullptr, nom, 0, 0, 1, 1));
}

// The other reading that the agreement tests of a noun group weigh: written
// the same way and itself a noun or an adjective.
TEST_F(FormesEtSymboles, ANounOrAdjectiveReadingWrittenTheSameWay)
{
    Mot* nom = Lecture(45, {}, {}, 7, "voyage");
    struct Cas {
        uint16_t categorie;
        const char* forme;
        bool attendu;
    };
    // Categories 151 and 208 are refused despite the same spelling; the last two rows have an
    // accepted category but another spelling.
    const Cas cas[] = {
        {45, "voyage", true},   {51, "voyage", true},   {151, "voyage", false},
        {208, "voyage", false}, {45, "voyages", false}, {51, "Voyage", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MotNominalDeMemeForme(Lecture(c.categorie, {}, {}, 8, c.forme), nom), c.attendu)
            << c.categorie << " " << c.forme;
    EXPECT_FALSE(MotNominalDeMemeForme(nullptr, nom));
    EXPECT_FALSE(MotNominalDeMemeForme(nom, nullptr));
}

}  // namespace
