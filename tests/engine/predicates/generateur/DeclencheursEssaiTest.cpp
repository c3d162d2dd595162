// The triggers the generator writes for word rows: the known lexemes, bare
// categories and written forms one of which a reading must have for the
// row to hold; a row that tells nothing of the kind stays free.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "base/bytes/LitteralMacRoman.h"
#include "declencheurs/MembresDeclencheurs.h"

namespace {

std::set<int> Lexies(const Declencheur& d)
{
    return std::set<int>(d.lexies, d.lexies + d.nbLexies);
}

std::set<int> Categories(const Declencheur& d)
{
    std::set<int> c;
    for (int n = 0; n < 256; ++n)
        if ((d.categories[n / 64] >> (n % 64) & 1) != 0) c.insert(n);
    return c;
}

TEST(DeclencheursPredicats, LexemesCategoriesAndForms)
{
    const struct {
        const char* quoi;
        const Declencheur& d;
        std::set<int> lexies;
        std::set<int> categories;
        uint64_t formes;
    } cas[] = {
        {"known lexeme", kDeclencheur<&DeclLexie>, {12}, {}, 0},
        {"category", kDeclencheur<&DeclCategorie>, {}, {45}, 0},
        {"bare range", kDeclencheur<&DeclPlage>, {}, {108, 109, 110}, 0},
        {"forms", kDeclencheur<&DeclFormes>, {}, {}, BitForme("été"_mr) | BitForme("Été"_mr)},
        {"alternatives", kDeclencheur<&DeclUnion>, {3}, {5}, BitForme("a"_mr)},
        {"the narrower term", kDeclencheur<&DeclEtroit>, {7}, {}, 0},
        {"both branches", kDeclencheur<&DeclSi>, {4, 5}, {}, 0},
        {"through a member", kDeclencheur<&DeclMembre>, {12}, {}, 0},
        {"an alias", kDeclencheur<DeclAlias>, {3}, {5}, BitForme("a"_mr)},
        {"the verb queries", kDeclencheur<&DeclRequete>, {}, {151, 206}, 0},
    };
    for (const auto& k : cas) {
        EXPECT_FALSE(k.d.libre) << k.quoi;
        EXPECT_EQ(Lexies(k.d), k.lexies) << k.quoi;
        EXPECT_EQ(Categories(k.d), k.categories) << k.quoi;
        EXPECT_EQ(k.d.formes, k.formes) << k.quoi;
    }
}

// An alternative or a negation that tells nothing, a search of another
// reading, more lexemes than a trigger keeps: free.
TEST(DeclencheursPredicats, RowsThatTellNothingStayFree)
{
    EXPECT_TRUE(kDeclencheur<&DeclLibreOu>.libre);
    EXPECT_TRUE(kDeclencheur<&DeclNon>.libre);
    EXPECT_TRUE(kDeclencheur<&DeclRecherche>.libre);
    EXPECT_TRUE(kDeclencheur<&DeclTrop>.libre);
}

// The key of a form: its length and first byte, as the summary computes it
// on the text of a reading.
TEST(DeclencheursPredicats, TheKeyOfAFormIsItsLengthAndFirstByte)
{
    EXPECT_EQ(BitForme("la"), uint64_t{1} << CleForme("la", 2));
    EXPECT_EQ(BitForme("la"), BitForme("le"));
    EXPECT_NE(BitForme("la"), BitForme("les"));
    EXPECT_EQ(CleForme("", 0), 0u);
}

}  // namespace
