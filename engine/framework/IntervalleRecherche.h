#pragma once
// One candidate range of a search in the corpus index: the entries
// [monDebut, maFin) of the suffix array whose suffixes all begin with the
// same maPosition bytes, matched so far for the query text monMot.

#include <cstdint>

#include "base/text/UniChaine.h"

namespace bdx {

struct IntervalleRecherche {
    UniChaine monMot;         // the query characters matched (not their variants)
    uint32_t monDebut = 0;    // first entry of the range
    uint32_t maFin = 0;       // entry just after the range
    uint32_t maPosition = 0;  // bytes of each suffix already matched
    uint16_t monAvant = 0;    // bytes of the word separator matched before the word
    uint16_t monApres = 0;    // bytes of the word separator matched after it

    // The same entries at the same depth (the word is not compared).
    bool MemesBornes(const IntervalleRecherche& autre) const
    {
        return monDebut == autre.monDebut && maFin == autre.maFin && maPosition == autre.maPosition;
    }
};

}  // namespace bdx
