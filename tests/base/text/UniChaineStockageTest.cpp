// Storage, sharing, construction, assignment and basic comparisons of
// UniChaine.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/text/Exception.h"
#include "base/text/UniChaine.h"
#include "tests/base/text/OutilsUniChaineTest.h"

namespace {

using outils_unichaine::T;
using outils_unichaine::U;

// Separation is checked both ways: b changes while the text is shared, then a changes, and neither
// sees the other's addition.
TEST(UniChaineStockage, CopieSeparesApresChangement)
{
    UniChaine a("abc", UniChaine::kCodageUTF8);
    UniChaine b(a);
    EXPECT_EQ(a.DonneChaine(), b.DonneChaine());  // shared until a change
    b.AjouteFin("d", UniChaine::kCodageUTF8);
    EXPECT_EQ(T(a), u"abc");
    EXPECT_EQ(T(b), u"abcd");
    a.AjouteFin("x", UniChaine::kCodageUTF8);
    EXPECT_EQ(T(a), u"abcx");
    EXPECT_EQ(T(b), u"abcd");
}

// Here the source's text is already mutable when copied, so a must stop writing in place once b
// shares it.
TEST(UniChaineStockage, CopieDUneChaineModifiableLaPartage)
{
    UniChaine a;
    a.AjouteFin("abc", UniChaine::kCodageUTF8);  // a owns a mutable text
    UniChaine b(a);
    a.AjouteFin("1", UniChaine::kCodageUTF8);
    EXPECT_EQ(T(b), u"abc");
    EXPECT_EQ(T(a), u"abc1");
}

TEST(UniChaineStockage, CopieDUneChaineVideSansStockage)
{
    const UniChaine vide;
    UniChaine copie(vide);
    EXPECT_TRUE(copie.EstVide());
    // A string without storage lends the platform's common empty string rather than null, and its
    // copy does the same.
    EXPECT_EQ(copie.DonneChaine(), plat::Chaine::ChaineVide());
    copie.AjouteFin("z", UniChaine::kCodageUTF8);
    EXPECT_EQ(T(copie), u"z");
    EXPECT_TRUE(vide.EstVide());
    // The append above must have gone to a text of its own; written into the common empty string,
    // the "z" would show in every string without storage.
    EXPECT_TRUE(plat::Chaine::ChaineVide()->EstVide());
}

TEST(UniChaineStockage, EnveloppeUneChaineMutableDeLAppelant)
{
    plat::Chaine* appelant = plat::Chaine::CreeMutable();
    appelant->AjouteFin(u"ab", 2);
    {
        // The wrapper writes straight into the caller's text and holds its own reference to it,
        // beside the one the caller got at creation.
        UniChaine s(appelant);
        s.AjouteFin("cd", UniChaine::kCodageUTF8);
        EXPECT_EQ(appelant->Vue(), u"abcd");
        s = U(u"xyz");  // assignment copies into the wrapped text
        EXPECT_EQ(appelant->Vue(), u"xyz");
        UniChaine copie(s);  // now shared: the next change copies
        // The append moves s to a new text, leaving "xyz" to the caller and to copie.
        s.AjouteFin("!", UniChaine::kCodageUTF8);
        EXPECT_EQ(appelant->Vue(), u"xyz");
        EXPECT_EQ(T(s), u"xyz!");
    }
    // Both wrappers are gone, so only the caller's reference remains, and the caller must release
    // it.
    EXPECT_EQ(appelant->NombreDeReferences(), 1u);
    appelant->Relache();
}

TEST(UniChaineStockage, ChaineImmuableDeLaPlateforme)
{
    plat::Chaine* immuable = plat::Chaine::Cree(u"abc", 3);
    {
        // The cast to a pointer to const picks the constructor for immutable texts. The pointer is
        // shared until the first change, which must go to a copy.
        UniChaine s(static_cast<const plat::Chaine*>(immuable));
        EXPECT_EQ(s.DonneChaine(), immuable);
        s.AjouteFin("d", UniChaine::kCodageUTF8);
        EXPECT_EQ(T(s), u"abcd");
        EXPECT_EQ(immuable->Vue(), u"abc");
    }
    immuable->Relache();
    UniChaine nulle(static_cast<const plat::Chaine*>(nullptr));
    EXPECT_TRUE(nulle.EstVide());
}

TEST(UniChaineStockage, CopiesDUneConstantePartageeDepuisPlusieursFils)
{
    // A shared string is not written to when copied: a constant can be
    // copied from any thread.
    const UniChaine constante = U(u"constante");
    std::vector<std::thread> fils;
    // Each thread adds only to its own slot, so the counters need no lock.
    std::vector<int> justes(4, 0);
    for (int i = 0; i < 4; ++i)
        fils.emplace_back([&constante, &justes, i] {
            for (int k = 0; k < 2000; ++k) {
                UniChaine copie(constante);
                if (k % 100 == 0) copie.AjouteFin("!", UniChaine::kCodageUTF8);
                // True for changed copies too, since "constante!" still begins with the constant;
                // each thread must therefore reach 2000.
                justes[i] += copie.CommencePar(constante);
            }
        });
    for (auto& f : fils) f.join();
    for (int j : justes) EXPECT_EQ(j, 2000);
    // Every copy has given its reference back. A count updated without synchronisation could end
    // at another value.
    EXPECT_EQ(constante.DonneChaine()->NombreDeReferences(), 1u);
}

TEST(UniChaineStockage, ConstructionDepuisUnites)
{
    const char16_t unites[] = {u'a', u'b', 0, u'c'};
    // A length of -1 means the text ends at the first zero unit, hence "ab". An explicit length of
    // 4 keeps that zero as an ordinary unit.
    EXPECT_EQ(T(UniChaine(unites, -1)), u"ab");
    EXPECT_EQ(UniChaine(unites, 4).Longueur(), 4);
    EXPECT_EQ(UniChaine(unites, 4)[2], 0);
    EXPECT_TRUE(UniChaine(static_cast<const UniChar*>(nullptr), 3).EstVide());
}

TEST(UniChaineStockage, AffectationCopieLesCaracteres)
{
    UniChaine a = U(u"abc");
    UniChaine b;
    b = a;
    // Unlike copy construction, assignment doesn't share the text: the two strings hold equal
    // characters at different addresses.
    EXPECT_NE(a.DonneChaine(), b.DonneChaine());
    EXPECT_EQ(T(b), u"abc");
    // Assigning a string to itself must not empty it before its characters are read.
    b = b;
    EXPECT_EQ(T(b), u"abc");
    b = UniChaine();
    EXPECT_TRUE(b.EstVide());
    UniChaine c;
    c = UniChaine();
    EXPECT_EQ(c.DonneChaine(), plat::Chaine::ChaineVide());  // still without storage
}

TEST(UniChaineStockage, AffectationLibereLeCache)
{
    UniChaine a = U(u"abcdef");
    const char* avant = a.PreteCString(UniChaine::kCodageUTF8);
    EXPECT_STREQ(avant, "abcdef");
    a = U(u"xy");
    // The text lent before the assignment is out of date, so this call must convert the new
    // characters. The earlier pointer is not read again.
    EXPECT_STREQ(a.PreteCString(UniChaine::kCodageUTF8), "xy");
}

TEST(UniChaineStockage, VideSansStockageResteSansStockage)
{
    UniChaine s;
    s.Vide();
    EXPECT_EQ(s.DonneChaine(), plat::Chaine::ChaineVide());
    UniChaine t = U(u"abc");
    UniChaine u(t);
    // The text is shared with u at this point, so emptying t must detach it rather than clear the
    // common text.
    t.Vide();
    EXPECT_TRUE(t.EstVide());
    EXPECT_EQ(T(u), u"abc");
}

TEST(UniChaineStockage, DeplacementPrendLeTexte)
{
    UniChaine a = U(u"abc");
    UniChaine b(std::move(a));
    EXPECT_EQ(T(b), u"abc");
    std::vector<UniChaine> v;
    // No capacity is reserved, so the vector reallocates as it grows and its strings change place;
    // each must keep its text.
    for (int i = 0; i < 50; ++i) v.push_back(UniChaine(std::to_string(i), UniChaine::kCodageUTF8));
    EXPECT_EQ(T(v[42]), u"42");
}

TEST(UniChaineComparaison, CompareEgalEtHash)
{
    const UniChaine a = U(u"abc");
    const UniChaine b("abc", UniChaine::kCodageMacRoman);
    const UniChaine c = U(u"abd");
    EXPECT_EQ(a.Compare(b), 0);
    // The result is exactly -1, 0 or 1, not just a sign, and a prefix such as "ab" sorts before
    // the longer text.
    EXPECT_EQ(a.Compare(c), -1);
    EXPECT_EQ(c.Compare(a), 1);
    EXPECT_EQ(U(u"ab").Compare(a), -1);
    EXPECT_EQ(UniChaine().Compare(UniChaine()), 0);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Egal(b));
    EXPECT_TRUE(a != c);
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_NE(a.hash(), c.hash());
    EXPECT_EQ(UniChaine().hash(), U(u"").hash());
    // Literal order of the units: U+00E9 after every ASCII letter.
    EXPECT_EQ(U(u"\u00e9").Compare(U(u"z")), 1);
}

