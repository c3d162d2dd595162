#pragma once
// Whether a detection kind is enabled under a settings block, and which
// settings govern it. Only the alert families (regionalisms, language
// levels, improper and offensive expressions, confusions, false friends)
// decide; every other kind is always enabled.

#include <cstdint>
#include <set>

#include "settings/_Reglages.h"

// Whether the kind of the row (of the table of detection kinds) is enabled
// under the block. Rows 231 to 246 never are.
bool TypeAlerteEstActif(std::uint16_t ligne, _Reglages reglages);

// The same for a type number: the first row of the table holding it; a type
// number that no row holds is enabled.
bool AlerteEstActivee(std::uint16_t type, _Reglages reglages);

// Adds to ids the identifiers of the settings that govern the row (each a
// setting and a level: 20 and 21 for the Belgian codes at 1 and 2, up to 40
// and 41 for the archaisms); rows that no identifier governs add nothing.
void DonnePrefsDuTypeAlerte(std::uint16_t ligne, std::set<std::uint16_t>& ids);
