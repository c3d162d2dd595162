#pragma once
// A UTF-8 text on a byte stream: its compact byte count
// (bdx::EcrisEntierCompact), then its bytes.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"

namespace bdx {

class FluxEntree;
class FluxSortie;

// Reads the count, then that many bytes into `octets`. A count larger than
// `nbMax` is refused before anything is allocated; false as well when the
// stream ends first (`octets` then holds what was read).
bool LisOctetsUTF8(FluxEntree& flux, std::string& octets, std::uint64_t nbMax);
// The same, the bytes decoded as UTF-8 into `chaine`.
bool LisChaineUTF8(FluxEntree& flux, UniChaine& chaine, std::uint64_t nbMax = 0xFFFF);
// Writes the count and the bytes.
void EcrisChaineUTF8(FluxSortie& flux, const std::string& octets);

}  // namespace bdx
