#pragma once
// The companion file "Zaduzodu.tables", written by the same run as the
// lexicon "Zaduzodu.psi": what the lexicon's readers need besides its bytes.
//
// Format (integers big-endian):
//   "ZTAB", u32 version (2)
//   u32 L (level-2 region size), u32 T (trie size), u32 CRC-32 of the whole
//       lexicon file: the pair is refused when they disagree
//   8 x {u32 n, n x u16}: the decoder descriptions (root, symbols - 1, nodes)
//   2 x {u32 n, n x u32}: the two inflection-word tables
//   u32 n, n bytes: the paradigm tables (TablesParadigmes serialised form;
//       n = 0: none)
//   u32 root position (bit position of the trie's root node)
//   u32 n, n x u32: the bit positions of the lexeme entries, ascending; the
//       lexeme number of entry i is i + 1
//   u32 n (1,251), n x u32: the known-lexeme table (lexeme numbers, 0: none)
//   u32 n, n bytes: the class value of each lexeme (0 to 99, index = lexeme
//       number, entry 0 unused); n = 0: built without word frequencies,
//       else n = the number of lexemes + 1
//   u32 n, n bytes: the letter code of each category (index = category)
//   u32 n (16), n x u16: the categories of personal records
//   u32 CRC-32 of every byte before it

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// CRC-32 (the polynomial of zlib and PNG) of a byte run, continuing crc.
uint32_t Crc32(const void* octets, std::size_t taille, uint32_t crc = 0);

struct TablesZaduzodu {
    static constexpr int kNbDescriptions = 8;
    static constexpr int kNbLexiesConnues = 1251;
    static constexpr int kNbCategoriesPersonnelles = 16;
    static constexpr int kClasseMax = 99;

    uint32_t maTailleNiveau2 = 0;  // L
    uint32_t maTailleTrie = 0;     // T
    uint32_t monCrcLexique = 0;
    std::array<std::vector<uint16_t>, kNbDescriptions> mesDescriptions;
    std::vector<uint32_t> maTableFlexion1;
    std::vector<uint32_t> maTableFlexion2;
    std::vector<uint8_t> mesParadigmes;
    uint32_t maRacine = 0;
    std::vector<uint32_t> mesPositionsLexies;  // ascending
    std::vector<uint32_t> mesLexiesConnues;    // kNbLexiesConnues entries
    std::vector<uint8_t> mesClasses;           // by lexeme number; empty: none
    std::vector<uint8_t> mesCodesLettre;       // by category
    std::vector<uint16_t> mesCategoriesPersonnelles;
    // The lexeme number of each entry position, hashed (open addressing,
    // a power of two of slots: the position in the high half, the number,
    // never 0, in the low one; 0 an empty slot); built by Lis and
    // IndexePositions, empty otherwise (the search then bisects).
    std::vector<uint64_t> monIndexPositions;

    // The serialised form.
    std::vector<uint8_t> Ecris() const;
    // Reads the serialised form; null, with a reason, when it is malformed:
    // wrong magic or version, truncated, a count past the end, positions not
    // ascending or outside the trie, a description whose nodes do not form a
    // tree, a class table of another size than the lexemes' or with a class
    // above 99, a bad closing CRC.
    static std::unique_ptr<TablesZaduzodu> Lis(const uint8_t* octets, std::size_t taille,
                                               std::string* raison = nullptr);

    // Lexeme number (from 1) of an entry position; 0 when no lexeme entry
    // starts there.
    int32_t DonneNoLexie(uint32_t position) const;
    // Builds monIndexPositions from mesPositionsLexies.
    void IndexePositions();
    // Bit position of a lexeme number; 0 when out of range.
    uint32_t DonnePositionLexie(int32_t noLexie) const;
    // Whether the lexicon was compiled with word frequencies.
    bool AClasses() const { return !mesClasses.empty(); }
    // The class value of a lexeme number (0 to 99); 0 when the lexicon has
    // no classes or the number is out of range.
    int32_t DonneClasse(int32_t noLexie) const
    {
        return noLexie > 0 && static_cast<std::size_t>(noLexie) < mesClasses.size()
                   ? mesClasses[static_cast<std::size_t>(noLexie)]
                   : 0;
    }
    // The index i from 9 to 78 of the known-lexeme table whose entry is the
    // lexeme number (the first from 9 upward), -1 when none is; a number 0
    // or below never matches (an unused entry holds 0).
    int IndexLexieConnueParmi9a78(int32_t noLexie) const;
    // The letter code of a category ('-' when the table has none).
    uint16_t DonneCodeLettre(int categorie) const;
};
