// The fixed typographic sets of UniCaractere.

#include "base/text/UniCaractere.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Copies the set into a vector, so that comparing two vectors checks length and order as well as
// content.
std::vector<UniChar> Ensemble(const UniChar* cars, int n)
{
    return std::vector<UniChar>(cars, cars + n);
}

TEST(UniCaractereEnsembles, ContenuEtOrdre)
{
    using U = UniCaractere;
    EXPECT_EQ(Ensemble(U::sFinsDeLigne, U::sNbFinsDeLigne), (std::vector<UniChar>{0x0085, 0x2028, 0x2029}));
    EXPECT_EQ(Ensemble(U::sEspaces, U::sNbEspaces),
              (std::vector<UniChar>{0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2008,
                                    0x200A, 0x205F, 0x3000}));
    EXPECT_EQ(Ensemble(U::sEspacesInsecables, U::sNbEspacesInsecables), (std::vector<UniChar>{0x2007, 0x2009, 0x202F}));
    // This order is not ascending (0x2011 comes before 0x058A), so a lookup may not assume sorted
    // data, as a binary search would.
    EXPECT_EQ(Ensemble(U::sTraitsDUnion, U::sNbTraitsDUnion),
              (std::vector<UniChar>{0x2010, 0x2011, 0x058A, 0x05BE, 0x1806, 0x2E17, 0x30FB, 0xFE63, 0xFF0D, 0xFF65}));
    EXPECT_EQ(Ensemble(U::sTiretsLongs, U::sNbTiretsLongs),
              (std::vector<UniChar>{0x2015, 0x2053, 0x301C, 0x3030, 0x30A0, 0xFE31, 0xFE58}));
    EXPECT_EQ(Ensemble(U::sTiretsCourts, U::sNbTiretsCourts), (std::vector<UniChar>{0x2012, 0x2212, 0xFE32}));
    EXPECT_EQ(Ensemble(U::sSymbolesLatin1NonMac, U::sNbSymbolesLatin1NonMac),
              (std::vector<UniChar>{0x00B2, 0x00B3, 0x00B9, 0x00BC, 0x00BD, 0x00BE, 0x00D7}));
}

TEST(UniCaractereEnsembles, EnsemblesARemplacerDansLOrdre)
{
    using U = UniCaractere;
    const UniChar* attendus[] = {U::sFinsDeLigne,  U::sEspaces,     U::sEspacesInsecables,
                                 U::sTraitsDUnion, U::sTiretsLongs, U::sTiretsCourts};
    const int nombres[] = {3, 13, 3, 10, 7, 3};
    // A fatal check, because a larger count would make the loop index past the six entries of
    // attendus and nombres.
    ASSERT_EQ(U::sNbEnsemblesARemplacer, 6);
    for (int i = 0; i < U::sNbEnsemblesARemplacer; ++i) {
        // Compares addresses, not content: the table must point to the named arrays themselves.
        EXPECT_EQ(U::sCarsARemplacer[i], attendus[i]) << i;
        EXPECT_EQ(U::sNbCarsARemplacer[i], nombres[i]) << i;
    }
}

// The six replacement sets are disjoint, so a unit has at most one
// canonical replacement; the replacements themselves and the ASCII
// hyphen-minus belong to none.
TEST(UniCaractereEnsembles, DisjointsEtSansLesRemplacants)
{
    using U = UniCaractere;
    std::set<UniChar> vus;
    int total = 0;
    for (int i = 0; i < U::sNbEnsemblesARemplacer; ++i) {
        for (int j = 0; j < U::sNbCarsARemplacer[i]; ++j) {
            vus.insert(U::sCarsARemplacer[i][j]);
            ++total;
        }
    }
    // The set drops duplicates, so the two numbers agree only if no unit occurs twice, between
    // sets or within one. With the counts tested above both are 3 + 13 + 3 + 10 + 7 + 3 = 39.
    EXPECT_EQ(static_cast<int>(vus.size()), total);
    // Since these units belong to no set, text that already holds a replacement is left unchanged
    // by a further pass over the same sets.
    for (UniChar c : {u'\u2014', u'\u2013', u'-', u' ', u'\u00A0', u'\r'})
        EXPECT_EQ(vus.count(c), 0u) << static_cast<int>(c);
    // The thin and figure spaces are non-breaking, not plain spaces.
    for (UniChar c : {u'\u2007', u'\u2009', u'\u202F'}) {
        EXPECT_TRUE(U::EstDansEnsemble(c, U::sEspacesInsecables, U::sNbEspacesInsecables));
        EXPECT_FALSE(U::EstDansEnsemble(c, U::sEspaces, U::sNbEspaces));
    }
}

// The sets are constant data, usable in constant expressions.
static_assert(UniCaractere::EstDansEnsemble(0x2212, UniCaractere::sTiretsCourts, UniCaractere::sNbTiretsCourts));

}  // namespace
