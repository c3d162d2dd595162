// The formatter of edited cells that hold at most a number of characters.

#include "settings/DLimiteFormatter.h"

#include <gtest/gtest.h>

namespace {

// Checks that the formatter counts a text's length in UTF-16 units, refuses partial input that is
// too long and passes accepted values through unchanged.
TEST(DLimiteFormatter, TroisCaracteresAuPlus)
{
    DLimiteFormatter f;
    EXPECT_EQ(f.maximumLength(), 2147483647);
    f.setMaximumLength(3);
    std::string nouvelle = "x";
    EXPECT_TRUE(f.isPartialStringValid("abc", &nouvelle, nullptr));
    EXPECT_FALSE(f.isPartialStringValid("abcd", &nouvelle, nullptr));
    EXPECT_TRUE(nouvelle.empty());
    EXPECT_TRUE(f.isPartialStringValid("ab", nullptr, nullptr));
    EXPECT_TRUE(f.isPartialStringValid("", nullptr, nullptr));
    EXPECT_TRUE(f.isPartialStringValid("éèà", nullptr, nullptr));
    // The emoji lies beyond the 16-bit range and counts for two, so this makes 1 + 2 = 3 and fits;
    // the next string makes 2 + 2 = 4.
    EXPECT_TRUE(f.isPartialStringValid("é😀", nullptr, nullptr));
    EXPECT_FALSE(f.isPartialStringValid("éé😀", nullptr, nullptr));
    std::string v;
    EXPECT_TRUE(f.getObjectValue(&v, "xyz", nullptr));
    EXPECT_EQ(v, "xyz");
    EXPECT_EQ(f.stringForObjectValue("abc"), "abc");
    EXPECT_EQ(f.attributedStringForObjectValue("abc"), std::nullopt);
}

}  // namespace
