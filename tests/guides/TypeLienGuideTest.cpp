// The kinds of the details panel's links.

#include <gtest/gtest.h>

#include "guides/TypeLienGuide.h"

namespace {

TEST(TypeLienGuide, RuleLinksGiveTheirRuleCode)
{
    const struct {
        std::u16string_view lien;
        int type;
        int regle;
    } cas[] = {
        {u"regle_317", kLienRegle, 317},
        {u"regle_0", kLienRegle, 0},
        {u"regle_65535", kLienRegle, 65535},
        {u"regle_65536", 0, 0},
        {u"regle_99999999999", 0, 0},
        {u"regle_", 0, 0},
        {u"regle_12a", 0, 0},
        {u"regle_-3", 0, 0},
        {u"Regle_3", 0, 0},
        {u"auxiliaire_1", 0, 0},
        {u"", 0, 0},
    };
    for (const auto& c : cas) {
        // Starting at -1 shows that the number is written for refused links too: regle_65536, one
        // past the largest 16-bit value, must put 0 there, not leave -1.
        int regle = -1;
        EXPECT_EQ(DonneTypeLien(c.lien, &regle), c.type) << std::string(c.lien.begin(), c.lien.end());
        EXPECT_EQ(regle, c.regle);
    }
    // The number is optional: a null pointer still gets the kind of the link.
    EXPECT_EQ(DonneTypeLien(u"regle_5", nullptr), kLienRegle);
}

}  // namespace
