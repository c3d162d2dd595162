#pragma once
// The searches of a chain of selection rules that each ask the summary of
// one position (Trouve), the chain's triggers put together asked first: a
// position the union refuses is refused by every trigger of it, so each
// search that asks the summary finds nothing without its own question; the
// free searches walk the readings as before.
//
//     constexpr DeclencheursReunis kChaine = ReunisDeclencheurs<&T1, &T2>();
//     const bool refusee = !PositionPeutPasserUnDe(a, p, kChaine);
//     if (Mot* w = TrouveDansChaine<kChaine, &T1>(refusee, a, p, kSaute)) ...

#include <cstdint>

#include "engine/predicates/ApercuLectures.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/DeclencheursLectures.h"

namespace selection {

template <const DeclencheursReunis& Reunis, bool (*T)(const Mot*)>
Mot* TrouveDansChaine(bool refusee, const Analex& analex, int32_t position, bool saute = false)
{
    static_assert(ReunisCouvre(Reunis, kDeclencheur<T>), "a search of the chain left out of its triggers");
    if constexpr (!kDeclencheur<T>.libre)
        if (refusee) return nullptr;
    return Trouve<T>(analex, position, saute);
}

}  // namespace selection
