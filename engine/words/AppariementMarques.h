#pragma once
// Pairing of the quotation marks, brackets and dashes of a block of host
// text, before the block is cut into sentences, so that a mark opened in one
// sentence and closed in another is known to both.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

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
//
// The open marks are held in one stack in text order and in a stack per
// kind (the positions of the open marks of that kind), so that a closing
// mark finds its partner and an opening mark its depth at once. The depth of
// a mark counts the enclosing marks open when it opened; an enclosing mark
// later dropped (opened more than 10,000 characters back) takes one level
// off every mark opened inside it: since the stack loses its oldest marks
// first, those are the marks of its family opened since, and a count of the
// marks dropped per family, noted by each mark when it opens, gives its
// depth when it can no longer fall. So the work per mark is bounded and no
// mark is copied into the others. At most kOuvertesMax marks are open at
// once: an opening mark beyond them is read as a plain sign (no record), and
// its position is noted (DonneMarquesIgnorees).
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
    // The most marks open at once.
    static constexpr std::size_t kOuvertesMax = 256;
    // Frees the records before `position` (own records only) and takes them
    // off the list's head; the open marks and those after them stay.
    void OublieAvant(std::int32_t position);
    // Drops the open marks that an opening mark at `position` would drop
    // (opened more than 10,000 characters before it), as after a long run
    // of blanks with no mark in it.
    void OublieOuvertesAvant(std::int32_t position);
    // Forgets the open marks; the records stay, their depths final.
    void Termine();
    // The positions of the opening marks read as plain signs because
    // kOuvertesMax marks were open, in text order: the first of each run of
    // them (a mark accepted between two starts a new run). The caller takes
    // them and clears the list as it goes.
    std::vector<std::int32_t>& DonneMarquesIgnorees() { return mesIgnorees; }

private:
    // An open mark and its rank in the stack of all open marks, counted
    // from the first mark ever pushed (ranks do not move when the oldest
    // marks leave).
    struct Ouverte {
        typMarquePaire* marque;
        std::int64_t rang;
    };
    // The marks whose depth may still fall, in text order, for each of the
    // two families that nest (quotes, parentheses).
    static constexpr int kFamilles = 2;

    typMarquePaire* NouvelleMarque();
    const Ouverte& Sommet() const { return maPile.back(); }
    const Ouverte& DonneOuverte(std::int64_t rang) const { return maPile[static_cast<std::size_t>(rang - maBase)]; }
    // Takes the most recent open mark off the stacks.
    void Depile();
    // Takes the oldest open mark off the stacks (forgotten).
    void Retire();
    // The depth now of an opening of family `famille`.
    std::int16_t Profondeur(const typMarquePaire& marque) const;
    // Gives their final depth to the waiting marks that no enclosing mark
    // still open can change.
    void Regle();
    void RegleMarque(typMarquePaire& marque, int famille);

    Liste* monResultat;
    Tas* monTas;
    std::deque<Ouverte> maPile;
    std::int64_t maBase = 0;  // the rank of maPile.front()
    std::array<std::deque<std::int64_t>, 9> mesPilesSortes;
    std::array<std::deque<typMarquePaire*>, kFamilles> mesAttentes;
    std::array<std::int32_t, kFamilles> mesRetraits{};
    std::deque<typMarquePaire> mesMarques;
    std::vector<std::int32_t> mesIgnorees;
    bool monIgnoreEnCours = false;
    std::int32_t maSuite = 0;
};