// Neither "abc" nor "ABC" is less than the other, so a sort treats them as equivalent. In plain
// unit order the accented word would come after "ELEVES"; here it comes before.
TEST(UniChaineComparaison, OrdreLocaliseSansCasse)
{
    EXPECT_TRUE(U(u"abc") < U(u"ABD"));
    EXPECT_FALSE(U(u"ABD") < U(u"abc"));
    EXPECT_FALSE(U(u"abc") < U(u"ABC"));
    EXPECT_FALSE(U(u"ABC") < U(u"abc"));
    EXPECT_TRUE(U(u"\u00e9l\u00e8ve") < U(u"ELEVES"));
    EXPECT_TRUE(U(u"e") < U(u"f"));
}

TEST(UniChaineComparaison, PrefixeEtSuffixe)
{
    const UniChaine s = U(u"bonjour");
    EXPECT_TRUE(s.CommencePar(U(u"bon")));
    EXPECT_TRUE(s.CommencePar(UniChaine()));
    EXPECT_FALSE(s.CommencePar(U(u"Bon")));
    EXPECT_TRUE(s.TerminePar(U(u"jour")));
    // The suffix is longer than the string, 8 units against 7, so the answer must be false without
    // reading before the start.
    EXPECT_FALSE(s.TerminePar(U(u"bonjour!")));
    EXPECT_FALSE(UniChaine().CommencePar(U(u"a")));
}

TEST(UniChaineComparaison, AccesAuxUnitesBorne)
{
    const UniChaine s = U(u"ab");
    EXPECT_EQ(s.Longueur(), 2);
    EXPECT_EQ(s[1], u'b');
    // The exception is caught by hand because its text is checked as well as its type; the maximum
    // it reports is the length minus one.
    try {
        (void)s[2];
        FAIL() << "index 2 accepted";
    } catch (const bdx::exceptions::IndexHorsBorne& e) {
        EXPECT_EQ(e.Explication(), U(u"index=2 min=0 max=1"));
    }
    // An empty string has no valid index, not even 0.
    EXPECT_THROW((void)UniChaine()[0], bdx::exceptions::IndexHorsBorne);
}

TEST(UniChaineComparaison, EcritureSurUnFlux)
{
    std::ostringstream flux;
    flux << U(u"caf\u00e9");
    EXPECT_EQ(flux.str(), "caf\xc3\xa9");
}

}  // namespace
