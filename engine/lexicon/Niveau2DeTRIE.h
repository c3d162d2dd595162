#pragma once
// Level 2 of the lexicon: the Huffman-coded texts of the level-2 region
// (notes, cross-references, texts of lexemes), read through a window that
// holds one record: a pad byte, then up to 2,000 bytes of the record, so that
// bit position 8 is the record's first byte. Reads never pass the bytes that
// were copied.

#include <cstdint>

#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/NiveauDeTRIE.h"

class Mot;
class typContexte;

class Niveau2DeTRIE : public NiveauDeTRIE {
public:
    static constexpr int kTailleFenetre = 2000;
    static constexpr int kLargeurTexte = 13;

    Niveau2DeTRIE();

    // The level-2 region (L bytes, counted from its first byte) and the
    // 406-entry offset table.
    void MetsRegion(const unsigned char* region, uint32_t taille, const uint32_t* debuts);

    bool EstNiveauSecondaire(int argument) const override { return argument != 0; }

    // The offset-table entry of a code's bucket (DonneCase401) and the width
    // of the values counted from it (13 bits).
    int32_t DonneDebutTexte(int code, int* largeur) const;
    // The data pointer back to the window, position 0.
    void RepositionneFenetre() { MetsDonnees(maFenetre, 1 + static_cast<uint32_t>(monNbCopies)); }
    // Loads the record at an offset of the region into the window and sets
    // *position to 8 (its first byte). Offset 0 does nothing; a record
    // already in the window is not copied again. Returns the bytes copied:
    // min(2,000, L - offset), 0 when the record was already there, -1 when
    // the offset is 0 or lies outside the region (the window is then
    // empty).
    int ChargeFenetre(int32_t decalage, int* position);
    int32_t DonneDecalageCourant() const { return monDecalage; }

    // The string of relation code c in the record at an offset (pairs of a
    // code and a coded string, up to the code 0 or 336); its length, 0 when
    // none.
    int ChercheChaineDeCode(int code, int decalage, int drapeaux, char* sortie, int taille,
                            bool* marque = nullptr) override;

    // Appends the note of a code to a message context: the record at
    // decalage plus the table entry of the code (105 and 110: 403, 111: 404,
    // 149: 402, 164: 401, others: 405); its flag bit is returned (-1 when
    // the record cannot be read). With a word, the cross-reference follows
    // (LisRenvoi).
    int AjouteNote(int code, int32_t decalage, typContexte* contexte, Mot* mot = nullptr, Mot** lecture = nullptr);
    // The entry of the offset table that AjouteNote uses for a code.
    static int DonneEntreeNote(int code);

    // The cross-reference of a note at a window position: a flag bit (stop
    // at 0), a written form, a flag bit (stop at 0), a relation code and an
    // 18-bit lexeme number whose reading the analyser gives; attached to the
    // word's first reading list for 2675, to its governing reading's list
    // for 2677. Only for the codes 105, 106, 109, 110 (when the word passes
    // the predicate), 111, and 107 and 108 when the settings enable them.
    Mot* LisRenvoi(int code, int position, Mot* mot);

private:
    const unsigned char* maRegion = nullptr;
    uint32_t maTailleRegion = 0;
    const uint32_t* mesDebuts = nullptr;
    int32_t monDecalage = 0;  // record in the window, 0 when none
    int monNbCopies = 0;
    unsigned char maFenetre[1 + kTailleFenetre + 2 * kMargeLisBits] = {};
};
