// The tests the attachment predicates share: the head's category, the
// infinitive, and the relations a predicate may receive.

#include <gtest/gtest.h>

#include "engine/rules/rattachement/OutilsRattachement.h"
#include "tests/engine/rules/rattachement/RattachementsEssai.h"

namespace {

class OutilsRattachement : public RattachementsEssai {};

}  // namespace

TEST_F(OutilsRattachement, HeadCategoryAndInfinitive)
{
    EXPECT_TRUE(CategorieTeteAdmise(F(151)));
    EXPECT_FALSE(CategorieTeteAdmise(N({.categorie = 151, .categorieArbre = 551})));
    EXPECT_FALSE(CategorieTeteAdmise(N({.categorie = 151, .categorieArbre = 325})));
    EXPECT_TRUE(TeteInfinitive(N({.categorie = 151, .modes = 16})));
    // Exactly 16: an infinitive reading among others is not one.
    EXPECT_FALSE(TeteInfinitive(N({.categorie = 151, .modes = 17})));
    EXPECT_FALSE(TeteInfinitive(N({.categorie = 151, .modes = 1})));
}

TEST_F(OutilsRattachement, AReceivableRelation)
{
    SArbre* a = F(151);
    SArbre* b = F(45);
    EXPECT_TRUE(rattachement::Recevable(a, b, 0));
    EXPECT_TRUE(rattachement::Recevable(a, b, 15));
    EXPECT_FALSE(rattachement::Recevable(a, b, -1));
    EXPECT_FALSE(rattachement::Recevable(a, b, 16));
    EXPECT_FALSE(rattachement::Recevable(nullptr, b, 1));
    EXPECT_FALSE(rattachement::Recevable(a, nullptr, 1));
    static_assert(rattachement::Relations({0, 3, 15}) == 0x8009);
    static_assert(!rattachement::RelationParmi(16, 0xFFFF));
    static_assert(!rattachement::RelationParmi(-1, 0xFFFF));
}
