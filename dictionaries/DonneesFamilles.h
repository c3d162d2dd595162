#pragma once
// The word families of "Zaduzodu.06.psi" of the data folder: the lexemes of
// each family, and the families of each lexeme. Read whole once into one
// object of the process (DonneDonneesFamilles), then only read, from any
// thread, without a lock.
//
// Layout: a compact count n of families, then n rows (a compact count c,
// then c lexeme numbers of 4 bytes, little-endian, signed); a compact count
// m of lexeme rows, then m rows (a compact count c, then c family numbers of
// 2 bytes, little-endian). Every count is checked against the bytes left
// before anything is allocated: a file that does not hold (cut short, a
// count larger than its bytes, more families than 16-bit numbers reach, a
// first byte of 0 in a compact integer) is refused whole with one log line, and the object then holds no row. A
// missing file gives no row and no line.

#include <cstdint>
#include <string>

#include "base/text/ListeT.h"

class DonneesFamilles {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.06.psi";

    using ListeLexies = bdx::ListeT<std::int32_t>;
    using ListeFamilles = bdx::ListeT<std::uint16_t>;

    // Reads the file at the path (UTF-8).
    explicit DonneesFamilles(const std::string& chemin);

    // Empties the list, then appends the members of each family of the
    // lexeme in row order (a lexeme of two families is appended twice; the
    // lexeme itself is among them). Answers the number of families of the
    // lexeme; nothing beyond the table.
    int DonneMembresFamilles(std::int32_t lexie, ListeLexies& membres) const;
    // The sum of the member counts of the lexeme's families; 0 beyond the
    // table.
    std::int64_t DonneNbMembres(std::int32_t lexie) const;
    // The number of lexeme rows that hold at least one family.
    std::int32_t DonneNbMotsAvecFamille() const;
    // The families of a lexeme: its row, or maListeVide beyond the table.
    const ListeFamilles& DonneFamillesDuMot(std::int32_t lexie) const;

    bdx::ListeT<ListeLexies> mesFamilles;
    bdx::ListeT<ListeFamilles> mesFamillesDuMot;
    ListeFamilles maListeVide;
};

// The process's object, read on first use (under a mutex, tested again
// under it); never null.
DonneesFamilles* DonneDonneesFamilles();
// Deletes it (at shutdown, when no reader is left); the next call reads
// the file again.
void LibereDonneesFamilles();
