/*
 * Checks the heuristics that spot proper nouns from capitals, hyphens and apostrophes, and adverbs
 * from their ending.
 */
#include "base/bytes/NomsPropres.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int32_t Longueur(const char* t)
{
    return LongueurNomPropre(t, t + std::strlen(t));
}

TEST(NomsPropres, ResembleNomPropre)
{
    struct Cas {
        const char* texte;
        bool attendu;
    };
    // A capital after the first letter is enough, as in "iPhone" or "al-Andalus".
    for (const Cas& c : {Cas{"Paris", true}, Cas{"iPhone", true}, Cas{"eBay", true}, Cas{"al-Andalus", true},
                         Cas{"O'Neill", true}, Cas{"o'Neill", true}, Cas{"paris", false}, Cas{"ibis", false},
                         Cas{"al-andalus", false}, Cas{"", false}, Cas{"1914", false}})
        EXPECT_EQ(ResembleNomPropre(c.texte, static_cast<int32_t>(std::strlen(c.texte))), c.attendu) << c.texte;
}

TEST(NomsPropres, LongueurNomPropre)
{
    struct Cas {
        const char* texte;
        int32_t attendu;
    };
    // The length is that of a name with an inner mark or several capitals; "Paris" alone gives 0.
    // Trailing punctuation is left out, so "Jean-Pierre-" gives 11.
    for (const Cas& c : {Cas{"Jean-Pierre est venu", 11}, Cas{"J.-P. Dupont", 5}, Cas{"McDonald's", 10},
                         Cas{"Paris est", 0}, Cas{"al-Andalus", 10}, Cas{"O'Neill", 7}, Cas{"paris", 0},
                         Cas{"Jean-Pierre-", 11}, Cas{"USA.. oui", 3}, Cas{"", 0}})
        EXPECT_EQ(Longueur(c.texte), c.attendu) << c.texte;
    EXPECT_EQ(LongueurNomPropre(nullptr, nullptr), 0);
}

TEST(NomsPropres, FinitCommeAdverbe)
{
    EXPECT_TRUE(FinitCommeAdverbe("rapidement", 10));
    EXPECT_TRUE(FinitCommeAdverbe("RAPIDEMENT", 10));
    // The ending by itself isn't an adverb; something must come before it.
    EXPECT_FALSE(FinitCommeAdverbe("ment", 4));
    EXPECT_FALSE(FinitCommeAdverbe("rapide", 6));
    EXPECT_FALSE(FinitCommeAdverbe(nullptr, 8));
}

}  // namespace
