#pragma once
// Case mapping of whole texts in the user's current locale, and the
// whitespace-and-newline character set of the platform.

#include <string>
#include <string_view>

#include "platform/strings/UniChar.h"

namespace plat {

// The text upper-cased (lower-cased) in the user's current locale (ICU's
// default locale, taken from the environment). Full mappings: the length may
// change (ß gives SS).
std::u16string MajusculesLocale(std::u16string_view texte);
std::u16string MinusculesLocale(std::u16string_view texte);

// Whether the unit belongs to the platform's whitespace-and-newline set: the
// separators (general categories Zs, Zl and Zp), U+0009 to U+000D and U+0085.
bool EstBlancOuFinDeLigne(UniChar c);

}  // namespace plat
