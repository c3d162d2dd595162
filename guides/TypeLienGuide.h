#pragma once
// The kinds of the links of the corrector's details panel, by their prefix:
// a rule link "regle_" followed by the decimal rule code opens the guide
// article of that rule.

#include <string_view>

inline constexpr int kLienRegle = 3;
// The guide entry of a rule without one.
inline constexpr int kAucunArticleRegle = 0xFFFF;
inline constexpr std::u16string_view kPrefixeLienRegle = u"regle_";

// The kind of a link (kLienRegle, or 0 for a link of no known kind); for a
// rule link, its rule code (0 to 65535) in `regle`. A rule link without
// digits, with other characters after them or beyond 65535 is of no kind.
int DonneTypeLien(std::u16string_view lien, int* regle);
