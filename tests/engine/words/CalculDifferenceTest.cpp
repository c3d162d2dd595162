/*
 * Checks a sequence comparison that yields a distance and, for each element of the second
 * sequence, the index of its match in the first, or -1. An object is given its two sequences first
 * and queried afterwards; fixed cases cover length limits, refused input and lists of strings.
 * Random texts are judged against a slower reference calculation and by the properties a matching
 * must have. The last test needs no such object: it runs three cleanup functions that edit a match
 * array in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/words/CalculDifference.h"

namespace {

// The distance by the quadratic dynamic programme, as a reference.
int DistanceReference(const std::string& a, const std::string& b)
{
    std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            lcs[i][j] = a[i - 1] == b[j - 1] ? lcs[i - 1][j - 1] + 1 : std::max(lcs[i - 1][j], lcs[i][j - 1]);
    // Only insertions and deletions count, so a replaced byte costs 2: two texts of 10 bytes
    // sharing 9 give 20 - 18 = 2.
    return static_cast<int>(a.size() + b.size()) - 2 * lcs[a.size()][b.size()];
}

std::vector<std::int32_t> Correspondance(const std::string& a, const std::string& b)
{
    CalculDifference d;
    d.InitialiseOctets(a.data(), static_cast<std::int32_t>(a.size()), b.data(), static_cast<std::int32_t>(b.size()));
    std::vector<std::int32_t> v(b.size());
    d.DonneCorrespondance(v.data());
    return v;
}

}  // namespace

TEST(CalculDifference, CasLimites)
{
    // One object serves all the pairs below, so each initialisation must fully replace the
    // previous result.
    CalculDifference d;
    d.InitialiseOctets("abcdefghij", 10, "abcdefghij", 10);
    EXPECT_EQ(d.DonneDistance(), 0);
    EXPECT_TRUE(d.SontSemblables(false));
    const std::int32_t* m = d.DonneCorrespondance();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m[i], i);

    d.InitialiseOctets("", 0, "abc", 3);
    EXPECT_FALSE(d.SontSemblables(true));
    m = d.DonneCorrespondance();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m[i], -1);
    EXPECT_EQ(d.DonneDistance(), 3);

    // Lengths 10 and 4: similar only when tolerant and the first is longer.
    d.InitialiseOctets("abcdefghij", 10, "abcd", 4);
    EXPECT_FALSE(d.SontSemblables(false));
    EXPECT_TRUE(d.SontSemblables(true));
    d.InitialiseOctets("abcd", 4, "abcdefghij", 10);
    EXPECT_FALSE(d.SontSemblables(true));

    // Ten bytes that differ in the last one: distance 2, ratio 0.2.
    d.InitialiseOctets("abcdefghij", 10, "abcdefghiX", 10);
    EXPECT_EQ(d.DonneDistance(), 2);
    EXPECT_TRUE(d.SontSemblables(false));
    std::int32_t distance = 0;
    double court = 0;
    double total = 0;
    // Two edits over the 20 bytes of both texts give 0.1; over the 10 bytes of one text they give
    // 0.2.
    EXPECT_DOUBLE_EQ(d.DonneRapports(&distance, &court, &total), 0.1);
    EXPECT_EQ(distance, 2);
    EXPECT_DOUBLE_EQ(court, 0.2);

    d.InitialiseOctets("abcdefghij", 10, "abc", 3);
    // Lengths 10 and 3 are too far apart for ratios: the outputs take their maximum values,
    // although the plain distance would be 7.
    EXPECT_DOUBLE_EQ(d.DonneRapports(&distance, &court, &total), DBL_MAX);
    EXPECT_EQ(distance, INT32_MAX);
    EXPECT_DOUBLE_EQ(court, DBL_MAX);
}

TEST(CalculDifference, EntreesInvalides)
{
    CalculDifference d;
    EXPECT_THROW(d.InitialiseOctets("a", -1, "b", 1), std::invalid_argument);
    EXPECT_THROW(d.InitialiseOctets(nullptr, 2, "b", 1), std::invalid_argument);
    EXPECT_THROW(d.InitialiseAvecComparaison("a", 1, "b", 1, nullptr), std::invalid_argument);
    // The refused calls leave the object as if never initialised: null matching, distance 0, not
    // similar.
    EXPECT_EQ(d.DonneCorrespondance(), nullptr);
    EXPECT_EQ(d.DonneDistance(), 0);
    EXPECT_FALSE(d.SontSemblables(true));
    // A null pointer is accepted when its length is 0. Two empty texts have distance 0 yet do not
    // count as similar.
    d.InitialiseOctets(nullptr, 0, nullptr, 0);
    EXPECT_EQ(d.DonneDistance(), 0);
    EXPECT_FALSE(d.SontSemblables(false));
}

TEST(CalculDifference, DistanceEtCorrespondanceAleatoires)
{
    std::mt19937 alea(26);
    for (int essai = 0; essai < 400; ++essai) {
        // Lengths run from 0 to 39 for the first 300 trials, then up to 299, so empty texts can
        // occur.
        const auto longueur = [&] { return static_cast<std::size_t>(alea() % (essai < 300 ? 40 : 300)); };
        // With just 2 to 6 letters, repeats are frequent and several longest matchings may exist;
        // hence the checks on properties instead of one expected array.
        const int alphabet = 2 + static_cast<int>(alea() % 5);
        std::string a(longueur(), 'a');
        std::string b(longueur(), 'a');
        for (char& c : a) c = static_cast<char>('a' + alea() % alphabet);
        for (char& c : b) c = static_cast<char>('a' + alea() % alphabet);
        CalculDifference d;
        d.InitialiseOctets(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                           static_cast<std::int32_t>(b.size()));
        const int attendu = DistanceReference(a, b);
        ASSERT_EQ(d.DonneDistance(), attendu) << a << " / " << b;
        // The matching is a common subsequence of the greatest length.
        const auto m = Correspondance(a, b);
        int apparies = 0;
        int precedent = -1;
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (m[j] < 0) continue;
            // Strictly rising indices prove that order is kept and no byte of the first text is
            // used twice. Starting from -1 lets index 0 pass.
            ASSERT_GT(m[j], precedent) << a << " / " << b;
            ASSERT_EQ(a[static_cast<std::size_t>(m[j])], b[j]);
            precedent = m[j];
            ++apparies;
        }
        // A valid but too short matching fails here, since each missed pair adds 2.
        ASSERT_EQ(static_cast<int>(a.size() + b.size()) - 2 * apparies, attendu) << a << " / " << b;
    }
}

TEST(CalculDifference, ListesDeChaines)
{
    const char* a[] = {"Un.", "Deux.", "Trois.", "Quatre."};
    const char* b[] = {"Un.", "Trois.", "Cinq.", "Quatre."};
    CalculDifference d;
    d.InitialiseAvecComparaison(a, 4, b, 4, ComparaisonChaines);
    // "Deux." is removed and "Cinq." added: 4 + 4 - 2 * 3 = 2.
    EXPECT_EQ(d.DonneDistance(), 2);
    const std::int32_t* m = d.DonneCorrespondance();
    EXPECT_EQ(std::vector<std::int32_t>(m, m + 4), (std::vector<std::int32_t>{0, 2, -1, 3}));
    d.Libere();
    EXPECT_EQ(d.DonneCorrespondance(), nullptr);
}

TEST(CalculDifference, NettoyagesDesCorrespondances)
{
    struct Cas {
        std::vector<std::int32_t> entree;
        std::vector<std::int32_t> attendu;
    };
    // A match survives if a neighbour continues its run: 5 between 1 and 3 is cleared, while 2, 3
    // stay. An array of one entry is left alone.
    const Cas isole[] = {
        {{0, 1, 5, 3, 4}, {0, 1, -1, 3, 4}},
        {{7, -1, 2, 3, -1, 9}, {-1, -1, 2, 3, -1, -1}},
        {{4}, {4}},
    };
    for (const Cas& k : isole) {
        auto v = k.entree;
        IsoleCorrespondances(v.data(), static_cast<std::int32_t>(v.size()));
        EXPECT_EQ(v, k.attendu);
    }
    // With a minimum of 3, the run 0, 1 and the lone 8 are cleared and 3, 4, 5 stay; a
    // single-entry array is again untouched.
    const Cas courtes[] = {
        {{0, 1, -1, 3, 4, 5, -1, 8}, {-1, -1, -1, 3, 4, 5, -1, -1}},
        {{1}, {1}},
    };
    for (const Cas& k : courtes) {
        auto v = k.entree;
        EnleveCourtesCorrespondances(v.data(), static_cast<std::int32_t>(v.size()), 3);
        EXPECT_EQ(v, k.attendu);
    }
    // Line feeds sit at indices 2 and 5. The miss at index 1 spreads forward through the line feed
    // at 2, but not back to index 0 nor into the next line.
    const std::string texte = "ab\ncd\nef";
    std::vector<std::int32_t> v = {0, -1, 2, 3, 4, 5, 6, 7};
    EtendNonCorrespondances(texte.c_str(), v.data(), static_cast<std::int32_t>(v.size()));
    EXPECT_EQ(v, (std::vector<std::int32_t>{0, -1, -1, 3, 4, 5, 6, 7}));
    // A miss at the start of the line clears all of it, indices 0 to 2.
    std::vector<std::int32_t> w = {-1, 1, 2, 3, 4, 5, 6, 7};
    EtendNonCorrespondances(texte.c_str(), w.data(), static_cast<std::int32_t>(w.size()));
    EXPECT_EQ(w, (std::vector<std::int32_t>{-1, -1, -1, 3, 4, 5, 6, 7}));
}
