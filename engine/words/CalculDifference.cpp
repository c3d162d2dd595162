/*
 * Compares two sequences by searching for the middle of a shortest edit script from both ends at
 * once. Initialise keeps pointers to the caller's sequences and allocates the two path arrays that
 * ChercheSerpent works in, so an Initialise call has to come before any real answer. The distance
 * needs one search and is then remembered, while the matching splits the problem at each snake and
 * is computed again at each call. The similarity tests are ratios built on that distance. The free
 * functions at the end edit a finished matching in place.
 */
#include "engine/words/CalculDifference.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace {

bool EgalOctets(const void* a, std::int32_t i, const void* b, std::int32_t j)
{
    return static_cast<const char*>(a)[i] == static_cast<const char*>(b)[j];
}

}  // namespace

CalculDifference::~CalculDifference()
{
    Libere();
}

// Brings every field back to its initial value, so the object can be initialised again and a
// second call does nothing. The matching is deleted only when this object allocated it; an array
// lent by the caller is just forgotten.
void CalculDifference::Libere()
{
    delete[] monVAvant;
    delete[] monVArriere;
    monVAvant = nullptr;
    monVArriere = nullptr;
    if (possedeCorrespondance) delete[] maCorrespondance;
    maCorrespondance = nullptr;
    possedeCorrespondance = false;
    maSequenceA = nullptr;
    maSequenceB = nullptr;
    maLongueurA = 0;
    maLongueurB = 0;
    maComparaison = nullptr;
    estOctets = false;
    maDistance = -1;
}

// The arguments are checked before Libere, so a refused call leaves the previous comparison
// usable. The sequences are not copied: they must outlive every later question about the distance
// or the matching.
void CalculDifference::Initialise(const void* a, std::int32_t n, const void* b, std::int32_t m, Comparaison comparaison)
{
    if (n < 0 || m < 0) throw std::invalid_argument("CalculDifference: negative sequence length");
    if ((a == nullptr && n > 0) || (b == nullptr && m > 0))
        throw std::invalid_argument("CalculDifference: null sequence with a positive length");
    if (comparaison == nullptr) throw std::invalid_argument("CalculDifference: no comparison");
    Libere();
    // The sum is made in 64 bits because two lengths that each fit in 32 bits can overflow
    // together. For n = 3 and m = 2 it gives 8: diagonals -2 to 3, plus one sentinel at each end.
    const std::int64_t taille = static_cast<std::int64_t>(n) + m + 3;
    monVAvant = new std::int32_t[static_cast<std::size_t>(taille)];
    try {
        monVArriere = new std::int32_t[static_cast<std::size_t>(taille)];
    } catch (...) {
        delete[] monVAvant;
        monVAvant = nullptr;
        throw;
    }
    maSequenceA = a;
    maLongueurA = n;
    maSequenceB = b;
    maLongueurB = m;
    maComparaison = comparaison;
}

void CalculDifference::InitialiseOctets(const char* a, std::int32_t n, const char* b, std::int32_t m)
{
    // Initialise demands a comparison, hence EgalOctets, but byte sequences are then compared
    // inline by the lambdas below. The flag is set afterwards because Initialise clears it through
    // Libere.
    Initialise(a, n, b, m, EgalOctets);
    estOctets = true;
}

void CalculDifference::InitialiseAvecComparaison(const void* a, std::int32_t n, const void* b, std::int32_t m,
                                                 Comparaison comparaison)
{
    Initialise(a, n, b, m, comparaison);
}

