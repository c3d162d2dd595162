#pragma once
// The tests of the grammar predicates that the modifier conditions call and
// that are not built in this tree yet, under the names and arguments those
// conditions use. Each answers as a test that lacks its data: false, so
// that the condition built on it stays silent (no modifier is blocked). A
// test built later takes the place of its line here, and its callers drop
// the namespace.

#include "engine/parse/SArbre.h"

namespace en_attente {

// The fixed test on the head's child for the other node (its test is not
// given: it blocks nothing).
inline bool ModifieurBloqueParFils(SArbre*, SArbre*, bool)
{
    return false;
}

}  // namespace en_attente
