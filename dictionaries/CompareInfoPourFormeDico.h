#pragma once
// The ranking of the dictionaries' search results, and the orders and tests
// that go with it.

#include <cstdint>

#include "base/io/InfoPourFormeDico.h"
#include "base/text/UniChaine.h"

namespace bdx {

// True for the prefix (2) and suffix (3) categories.
bool EstAffixe(uint32_t categorie);

// The rank of a record's inflection codes for the choice of a verb's shown
// form: code 42 ranks 0, codes 0 to 41 rank 1 to 42, codes 43 to 50 rank 43
// to 50; a record takes the best rank of its codes, 51 when none is listed.
int RangFlexions(const InfoPourFormeDico& info);

// The order of a proposal list: operator()(a, b) is true when a ranks before
// b for the searched text maVedette, favouring the category onFavoriseCateg
// (0 for none). The first criterion that separates the two decides:
//  1. a form equal to the text ignoring accents and case first;
//  2. prefixes and suffixes last;
//  3. a form exactly equal to the text first;
//  4. records without booleens 0x004 first;
//  5. records without booleens 0x020 first;
//  6. records of the favoured category first (when one is given);
//  7. records with booleens 0x008 first;
//  8. a verb none of whose codes is 42 after a noun or an adjective;
//  9. the higher frequency first;
// 10. a form that begins with the text before one that does not.
// Otherwise neither ranks before the other.
struct CompareInfoPourFormeDico {
    CompareInfoPourFormeDico() = default;
    CompareInfoPourFormeDico(const UniChaine& vedette, uint32_t categorie = 0)
        : maVedette(vedette), onFavoriseCateg(categorie)
    {}
    bool operator()(const InfoPourFormeDico& a, const InfoPourFormeDico& b) const;

    UniChaine maVedette;
    uint32_t onFavoriseCateg = 0;
};

// The sort order of the result lists shown: by form (the localized,
// case-insensitive order) when the forms differ at all; otherwise by lexeme
// number, then representative, then frequency.
bool OrdreAlphabetiqueInfoPourFormeDico(const InfoPourFormeDico& a, const InfoPourFormeDico& b);

}  // namespace bdx
