#pragma once
// Bit strings of the data files: fixed-width fields read most significant bit
// first, the writer of the same fields, and the choice of the next letter
// decoder after a letter.
//
// Bit position p of a byte buffer is bit 7 - (p mod 8) of byte p / 8. LisBits
// sees the same bits through big-endian 32-bit words: it reads the word that
// holds the first bit and, when the field crosses into the next word, that
// word too. It may therefore read up to 4 bytes past the 32-bit word that
// holds the last bit asked: every buffer it reads ends with kMargeLisBits
// readable bytes (zeros) past its data, and mappings of data files are made
// with Fichier::ProjetteEnMemoire, which keeps zero bytes after the file.

#include <cstdint>
#include <cstring>

// Readable bytes that a buffer read by LisBits keeps past its data.
inline constexpr int kMargeLisBits = 8;

namespace detail_bits {

inline uint32_t Mot32GrosBoutiste(const unsigned char* p)
{
    uint32_t mot;
    std::memcpy(&mot, p, sizeof mot);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    mot = __builtin_bswap32(mot);
#endif
    return mot;
}

}  // namespace detail_bits

// The nbBits (1 to 32) bits that start at bit *position (>= 0), as an
// unsigned number whose last bit read is its least significant bit;
// *position advances by nbBits. 0 (position unchanged) for nbBits <= 0.
inline unsigned LisBits(const void* base, int* position, int nbBits)
{
    if (nbBits <= 0) return 0;
    if (nbBits > 32) nbBits = 32;
    const int p = *position;
    const unsigned char* mot = static_cast<const unsigned char*>(base) + 4 * (p >> 5);
    const int decalage = p & 31;
    uint32_t w = detail_bits::Mot32GrosBoutiste(mot);
    if (decalage != 0) w &= 0xFFFFFFFFu >> decalage;
    const int reste = 32 - nbBits - decalage;
    *position = p + nbBits;
    if (reste >= 0) return w >> reste;
    return (w << -reste) | (detail_bits::Mot32GrosBoutiste(mot + 4) >> (32 + reste));
}

// Writes the low nbBits (0 to 32) bits of valeur at bit *position, most
// significant first, leaving the other bits of the bytes touched as they
// were; *position advances by nbBits. The writer of the fields LisBits reads.
void EcrisBits(void* base, int* position, int nbBits, uint32_t valeur);

// Chooses the letter decoder of the next letter: nothing when caractere is 0
// (the word ends); otherwise *contexte := base + 1 after a vowel (class 1 or
// 4 of the Mac Roman character table), else base.
void ContexteSuivant(unsigned char caractere, unsigned char* contexte, unsigned char base);
