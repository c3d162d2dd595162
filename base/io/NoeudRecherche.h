#pragma once
// A node of the approximate searches of the word automaton: the word number
// reached, the state, the text read so far and whether the node stands for
// all the completions of its text. The nodes of one search are kept in a
// table keyed by (number, state), so that a node reached again by another
// edit path is kept once.

#include <cstdint>

#include "base/text/UniChaine.h"

namespace bdx {

struct CleNoeudRecherche {
    uint32_t numero = 0;
    uint32_t etat = 0;
    uint64_t hash() const { return uint64_t{numero} + etat; }
    bool operator==(const CleNoeudRecherche&) const = default;
};

struct NoeudRecherche {
    uint32_t monNumero = 0;
    uint32_t monEtat = 0;
    UniChaine monTexte;
    bool jeDeveloppe = false;
};

}  // namespace bdx
