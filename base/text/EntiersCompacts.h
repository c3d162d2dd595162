#pragma once
// Unsigned integers in the compact prefix-length form, and single bytes, on
// byte streams.
//
// Form: the number of leading 0 bits of the first byte, plus one, is the
// total length n in bytes; the highest 1 bit of the first byte is a marker.
// The payload is the first byte's bits below the marker followed by the
// n - 1 next bytes, most significant first; the value is the payload plus
// the offset of the length (0 for 1 byte, 128 for 2, 16,512 for 3, ...: the
// sum of 2^7, 2^14, ..., 2^(7 (n - 1))), so that each length has its own
// range. Lengths 1 to 8 cover every value below 2^56 + 567,382,630,219,904;
// larger values take 9 bytes: a first byte of 0 (no marker) and 8 payload
// bytes.

#include <cstdint>

namespace bdx {

class FluxEntree;
class FluxSortie;

// The offset of the values written on n bytes (1 to 9).
uint64_t DecalageEntierCompact(unsigned n);

// The number of bytes that EcrisEntierCompact uses for a value (1 to 9).
unsigned LongueurEntierCompact(uint64_t valeur);

// Reads one integer and leaves the stream after it. Bytes missing at the end
// of the stream read as 0xFF; the result then answers false (the value is
// not meaningful) and true otherwise.
bool LisEntierCompact(FluxEntree& flux, uint64_t& valeur);

// Writes the integer with the shortest length whose range holds it, in one
// write; answers the stream's position before the write (DonnePosition), so
// that a writer of an index learns where each entry starts.
long EcrisEntierCompact(FluxSortie& flux, uint64_t valeur);

// Writes one byte at the stream's position; answers the position before the
// write.
long EcrisOctet(FluxSortie& flux, unsigned char octet);

}  // namespace bdx
