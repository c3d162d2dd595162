// The qualified sense test over the real table of semantic ancestors.

#include "engine/words/SemantiqueQualifiee.h"

#include <gtest/gtest.h>

namespace {

TEST(SemantiqueQualifiee, SenseTestsOnTheRealHierarchy)
{
    struct Cas {
        uint16_t q1, b1, q2, b2;
        bool attendu;
    };
    const Cas cas[] = {
        {0, 1455, 0, 1677, true},    {0, 1645, 0, 1511, false},   // 1645 is in its own row: a plain 1511 is refused
        {0, 1524, 0, 1511, true},    {0, 1524, 581, 1645, true},  // 1903 is above 1524
        {0, 1455, 581, 1645, false}, {0, 1454, 0, 1455, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstAncetreQualifie(c.q1, c.b1, c.q2, c.b2), c.attendu)
            << "(" << c.q1 << ", " << c.b1 << ", " << c.q2 << ", " << c.b2 << ")";
    // The qualified code 10191 stands for (581, 1645).
    const CodeSemantiqueQualifie q = DecodeCodeSemantique(10191);
    EXPECT_EQ(q.qualificatif, 581);
    EXPECT_EQ(q.base, 1645);
    EXPECT_TRUE(EstAncetreQualifie(0, 1524, q.qualificatif, q.base));
}

}  // namespace
