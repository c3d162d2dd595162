#pragma once
// The writer of the definitions file "Le Carnet Vobel.psi" that HacheDef
// reads: an index of entries and, for each entry, its chain of parts
// (headword, coded texts, reference lists, any other part given as bytes),
// coded with the category decoder's description (2) and the two letter
// decoders' descriptions (6 after a non-vowel, 7 after a vowel). Used by the
// lexicon compiler (headwords of the real lexicon) and by the tests.
//
// Each entry's parts are written in the order given, then the end mark 0xF0;
// a constructions part (0x10) is written last and ends the chain itself.
// Offset 0 of the data area holds an end mark, so that no entry starts
// there (an index cell 0 means "no entry").

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/EncodeurCodeHuff.h"

class EcrivainCarnet {
public:
    EcrivainCarnet(const uint16_t* descriptionCategories, const uint16_t* descriptionLettres,
                   const uint16_t* descriptionLettresVoyelle);

    // The index holds at least n entries (the highest entry given + 1
    // otherwise).
    void MetsNbEntrees(int n) { monNbEntrees = n; }

    // A headword part (0x50): the text (no byte 0 or 6), its category and,
    // for categories 45 to 150, its gender (0 to 3). False (nothing added)
    // when a byte or the category has no code, or the payload passes 255
    // bytes.
    bool AjouteVedette(int entree, std::string_view texte, int categorie, int genre);
    // A coded text part: 0x10 constructions or 0x50 (zero-terminated: a byte
    // 6 escapes the five bytes after it, which may be 0), 0x40 definitions or
    // 0x60 notes (counted: at most 65,535 bytes). False when the text cannot
    // be coded (a byte 0 outside an escape, a byte without a code) or the
    // payload passes the part's length field.
    bool AjouteTexte(int entree, uint8_t sorte, std::string_view octets);
    // A reference list (0x30, 0x70, 0x80, 0x90, 0xA0) of 16-bit values (at
    // most 4,095).
    bool AjouteRenvois(int entree, uint8_t sorte, const std::vector<uint16_t>& valeurs);
    // Any part as its bytes, tag first (tests of other parts and of damaged
    // chains).
    void AjoutePartie(int entree, std::vector<uint8_t> octets);

    // The payload of a coded text, as AjouteTexte writes it; empty when it
    // cannot be coded.
    std::vector<uint8_t> CodeTexte(uint8_t sorte, std::string_view octets) const;

    // The file's bytes.
    std::vector<uint8_t> Ecris() const;
    // Writes "Le Carnet Vobel.psi" into a folder (under a temporary name,
    // then renamed). False, with a reason, on failure.
    bool EcrisFichier(const std::string& dossier, std::string* erreur) const;

private:
    struct Entree {
        std::vector<std::vector<uint8_t>> parties;
        std::vector<uint8_t> constructions;
    };

    // Codes the letters of a text into bits from a context; false when a
    // letter has no code. With zeroFinal, the ending 0 follows.
    bool CodeLettres(std::string_view octets, bool echappements, bool zeroFinal, std::vector<uint8_t>& bits,
                     int& position) const;

    EncodeurCodeHuff monEncodeurCategories;
    EncodeurCodeHuff mesEncodeursLettres[8];
    std::map<int, Entree> mesEntrees;
    int monNbEntrees = 0;
};
