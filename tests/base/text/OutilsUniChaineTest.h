#pragma once
// Helpers of the UniChaine tests: a string from a UTF-16 literal and the
// UTF-16 text of a string, for comparisons with literals.

#include <string>

#include "base/text/UniChaine.h"

namespace outils_unichaine {

inline UniChaine U(const char16_t* t)
{
    return UniChaine(t, -1);
}

inline std::u16string T(const UniChaine& s)
{
    return std::u16string(s.Vue());
}

}  // namespace outils_unichaine
