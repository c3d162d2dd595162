#pragma once
// Guides of the tests: entries at the given rule numbers (the detections'
// categories) with their prisms, every other entry with none; each entry's
// identifier is its number.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "guides/GuidesRegles.h"

inline GuidesRegles GuidesAuxCategories(std::initializer_list<std::pair<int, GuidesRegles::PrismesEntree>> entrees)
{
    int nombre = 0;
    for (const auto& e : entrees) nombre = std::max(nombre, e.first + 1);
    std::vector<uint16_t> identifiants(static_cast<std::size_t>(nombre));
    std::iota(identifiants.begin(), identifiants.end(), uint16_t{0});
    std::vector<GuidesRegles::PrismesEntree> prismes(static_cast<std::size_t>(nombre));
    for (const auto& e : entrees) prismes[static_cast<std::size_t>(e.first)] = e.second;
    return GuidesRegles(std::move(identifiants), std::move(prismes));
}
