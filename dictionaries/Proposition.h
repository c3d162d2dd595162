#pragma once
// One line of the proposals shown while the user types: a dictionary form
// found by the searches, an entry that starts a pattern search (category
// 202) or a multi-word search (203), or the typed text itself (0).

#include <cstdint>

#include "base/text/UniChaine.h"

namespace bdx {

struct Proposition {
    static constexpr int kCategorieTexte = 0;
    static constexpr int kCategorieVariables = 202;
    static constexpr int kCategorieMultimot = 203;

    UniChaine maForme;         // shown, with its prefix and suffix parts
    UniChaine monComplement;   // the ending shown after the form
    UniChaine maCategorie;     // the category label shown
    UniChaine maCategorieTri;  // the bare category label
    int monNoCateg = 0;
    int maLgPrefixe = 0;  // lengths of the affixes inside maForme
    int maLgSuffixe = 0;
    int monMasque = 0;  // format bits carried into the record
    int maFreq = 0;
    int monNoMot = 0;
};

}  // namespace bdx
