#include "base/text/Arithmetique.h"

#include <cmath>
#include <stdexcept>

namespace {

// Exact integer square root: the largest r with r * r <= n. The double
// square root only gives a first guess, corrected in integers, so that
// large perfect squares are never mistaken for primes.
uint64_t RacineEntiere(uint64_t n)
{
    uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
    if (r > 0xFFFFFFFFull) r = 0xFFFFFFFFull;
    while (r * r > n) --r;
    while (r < 0xFFFFFFFFull && (r + 1) * (r + 1) <= n) ++r;
    return r;
}

}  // namespace

bool EstPremier(uint64_t n)
{
    if ((n & 1) == 0) return false;
    const uint64_t s = RacineEntiere(n);
    for (uint64_t i = 3; i <= s; i += 2)
        if (n % i == 0) return false;
    return true;
}

bool EstNombrePremier(int64_t x)
{
    if (x < 0) return false;
    return EstPremier(static_cast<uint64_t>(x));
}

uint64_t DonnePremierSuivant(uint64_t n)
{
    if ((n & 1) == 0) ++n;  // an even n is at most 2^64 - 2, so this cannot wrap
    for (;;) {
        if (EstPremier(n)) return n;
        if (n > UINT64_MAX - 2) throw std::overflow_error("DonnePremierSuivant: no prime above the 64-bit range");
        n += 2;
    }
}

int DonneNbBits(int64_t a)
{
    // Magnitude computed in unsigned arithmetic, so the most negative value
    // (2^63) is counted too.
    uint64_t m = a < 0 ? static_cast<uint64_t>(-(a + 1)) + 1 : static_cast<uint64_t>(a);
    if (m == 0) return 1;
    int n = 0;
    while (m != 0) {
        m >>= 1;
        ++n;
    }
    return n;
}

uint64_t Puissance(uint64_t base, int count)
{
    uint64_t resultat = 1;
    if (count <= 0) return resultat;
    // Squaring gives the same product modulo 2^64 as count multiplications.
    unsigned int e = static_cast<unsigned int>(count);
    while (e != 0) {
        if (e & 1) resultat *= base;
        base *= base;
        e >>= 1;
    }
    return resultat;
}

uint32_t ArrondiAuMultiple(uint32_t a, uint32_t m)
{
    if (m == 0) return a;
    const uint32_t reste = a % m;
    return reste == 0 ? a : a + (m - reste);
}

uint64_t ArrondiAuMultipleLong(uint64_t a, uint64_t m)
{
    if (m == 0) return a;
    const uint64_t reste = a % m;
    return reste == 0 ? a : a + (m - reste);
}

int DonneNbChiffres(int64_t n)
{
    uint64_t m = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
    int chiffres = 0;
    while (m != 0) {
        m /= 10;
        ++chiffres;
    }
    return chiffres;
}
