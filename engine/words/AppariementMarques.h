#pragma once
// Pairing of the quotation marks, brackets and dashes of a block of host
// text, before the block is cut into sentences, so that a mark opened in one
// sentence and closed in another is known to both.

#include <cstdint>

class Liste;
class Pile;
class Tas;

// Mark kinds: apostrophe 1, straight double quote 2, guillemets 3,
// parentheses 4, braces 5, square brackets 6, curly double quotes 7, curly
// single quotes 8, anything else 0.
int DonneSorteMarque(unsigned char c);

// Kinds 2, 3 and 7.
constexpr bool EstSorteGuillemet(int sorte)
{
    return sorte == 2 || sorte == 3 || sorte == 7;
}

// How the mark at p, of kind `sorte`, acts in the block [debut, fin): 0
// opening, 2 closing, 1 not a mark here (an apostrophe inside a word, feet
// and inches...). `pile` holds the open marks (typMarquePaire, most recent
// first); `base` is the host position of `debut`.
int ClasseMarque(const char* p, const char* debut, const char* fin, Pile& pile, int sorte, std::int32_t base);

// Appends to `resultat` one typMarquePaire (allocated in `tas`) for every
// mark of the block, in the order of the text, paired where a partner is
// found. `debut` is the host position of the block's first byte. A null or
// empty block appends nothing; a null list or pool is refused with
// std::invalid_argument.
void AppaireMarquesTexte(Liste* resultat, Tas* tas, const char* texte, std::int32_t longueur, std::int32_t debut);
