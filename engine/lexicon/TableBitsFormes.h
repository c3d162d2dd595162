#pragma once
// The form-code bit table: rows of 7 bytes, one bit per verb form code 0 to
// 50 (bit c of the row is bit c % 8 of byte c / 8). A trait's value selects
// a row, which tells the forms the trait applies to. The table comes with
// the lexicon; the compiled lexicon has none (every query answers false).
//
// A loaded table is never freed, so a reader may keep using a table that a
// later load replaced.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kOctetsParLigneFormes = 7;
inline constexpr int kNbBitsLigneFormes = kOctetsParLigneFormes * 8;

// The rows as they are stored: a 32-bit big-endian row count, then the rows.
std::vector<uint8_t> EcrisTableBitsFormes(const std::vector<std::vector<int>>& codesParLigne);

// Loads a stored table as the process's; false (the current table kept) when
// the count does not match the size.
bool ChargeTableBitsFormes(const uint8_t* octets, std::size_t taille, std::string* raison = nullptr);
// Back to no table.
void OublieTableBitsFormes();

// Whether row `ligne` has the bit of form code `code`; false without a
// table, for a row beyond it and for a code outside the row.
bool LigneFormesContient(int32_t ligne, int code);