// The middle snake of A[xDebut, xFin) against B[yDebut, yFin), whose first
// and last elements differ (the caller trims the common ends): the forward
// and backward searches advance in turns over a band of diagonals that
// shrinks at the edges of the sub-problem, until their paths overlap. Answers
// the edit distance of the sub-problem and the snake that the optimal path
// takes at the overlap.
template <typename Egal>
std::int32_t CalculDifference::ChercheSerpent(std::int32_t xDebut, std::int32_t xFin, std::int32_t yDebut,
                                              std::int32_t yFin, Serpent& serpent, Egal egal)
{
    // Diagonal k = x - y runs from -M to N; the arrays also hold one sentinel
    // at each end.
    std::int32_t* const avant = monVAvant + maLongueurB + 1;
    std::int32_t* const arriere = monVArriere + maLongueurB + 1;
    const std::int32_t kMin = xDebut - yFin;
    const std::int32_t kMax = xFin - yDebut;
    const std::int32_t kAvant = xDebut - yDebut;
    const std::int32_t kArriere = xFin - yFin;
    // The parity of the distance equals that of the difference between the two starting diagonals.
    // When it is odd the paths can only meet during a forward step, otherwise during a backward
    // one, so each overlap test runs in one direction only.
    const bool impair = ((kAvant - kArriere) & 1) != 0;
    std::int32_t aMin = kAvant, aMax = kAvant, rMin = kArriere, rMax = kArriere;
    avant[kAvant] = xDebut;
    arriere[kArriere] = xFin;
    for (std::int32_t tour = 1;; ++tour) {
        // The band grows by one diagonal with a fresh sentinel beyond it, or shrinks by one once
        // it has reached the edge. Either way its end changes parity, which the steps of 2 below
        // rely on: a turn reads only values written by the turn before.
        if (aMin > kMin)
            avant[--aMin - 1] = -1;
        else
            ++aMin;
        if (aMax < kMax)
            avant[++aMax + 1] = -1;
        else
            --aMax;
        for (std::int32_t k = aMax; k >= aMin; k -= 2) {
            const std::int32_t bas = avant[k - 1];
            const std::int32_t haut = avant[k + 1];
            // Coming from diagonal k - 1 consumes an element of A (x grows by one); coming from k
            // + 1 consumes one of B and leaves x alone. The -1 sentinel makes the neighbour
            // outside the band lose.
            const std::int32_t x0 = bas >= haut ? bas + 1 : haut;
            std::int32_t x = x0;
            std::int32_t y = x0 - k;
            while (x < xFin && y < yFin && egal(x, y)) ++x, ++y;
            avant[k] = x;
            if (impair && rMin <= k && k <= rMax && arriere[k] <= x) {
                serpent = {x0, x0 - k, x, y};
                return 2 * tour - 1;
            }
        }
        if (rMin > kMin)
            arriere[--rMin - 1] = INT32_MAX;
        else
            ++rMin;
        if (rMax < kMax)
            arriere[++rMax + 1] = INT32_MAX;
        else
            --rMax;
        for (std::int32_t k = rMax; k >= rMin; k -= 2) {
            const std::int32_t bas = arriere[k - 1];
            const std::int32_t haut = arriere[k + 1];
            // Mirror of the forward choice: the smaller x is the further one here, so the sentinel
            // outside the band is INT32_MAX.
            const std::int32_t x0 = bas < haut ? bas : haut - 1;
            std::int32_t x = x0;
            std::int32_t y = x0 - k;
            while (x > xDebut && y > yDebut && egal(x - 1, y - 1)) --x, --y;
            arriere[k] = x;
            if (!impair && aMin <= k && k <= aMax && x <= avant[k]) {
                serpent = {x, y, x0, x0 - k};
                return 2 * tour;
            }
        }
    }
}

// Common ends cost nothing and are trimmed first, as ChercheSerpent requires. If one side is then
// empty, what is left of the other is all insertions or deletions. "abc" against "axc" leaves "b"
// against "x", whose paths meet in the first backward step: distance 2.
template <typename Egal>
std::int32_t CalculDifference::Distance(Egal egal)
{
    std::int32_t xDebut = 0, xFin = maLongueurA, yDebut = 0, yFin = maLongueurB;
    while (xDebut < xFin && yDebut < yFin && egal(xDebut, yDebut)) ++xDebut, ++yDebut;
    while (xFin > xDebut && yFin > yDebut && egal(xFin - 1, yFin - 1)) --xFin, --yFin;
    if (xDebut == xFin || yDebut == yFin) return (xFin - xDebut) + (yFin - yDebut);
    Serpent serpent;
    return ChercheSerpent(xDebut, xFin, yDebut, yFin, serpent, egal);
}

