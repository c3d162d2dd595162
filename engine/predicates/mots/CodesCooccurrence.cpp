/*
 * Pure functions on numeric codes, independent of each other; only the lexeme lookup goes outside,
 * to the Dico table.
 */
#include "engine/predicates/mots/CodesCooccurrence.h"

#include <initializer_list>

#include "engine/lexicon/Dico.h"

int IndexLexieConnue(int32_t noLexie)
{
    int index = -1;
    // The call's own result is dropped, so -1 stays unless the search writes an index.
    Dico::ChercheLexieConnueParmi9a78(noLexie, &index);
    return index;
}

bool AccordPersonneTolere(uint8_t personnes1, uint8_t personnes2, uint8_t nombre1, uint8_t nombre2, uint8_t x,
                          uint8_t y)
{
    if (personnes1 == personnes2 && nombre1 == nombre2) return false;
    if (x != 4 || y != 1 || nombre1 != 1) return false;
    // Bit 4 is tested first and decides alone: persons 6 with number 2 can pass here, whereas
    // persons 2 with number 2 fails below.
    if (personnes2 & 4) return (personnes1 & 1) != 0;
    return (personnes2 & 2) && nombre2 == 1 && (personnes1 & 1) != 0;
}

bool CategoriesCompatiblesPourCooccurrence(uint16_t base, uint16_t collocatif)
{
    const auto parmi = [collocatif](std::initializer_list<uint16_t> codes) {
        for (uint16_t c : codes)
            if (c == collocatif) return true;
        return false;
    };
    // Order matters: base 45 accepts 51, but base 51 rejects 45.
    switch (base) {
        case 45: return parmi({45, 51, 68, 73, 208, 390, 391, 405, 407, 437, 420, 424});
        case 51: return parmi({391, 405, 407, 437, 390, 420});
        case 68: return parmi({51, 208, 405, 407, 391});
        case 1: return collocatif == 391;
        case 73: return collocatif == 405;
        default: return false;
    }
}
