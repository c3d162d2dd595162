#pragma once
// Primes, bit lengths and small integer helpers shared by the engine.

#include <cstdint>

// Primality rule used to size hash tables: true when n is odd and no odd
// number from 3 up to the integer square root of n divides it. Under this
// rule 1 and 3 are accepted and every even number, 2 included, is not.
bool EstPremier(uint64_t n);

// The same rule for a signed number; negative numbers are never accepted.
bool EstNombrePremier(int64_t x);

// Smallest odd number at least n accepted by EstNombrePremier. Throws
// std::overflow_error when no such number fits in 64 bits.
uint64_t DonnePremierSuivant(uint64_t n);

// Number of bits of the magnitude of a (floor(log2 |a|) + 1); 1 for 0.
int DonneNbBits(int64_t a);

// base to the power count, wrapping around modulo 2^64; 1 when count <= 0.
uint64_t Puissance(uint64_t base, int count);

// a rounded up to a multiple of m (a itself when m is 0), modulo 2^32.
uint32_t ArrondiAuMultiple(uint32_t a, uint32_t m);

// a rounded up to a multiple of m (a itself when m is 0), modulo 2^64.
uint64_t ArrondiAuMultipleLong(uint64_t a, uint64_t m);

// Number of decimal digits of n: 0 for 0, 1 for 1 to 9, 2 for 10 to 99...
// A negative number counts the digits of its magnitude. Counted exactly in
// integers: ceil(log10(n + 1)) in single precision miscounts from ten
// million on (10,000,000 would give 7).
int DonneNbChiffres(int64_t n);
