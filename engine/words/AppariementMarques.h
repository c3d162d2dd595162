#pragma once
// Pairing of the quotation marks, brackets and dashes of a block of host
// text, before the block is cut into sentences, so that a mark opened in one
// sentence and closed in another is known to both.

#include <cstdint>
#include <deque>

#include "base/containers/Pile.h"
#include "engine/words/typMarquePaire.h"

class Liste;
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

// The same pairing done as the text comes, for a text read in blocks: each
// Avance pairs the marks of the next bytes, the open marks kept from one
// call to the next, so that the records are those AppaireMarquesTexte gives
// on the whole text as long as `fin` lies 1,100 bytes or more past `jusqua`
// (the look-ahead of a mark's test) or is the text's end.
class AppariementMarques {
public:
    // The records go to `resultat`, allocated in `tas`; without a pool they
    // are the pairing's own, and OublieAvant frees the oldest.
    AppariementMarques(Liste* resultat, Tas* tas);
    ~AppariementMarques();
    AppariementMarques(const AppariementMarques&) = delete;
    AppariementMarques& operator=(const AppariementMarques&) = delete;

    // Pairs the marks from where the last call stopped to `jusqua`; `texte`
    // is the byte at host position `debut`, `fin` the end of what is there.
    void Avance(const char* texte, const char* fin, const char* jusqua, std::int32_t debut);
    // The host position up to which the marks are paired.
    std::int32_t DonneSuite() const { return maSuite; }
    // The position of the first record a later Avance may still change (a
    // mark opened inside a mark still open: its depth falls when the outer
    // one is forgotten), or INT32_MAX. A mark is paired for good once
    // DonneSuite passes it by kReculMax.
    std::int32_t PremiereMarqueModifiable() const;
    static constexpr std::int32_t kReculMax = 10001;
    // Frees the records before `position` (own records only) and takes them
    // off the list's head; the open marks and those after them stay.
    void OublieAvant(std::int32_t position);
    // Forgets the open marks; the records stay.
    void Termine();

private:
    typMarquePaire* NouvelleMarque();

    Liste* monResultat;
    Tas* monTas;
    Pile maPile;
    std::deque<typMarquePaire> mesMarques;
    std::int32_t maSuite = 0;
};
