// The semantic ancestor sets as the rule conditions read them, and the
// weighing of a candidate by a percentage.

#include <gtest/gtest.h>

#include "engine/rules/AscendantsSemantiques.h"
#include "engine/rules/ConditionsRegles.h"

namespace {

bool Contient(const EnsembleTraitsSemantiques& e, int code)
{
    const int k = code - kPremierTraitSemantique;
    return (e.mots[8 - k / 64] >> (k % 64) & 1) != 0;
}

TEST(AscendantsSemantiques, CopiesTheRowOfTheCode)
{
    // A fixture set: 1700 falls under 1454, 1600 and 2008.
    EnsembleTraitsSemantiques& ligne = TableAscendantsSemantiques[1700 - kPremierTraitSemantique];
    const EnsembleTraitsSemantiques sauvegarde = ligne;
    for (int code : {1454, 1600, 2008}) {
        const int k = code - kPremierTraitSemantique;
        ligne.mots[8 - k / 64] |= uint64_t{1} << (k % 64);
    }
    EnsembleTraitsSemantiques e{};
    DonneAscendantsSemantiques(e, 1700);
    EXPECT_TRUE(Contient(e, 1454));
    EXPECT_TRUE(Contient(e, 1600));
    EXPECT_TRUE(Contient(e, 2008));
    EXPECT_FALSE(Contient(e, 1601));
    EXPECT_EQ(e.mots[8] & 1, 1u);  // code 1454 is bit 0 of the last word

    // Codes without a row give the empty set.
    for (int code : {1453, 2009, 2029, 10000, -1}) {
        e = ligne;
        DonneAscendantsSemantiques(e, code);
        for (uint64_t mot : e.mots) EXPECT_EQ(mot, 0u) << code;
    }
    ligne = sauvegarde;
}

TEST(ConditionsRegles, WeightByAPercentage)
{
    struct Cas {
        uint8_t poids;
        int pourcentage;
        uint8_t attendu;
    };
    // floor(percentage x 1.28) out of 128, truncated.
    const Cas cas[] = {{128, 100, 128}, {128, 50, 64}, {100, 85, 84}, {128, 0, 0}, {255, 200, 255}, {7, 33, 2}};
    for (const Cas& c : cas) EXPECT_EQ(PoidsPondere(c.poids, c.pourcentage), c.attendu) << c.pourcentage;
}

}  // namespace
