#pragma once
// Bob Jenkins' lookup3 hash of raw memory: 32-bit word arrays and byte strings,
// with one or two 32-bit results. The byte forms read the key one byte at a
// time, so their results do not depend on the processor or on alignment.

#include <cstddef>
#include <cstdint>

// hashword: the hash of `nbMots` 32-bit words.
uint32_t HacheMots(const uint32_t* mots, size_t nbMots, uint32_t valeurInitiale);

// hashword2: `primaire` and `secondaire` are the two seeds on entry and
// receive the two results on return (the primary is the better hash).
void HacheMots2(const uint32_t* mots, size_t nbMots, uint32_t& primaire, uint32_t& secondaire);

// hashlittle: the bytes taken as little-endian 32-bit units.
uint32_t HacheOctets(const void* octets, size_t nbOctets, uint32_t valeurInitiale);

// hashlittle2: two seeds in, two results out, as HacheMots2.
void HacheOctets2(const void* octets, size_t nbOctets, uint32_t& primaire, uint32_t& secondaire);

// hashbig: the bytes taken as big-endian 32-bit units.
uint32_t HacheOctetsGrosBoutiste(const void* octets, size_t nbOctets, uint32_t valeurInitiale);
