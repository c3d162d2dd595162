#pragma once
// Localized comparison of texts through an ICU collator.

#include <string_view>

namespace plat {

// -1, 0 or 1: the order of two texts in the user's current locale (ICU's
// default locale, taken from the environment), ignoring case but not
// accents. Each thread keeps its own collator.
// A library loaded at start-up may install its own comparison in place of
// this one for the whole process.
int CompareLocaliseSansCasse(std::u16string_view a, std::u16string_view b);

// The comparison in force; InstalleCompareLocaliseSansCasse replaces it and
// answers the previous one (null: the platform's own again).
using FonctionCompareLocalise = int (*)(std::u16string_view, std::u16string_view);
FonctionCompareLocalise InstalleCompareLocaliseSansCasse(FonctionCompareLocalise f);
// The platform's own comparison (the user's locale), whatever is installed.
int CompareLocaliseSansCassePlateforme(std::u16string_view a, std::u16string_view b);

}  // namespace plat
