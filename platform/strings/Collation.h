#pragma once
// Localized comparison of texts through an ICU collator.

#include <string_view>

namespace plat {

// -1, 0 or 1: the order of two texts in the user's current locale (ICU's
// default locale, taken from the environment), ignoring case but not
// accents. Each thread keeps its own collator.
int CompareLocaliseSansCasse(std::u16string_view a, std::u16string_view b);

}  // namespace plat
