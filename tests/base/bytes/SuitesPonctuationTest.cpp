/*
 * Checks the length of the run of sentence marks that opens a byte range, up to the first other
 * byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/SuitesPonctuation.h"

TEST(SuitesPonctuation, CompteSuitePonctuation)
{
    struct Cas {
        const char* texte;
        std::int32_t attendu;
    };
    // A comma is not counted, so ",." gives 0.
    const Cas cas[] = {
        {"...", 3}, {"?! Non", 2}, {"…?"_mr, 2}, {"a.", 0}, {"", 0}, {". .", 1}, {",.", 0}, {"!!!!x", 4},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(CompteSuitePonctuation(k.texte, k.texte + std::strlen(k.texte)), k.attendu) << k.texte;
    const char* t = "...";
    EXPECT_EQ(CompteSuitePonctuation(t, t + 2), 2);
    // A reversed range or a null start gives 0.
    EXPECT_EQ(CompteSuitePonctuation(t + 2, t), 0);
    EXPECT_EQ(CompteSuitePonctuation(nullptr, t), 0);
}
