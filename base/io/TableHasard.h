#pragma once
// The random-word table "Zaduzodu.hasard": lexeme numbers with the word
// classes they belong to, written by the lexicon compiler, read by the
// dictionaries' random draws.
//
// An entry is a 32-bit value: bits 0-22 the lexeme number, bit 31 - k its
// membership in class k (k = 0..7, bits 23-30). The file (big-endian): the
// four bytes "HSRD", the entry count n (u32), then the n entries in
// increasing lexeme order, each lexeme once, each with at least one class
// and a number above 0. Nothing follows.
//
// The reader accepts only that exact layout: a wrong tag, a count that does
// not match the size, an entry without class or of number 0, an entry out
// of order or repeated: the table is refused and holds no entry (no draw
// then gives a word).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bdx {

class TableHasard {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.hasard";
    static constexpr int kNbClasses = 8;
    static constexpr std::uint32_t kMasqueLexie = 0x7FFFFF;
    static constexpr std::uint32_t kMaxLexie = kMasqueLexie;

    // The class bit of class k (0..7).
    static constexpr std::uint32_t BitClasse(int k) { return 1u << (31 - k); }
    static std::uint32_t Lexie(std::uint32_t entree) { return entree & kMasqueLexie; }
    static bool EstDeClasse(std::uint32_t entree, int k)
    {
        return k >= 0 && k < kNbClasses && (entree & BitClasse(k)) != 0;
    }

    // The file of the entries given (lexeme number -> class bits, any order);
    // an entry of number 0 or beyond kMaxLexie, or without class bits,
    // throws std::invalid_argument.
    static std::vector<std::uint8_t> Ecris(std::vector<std::uint32_t> entrees);

    // Reads the bytes (any bytes): true and the entries when they are a
    // table as above, else false and no entry.
    bool Lis(const std::uint8_t* octets, std::size_t taille);
    // Reads a file: false (no entry) when it cannot be read or is refused.
    bool LisFichier(const std::string& chemin);

    std::size_t DonneNbEntrees() const { return mesEntrees.size(); }
    // Entry i, 0 when i is out of range.
    std::uint32_t DonneEntree(std::size_t i) const { return i < mesEntrees.size() ? mesEntrees[i] : 0; }
    // The entries of class k.
    std::size_t DonneNbDeClasse(int k) const;
    // Whether a lexeme number is in the table (any class).
    bool Contient(std::uint32_t lexie) const { return Cherche(lexie) != 0; }
    // The entry of a lexeme number, 0 when it has none.
    std::uint32_t Cherche(std::uint32_t lexie) const;

private:
    std::vector<std::uint32_t> mesEntrees;
};

}  // namespace bdx