template <typename Egal>
void CalculDifference::Correspond(std::int32_t xDebut, std::int32_t xFin, std::int32_t yDebut, std::int32_t yFin,
                                  Egal egal, std::int32_t* tableau)
{
    // The part after each snake is solved by the loop, the part before it by
    // recursion: each level halves the distance, so the depth stays small.
    for (;;) {
        while (xDebut < xFin && yDebut < yFin && egal(xDebut, yDebut)) tableau[yDebut++] = xDebut++;
        while (xFin > xDebut && yFin > yDebut && egal(xFin - 1, yFin - 1)) tableau[--yFin] = --xFin;
        if (xDebut == xFin || yDebut == yFin) return;
        Serpent s;
        const std::int32_t d = ChercheSerpent(xDebut, xFin, yDebut, yFin, s, egal);
        if (d >= (xFin - xDebut) + (yFin - yDebut)) return;        // nothing in common
        // An empty snake at the very start would hand the loop the same bounds again, and it would
        // never end.
        if (s.x == xDebut && s.y == yDebut && s.u == s.x) return;  // no progress possible
        Correspond(xDebut, s.x, yDebut, s.y, egal, tableau);
        for (std::int32_t i = 0; i < s.u - s.x; ++i) tableau[s.y + i] = s.x + i;
        xDebut = s.u;
        yDebut = s.v;
    }
}

std::int32_t CalculDifference::DonneDistance()
{
    // -1 means not yet computed; Libere puts it back, so a new initialisation never sees an old
    // distance.
    if (maDistance >= 0) return maDistance;
    if (monVAvant == nullptr) return 0;
    if (estOctets) {
        const auto* a = static_cast<const char*>(maSequenceA);
        const auto* b = static_cast<const char*>(maSequenceB);
        maDistance = Distance([a, b](std::int32_t i, std::int32_t j) { return a[i] == b[j]; });
    } else {
        maDistance =
            Distance([this](std::int32_t i, std::int32_t j) { return maComparaison(maSequenceA, i, maSequenceB, j); });
    }
    return maDistance;
}

std::int32_t* CalculDifference::DonneCorrespondance(std::int32_t* tableau)
{
    if (monVAvant == nullptr) return nullptr;
    if (tableau == nullptr) {
        if (maCorrespondance == nullptr) {
            maCorrespondance = new std::int32_t[static_cast<std::size_t>(maLongueurB) + 1];
            possedeCorrespondance = true;
        }
        tableau = maCorrespondance;
    } else {
        if (possedeCorrespondance) delete[] maCorrespondance;
        possedeCorrespondance = false;
        maCorrespondance = tableau;
    }
    std::fill(tableau, tableau + maLongueurB, -1);
    if (estOctets) {
        const auto* a = static_cast<const char*>(maSequenceA);
        const auto* b = static_cast<const char*>(maSequenceB);
        Correspond(
            0, maLongueurA, 0, maLongueurB, [a, b](std::int32_t i, std::int32_t j) { return a[i] == b[j]; }, tableau);
    } else {
        Correspond(
            0, maLongueurA, 0, maLongueurB,
            [this](std::int32_t i, std::int32_t j) { return maComparaison(maSequenceA, i, maSequenceB, j); }, tableau);
    }
    return tableau;
}

