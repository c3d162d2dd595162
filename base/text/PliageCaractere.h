#pragma once
// The accent and case folds of single units as the string operations use
// them: a unit without character data (an unassigned unit, the inside of the
// CJK and surrogate ranges) has no fold, and is kept as it is instead of
// becoming U+0000.

#include "base/text/UniCaractere.h"
#include "platform/strings/UniChar.h"

namespace pliage {

inline UniChar SansAccent(UniChar c)
{
    const UniChar r = UniCaractere::SansAccent(c);
    return r != 0 ? r : c;
}

inline UniChar Minuscule(UniChar c)
{
    const UniChar r = UniCaractere::Minuscule(c);
    return r != 0 ? r : c;
}

inline UniChar Majuscule(UniChar c)
{
    const UniChar r = UniCaractere::Majuscule(c);
    return r != 0 ? r : c;
}

}  // namespace pliage
