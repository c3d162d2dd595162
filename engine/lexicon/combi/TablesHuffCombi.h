#pragma once
// The six fixed codes of the combination records ("Combi.04.psi"): each a
// tree table and a value table in the embedded form that TableHuffman::Charge
// reads. The records are written with exactly these codes.
//
// | code | decodes               | leaves | longest code | values by leaf                      |
// | T0   | record flags          | 16     | 9 bits       | 0, 1, 2, 4, 5, 6, then 0            |
// | T1   | pool string numbers   | 331    | 30 bits      | the leaf number                     |
// | T2   | node rendering flags  | 530    | 38 bits      | a 64-bit flag set per leaf          |
// | T3   | determiner codes      | 68     | 27 bits      | 38 packed triples, then 0           |
// | T4   | link counts           | 10     | 8 bits       | 0 to 4, then 0                      |
// | T5   | link positions        | 14     | 10 bits      | -3, -2, -1, 1, 2, 3, 4, then 0      |
//
// Each tree is a canonical code: the first leaves have the shortest codes.

#include <cstdint>

namespace combi2 {

inline constexpr int kNbFeuillesT0 = 16;
inline constexpr int kNbFeuillesT1 = 331;
inline constexpr int kNbFeuillesT2 = 530;
inline constexpr int kNbFeuillesT3 = 68;
inline constexpr int kNbFeuillesT4 = 10;
inline constexpr int kNbFeuillesT5 = 14;

extern const int kTableT0[2 * kNbFeuillesT0 + 2];
extern const int kTableT1[2 * kNbFeuillesT1 + 2];
extern const int kTableT2[2 * kNbFeuillesT2 + 2];
extern const int kTableT3[2 * kNbFeuillesT3 + 2];
extern const int kTableT4[2 * kNbFeuillesT4 + 2];
extern const int kTableT5[2 * kNbFeuillesT5 + 2];

extern const int64_t kValeursT0[kNbFeuillesT0];
extern const int64_t kValeursT2[kNbFeuillesT2];
extern const int64_t kValeursT3[kNbFeuillesT3];
extern const int64_t kValeursT4[kNbFeuillesT4];
extern const int64_t kValeursT5[kNbFeuillesT5];

// A determiner code of T3: kind (0-13), pre-determiner (0-2) and number word
// (0-6), packed as kind | pre-determiner << 8 | number word << 16.
inline constexpr int64_t CodeDeterminant(int sorte, int predeterminant, int nombre)
{
    return static_cast<int64_t>(sorte) | static_cast<int64_t>(predeterminant) << 8 | static_cast<int64_t>(nombre) << 16;
}

}  // namespace combi2
