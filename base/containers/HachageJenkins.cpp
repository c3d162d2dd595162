/*
 * Runs three 32-bit accumulators over the key. Each public function seeds a, b and c from the key
 * length and the caller's seed, a shared loop adds the key three units at a time and stirs after
 * each full group, and a closing mix spreads the last group into the results. The word and byte
 * loops follow the same schedule, so on a little-endian processor HacheMots over n words equals
 * HacheOctets over the same 4n bytes with the same seed.
 */
#include "base/containers/HachageJenkins.h"

#include <bit>

namespace {

// The order of the steps and the rotation counts define the hash: changing one of them changes the
// results for keys longer than one group.
inline void Melange(uint32_t& a, uint32_t& b, uint32_t& c)
{
    a -= c;
    a ^= std::rotl(c, 4);
    c += b;
    b -= a;
    b ^= std::rotl(a, 6);
    a += c;
    c -= b;
    c ^= std::rotl(b, 8);
    b += a;
    a -= c;
    a ^= std::rotl(c, 16);
    c += b;
    b -= a;
    b ^= std::rotl(a, 19);
    a += c;
    c -= b;
    c ^= std::rotl(b, 4);
    b += a;
}

// c is updated last and b just before it, which is why c is the primary result and b the secondary
// one.
inline void MelangeFinal(uint32_t& a, uint32_t& b, uint32_t& c)
{
    c ^= b;
    c -= std::rotl(b, 14);
    a ^= c;
    a -= std::rotl(c, 11);
    b ^= a;
    b -= std::rotl(a, 25);
    c ^= b;
    c -= std::rotl(b, 16);
    a ^= c;
    a -= std::rotl(c, 4);
    b ^= a;
    b -= std::rotl(a, 14);
    c ^= b;
    c -= std::rotl(b, 24);
}

// Both word functions: a, b and c already hold their starting values.
// Returns false when there was nothing to hash (no final mixing).
bool HacheMotsCommun(const uint32_t* k, size_t n, uint32_t& a, uint32_t& b, uint32_t& c)
{
    // Stops with 1 to 3 words left, so the last group goes to MelangeFinal even when it is full: 7
    // words go 3, 3, 1 and 6 words go 3, 3.
    while (n > 3) {
        a += k[0];
        b += k[1];
        c += k[2];
        Melange(a, b, c);
        n -= 3;
        k += 3;
    }
    switch (n) {
        case 3: c += k[2]; [[fallthrough]];
        case 2: b += k[1]; [[fallthrough]];
        case 1:
            a += k[0];
            MelangeFinal(a, b, c);
            return true;
        // Reached only for an empty key; a, b and c then keep their starting values, which become
        // the result.
        default: return false;
    }
}

// Unit of four bytes, byte j shifted left by 8 * j (little-endian) or by
// 8 * (3 - j) (big-endian); bytes at or past `n` count as 0.
inline uint32_t Unite(const unsigned char* k, size_t n, bool grosBoutiste)
{
    // The bytes 01 02 03 with n = 3 give 0x00030201 in little-endian order and 0x01020300 in
    // big-endian order.
    uint32_t u = 0;
    for (size_t j = 0; j < 4 && j < n; ++j) {
        const unsigned decalage = grosBoutiste ? 8 * (3 - j) : 8 * j;
        u += static_cast<uint32_t>(k[j]) << decalage;
    }
    return u;
}

// The three byte functions: a, b and c already hold their starting values.
// Returns false when there was nothing to hash (no final mixing).
bool HacheOctetsCommun(const unsigned char* k, size_t n, bool grosBoutiste, uint32_t& a, uint32_t& b, uint32_t& c)
{
    while (n > 12) {
        a += Unite(k, 4, grosBoutiste);
        b += Unite(k + 4, 4, grosBoutiste);
        c += Unite(k + 8, 4, grosBoutiste);
        Melange(a, b, c);
        n -= 12;
        k += 12;
    }
    if (n == 0) return false;
    a += Unite(k, n, grosBoutiste);
    // The tests keep the unsigned n - 4 and n - 8 from wrapping round and the reads within the
    // key.
    if (n > 4) b += Unite(k + 4, n - 4, grosBoutiste);
    if (n > 8) c += Unite(k + 8, n - 8, grosBoutiste);
    MelangeFinal(a, b, c);
    return true;
}

}  // namespace

uint32_t HacheMots(const uint32_t* mots, size_t nbMots, uint32_t valeurInitiale)
{
    uint32_t a, b, c;
    // The length counts in bytes, modulo 2^32, as in the byte forms.
    a = b = c = 0xdeadbeefu + (static_cast<uint32_t>(nbMots) << 2) + valeurInitiale;
    HacheMotsCommun(mots, nbMots, a, b, c);
    return c;
}

void HacheMots2(const uint32_t* mots, size_t nbMots, uint32_t& primaire, uint32_t& secondaire)
{
    uint32_t a, b, c;
    a = b = c = 0xdeadbeefu + (static_cast<uint32_t>(nbMots) << 2) + primaire;
    // The second seed enters c alone, so with secondaire at 0 the primary result equals that of
    // HacheMots.
    c += secondaire;
    HacheMotsCommun(mots, nbMots, a, b, c);
    primaire = c;
    secondaire = b;
}

uint32_t HacheOctets(const void* octets, size_t nbOctets, uint32_t valeurInitiale)
{
    uint32_t a, b, c;
    a = b = c = 0xdeadbeefu + static_cast<uint32_t>(nbOctets) + valeurInitiale;
    HacheOctetsCommun(static_cast<const unsigned char*>(octets), nbOctets, false, a, b, c);
    return c;
}

void HacheOctets2(const void* octets, size_t nbOctets, uint32_t& primaire, uint32_t& secondaire)
{
    uint32_t a, b, c;
    a = b = c = 0xdeadbeefu + static_cast<uint32_t>(nbOctets) + primaire;
    c += secondaire;
    HacheOctetsCommun(static_cast<const unsigned char*>(octets), nbOctets, false, a, b, c);
    primaire = c;
    secondaire = b;
}

uint32_t HacheOctetsGrosBoutiste(const void* octets, size_t nbOctets, uint32_t valeurInitiale)
{
    uint32_t a, b, c;
    a = b = c = 0xdeadbeefu + static_cast<uint32_t>(nbOctets) + valeurInitiale;
    HacheOctetsCommun(static_cast<const unsigned char*>(octets), nbOctets, true, a, b, c);
    return c;
}