bool CalculDifference::SontSemblables(bool tolerant)
{
    const std::int32_t n = maLongueurA;
    const std::int32_t m = maLongueurB;
    if (n == 0 || m == 0 || monVAvant == nullptr) return false;
    // Tolerance is dropped when A is the shorter one, so the length test below then applies: 5
    // against 10 is refused without any search.
    if (n < m) tolerant = false;
    const double court = std::min(n, m);
    const double longue = std::max(n, m);
    if (!tolerant && court / longue <= 0.5) return false;
    const double d = DonneDistance();
    // D is n + m - 2L for a common subsequence of length L, so the numerator is twice what the
    // shorter sequence lacks. With lengths 10 and 12, L = 9 gives D = 4 and 0.2, accepted; L = 8
    // gives D = 6 and 0.4, refused.
    return (d + court - longue) / court < 0.3;
}

double CalculDifference::DonneRapports(std::int32_t* d, double* rapportCourt, double* rapportTotal)
{
    const std::int32_t n = maLongueurA;
    const std::int32_t m = maLongueurB;
    const double court = std::min(n, m);
    const double longue = std::max(n, m);
    if (n > 0 && m > 0 && monVAvant != nullptr && court / longue > 0.5) {
        const std::int32_t distance = DonneDistance();
        const double total = distance / (court + longue);
        if (d) *d = distance;
        if (rapportCourt) *rapportCourt = (distance + court - longue) / court;
        if (rapportTotal) *rapportTotal = total;
        return total;
    }
    if (d) *d = INT32_MAX;
    if (rapportCourt) *rapportCourt = DBL_MAX;
    if (rapportTotal) *rapportTotal = DBL_MAX;
    return DBL_MAX;
}

bool ComparaisonChaines(const void* a, std::int32_t i, const void* b, std::int32_t j)
{
    const char* x = static_cast<const char* const*>(a)[i];
    const char* y = static_cast<const char* const*>(b)[j];
    // Two null strings are equal; a null string differs from any other, even an empty one.
    if (x == nullptr || y == nullptr) return x == y;
    return std::strcmp(x, y) == 0;
}

// For example {4, 5, 9} becomes {4, 5, -1}: 4 and 5 support each other, 9 has no consecutive
// neighbour.
void IsoleCorrespondances(std::int32_t* tableau, std::int32_t n)
{
    if (tableau == nullptr || n <= 1) return;
    std::int32_t precedent = -1;  // the predecessor's index before this pass
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t courant = tableau[i];
        if (courant >= 0) {
            const bool avant = i > 0 && precedent >= 0 && precedent == courant - 1;
            const bool apres = i + 1 < n && tableau[i + 1] >= 0 && tableau[i + 1] == courant + 1;
            if (!avant && !apres) tableau[i] = -1;
        }
        precedent = courant;
    }
}

// The search for the break starts after the unmatched run, even if that run itself contains a
// break. With "a\nbc\nd" and only index 1 unmatched, indices 2 to 4 are unmatched too and index 5
// stays.
void EtendNonCorrespondances(const char* texte, std::int32_t* tableau, std::int32_t n)
{
    if (texte == nullptr || tableau == nullptr || n <= 1) return;
    const auto estSaut = [](char c) {
        const auto o = static_cast<unsigned char>(c);
        return (o >= 10 && o <= 14) || o == 17;
    };
    for (std::int32_t i = 0; i < n;) {
        if (tableau[i] >= 0) {
            ++i;
            continue;
        }
        while (i < n && tableau[i] < 0) ++i;
        // Unmatch up to and including the next line break.
        while (i < n) {
            const bool saut = estSaut(texte[i]);
            tableau[i++] = -1;
            if (saut) break;
        }
    }
}

// A run is a stretch of matched elements, whether or not their indices in A follow each other.
// With a minimum of 3, {5, 6, -1, 8, 9, 10} loses 5 and 6 and keeps the run of exactly 3.
void EnleveCourtesCorrespondances(std::int32_t* tableau, std::int32_t n, std::int32_t minimum)
{
    if (tableau == nullptr || n <= 1) return;
    for (std::int32_t i = 0; i < n;) {
        if (tableau[i] < 0) {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j < n && tableau[j] >= 0) ++j;
        if (j - i < minimum) std::fill(tableau + i, tableau + j, -1);
        i = j;
    }
}
