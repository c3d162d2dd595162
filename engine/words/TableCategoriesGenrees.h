#pragma once
// For each category code 0 to 208: 1 when the category's label agrees with
// a gender (its descriptions take the masculine or feminine form), else 0.

#include <array>
#include <cstdint>

inline constexpr int kNbCategoriesMot = 209;

namespace detail_categories_genrees {
constexpr std::array<uint8_t, kNbCategoriesMot> Construis()
{
    std::array<uint8_t, kNbCategoriesMot> t{};
    for (uint8_t& v : t) v = 1;
    constexpr int plages[][2] = {{0, 1},   {4, 18},  {33, 34},   {38, 40},   {54, 59},   {64, 64},   {86, 86},
                                 {90, 92}, {94, 94}, {100, 100}, {152, 175}, {178, 179}, {184, 184}, {198, 198}};
    for (const auto& p : plages)
        for (int c = p[0]; c <= p[1]; ++c) t[static_cast<std::size_t>(c)] = 0;
    return t;
}
}  // namespace detail_categories_genrees

inline constexpr std::array<uint8_t, kNbCategoriesMot> TableCategoriesGenrees = detail_categories_genrees::Construis();
