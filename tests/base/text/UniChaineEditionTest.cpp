// Editing, clean-ups, folding, derived texts, splitting and joining of
// UniChaine.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "base/text/ExceptionFmt.h"
#include "base/text/UniChaine.h"
#include "tests/base/text/OutilsUniChaineTest.h"

namespace {

using outils_unichaine::T;
using outils_unichaine::U;

TEST(UniChaineEdition, AjoutsEtCopies)
{
    UniChaine s;
    // Each call changes the string in place and returns it, so the chain runs left to right: "bc",
    // "bcd", "abcd", ">abcd".
    s.AjouteFin(U(u"bc")).AjouteFin(u'd').AjouteDebut(U(u"a")).AjouteDebut(u'>');
    EXPECT_EQ(T(s), u">abcd");
    s += U(u"!");
    EXPECT_EQ(T(s), u">abcd!");

    // Appending a string to itself, shared or owned.
    UniChaine soi = U(u"xy");
    // The argument is the very object being changed, so its text has to be taken before the buffer
    // grows. The first pass gives 4 units from 2, and the prepend below repeats the case on the
    // result, giving 8.
    soi.AjouteFin(soi);
    EXPECT_EQ(T(soi), u"xyxy");
    soi.AjouteDebut(soi);
    EXPECT_EQ(T(soi), u"xyxyxyxy");

    // The const forms leave the string as it is.
    const UniChaine c = U(u"mot");
    EXPECT_EQ(T(c.AjouteFin(U(u"s"))), u"mots");
    EXPECT_EQ(T(c.AjouteFin(u'!')), u"mot!");
    EXPECT_EQ(T(c.AjouteFin("é", UniChaine::kCodageUTF8)), u"moté");
    EXPECT_EQ(T(c.AjouteDebut(U(u"le "))), u"le mot");
    EXPECT_EQ(T(c.AjouteDebut(u'_')), u"_mot");
    EXPECT_EQ(T(c.AjouteDebut("\x8E", UniChaine::kCodageMacRoman, 1)), u"émot");
    EXPECT_EQ(T(c + U(u"s")), u"mots");
    EXPECT_EQ(T(c), u"mot");

    // A copy keeps its text when the original changes.
    UniChaine original = U(u"abc");
    const UniChaine copie(original);
    original.AjouteFin(u'd');
    EXPECT_EQ(T(copie), u"abc");
}

TEST(UniChaineEdition, RienAChangerGardeLePartage)
{
    UniChaine s = U(u"texte sans rien");
    const UniChaine copie(s);
    // The text gives each call nothing to do: no z, no backslash, no ligature, single inner
    // spaces, no tag, no line break, no capital. The last call replaces zero units with nothing.
    s.AjouteFin(UniChaine())
        .Remplace(u'z', u'y')
        .Remplace(U(u"zz"), U(u"y"))
        .EncodeBackslash()
        .Deligature()
        .NettoieBlancs()
        .ConsolideBlancs()
        .NettoieHTML()
        .CoupeAuPremierRC()
        .NormaliseApostrophe(u'\'')
        .Minusculise()
        .MinusculisePremiereLettre()
        .EnleveFin(0)
        .Remplace(2, 0, UniChaine());
    // Compares what DonneChaine returns for both strings instead of their T() text, because a call
    // that rebuilt an identical text would still pass a text comparison.
    EXPECT_EQ(s.DonneChaine(), copie.DonneChaine());
}

TEST(UniChaineEdition, EnleverEtRemplacer)
{
    UniChaine s = U(u"abcdef");
    // The arguments are a start and a length, not two bounds: 1 and 2 take out "bc".
    s.EnleveIntervalle(1, 2);
    EXPECT_EQ(T(s), u"adef");
    s.EnleveDebut(1).EnleveFin(1);
    EXPECT_EQ(T(s), u"de");
    // Ranges past the end are cut to the text.
    s.EnleveFin(5);
    EXPECT_EQ(T(s), u"");
    s = U(u"abc");
    // The first range is cut to "c". The second starts beyond the two units left and removes
    // nothing.
    s.EnleveIntervalle(2, 10).EnleveIntervalle(7, 1);
    EXPECT_EQ(T(s), u"ab");

    s = U(u"abcdef");
    s.Remplace(1, 3, U(u"XY"));
    EXPECT_EQ(T(s), u"aXYef");
    // Only "f" remains from index 4, so a length of 10 replaces that one unit.
    s.Remplace(4, 10, U(u"!"));
    EXPECT_EQ(T(s), u"aXYe!");
    // A zero length makes this an insertion at the start, with the string itself as the source, so
    // its text must be read before it is modified.
    s.Remplace(0, 0, s);
    EXPECT_EQ(T(s), u"aXYe!aXYe!");
    // Index 99 lies outside the ten units, and the write is ignored instead of extending the text.
    s.MetsCarAIndex(u'z', 0).MetsCarAIndex(u'q', 99);
    EXPECT_EQ(T(s), u"zXYe!aXYe!");
    s.Remplace(u'X', u'x');
    EXPECT_EQ(T(s), u"zxYe!axYe!");

    const UniChaine c = U(u"aaaa");
    EXPECT_EQ(T(c.Remplace(U(u"aa"), U(u"b"))), u"bb");
    // Matches are taken from the left without overlapping: the first two units become "b" and the
    // last "a" has no partner.
    EXPECT_EQ(T(U(u"aaa").Remplace(U(u"aa"), U(u"b"))), u"ba");
    // Inserted text is not searched again. Otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(T(c.Remplace(U(u"a"), U(u"aa"))), u"aaaaaaaa");
    // An empty search text matches nowhere, so nothing is inserted.
    EXPECT_EQ(T(c.Remplace(U(u""), U(u"x"))), u"aaaa");
    EXPECT_EQ(T(c.Remplace(1, 2, U(u"-"))), u"a-a");
    EXPECT_EQ(T(c.Remplace(u'a', u'e')), u"eeee");
    EXPECT_EQ(T(c), u"aaaa");
}

TEST(UniChaineEdition, RemplaceMotEntier)
{
    EXPECT_EQ(T(U(u"a b a").RemplaceMotEntier(U(u"a"), U(u"aa"))), u"aa b aa");
    // The "ver" inside "vers" is followed by a letter and stays. Both outer words go, but the
    // spaces beside them remain.
    EXPECT_EQ(T(U(u"ver vers ver").RemplaceMotEntier(U(u"ver"), U(u""))), u" vers ");
    EXPECT_EQ(T(U(u"le chat, le chien").RemplaceMotEntier(U(u"le"), U(u"un"))), u"un chat, un chien");
    EXPECT_EQ(T(U(u"abc").RemplaceMotEntier(U(u""), U(u"x"))), u"abc");
    UniChaine soi = U(u"mot");
    // The searched word is the string being rewritten, so it must stay readable until the
    // replacement is finished.
    soi.RemplaceMotEntier(soi, U(u"[mot]"));
    EXPECT_EQ(T(soi), u"[mot]");
}

TEST(UniChaineEdition, Nettoyages)
{
    struct Cas {
        const char16_t* avant;
        // This pointer type accepts non-const operations that take no argument and return the
        // string, which lets one loop run every row.
        UniChaine& (UniChaine::*operation)();
        const char16_t* apres;
    };
    // Some rows set close rules apart. NettoieBlancs trims the ends, while ConsolideBlancs reduces
    // a run to one space even at an end. NettoieHTML needs a '<' with a later '>': in "<<b>c<d"
    // the tag runs from the first '<' to the '>', and the unclosed "<d" stays. CoupeAuDernierRC
    // keeps what follows the last break, or the whole text when there is none. CrypterRot13 shifts
    // ASCII letters by 13 and digits by 5, so 9 wraps to 4.
    const Cas cas[] = {
        {u"a\\b\\\\", &UniChaine::EncodeBackslash, u"a\\\\b\\\\\\\\"},
        {u"œuf Œil æ Æ ß", &UniChaine::Deligature, u"oeuf OEil ae AE ß"},
        {u" \t\n\u00A0a b\u2029\r ", &UniChaine::NettoieBlancs, u"a b"},
        {u" \t ", &UniChaine::NettoieBlancs, u""},
        {u"\t  a\nb", &UniChaine::ConsolideBlancs, u" a b"},
        {u"a\u2009\u00A0b ", &UniChaine::ConsolideBlancs, u"a b "},
        {u"a<b>c</b>d", &UniChaine::NettoieHTML, u"acd"},
        {u"a>b<c", &UniChaine::NettoieHTML, u"a>b<c"},
        {u"<<b>c<d", &UniChaine::NettoieHTML, u"c<d"},
        {u"<a><b>", &UniChaine::NettoieHTML, u""},
        {u"ab\rcd\ref", &UniChaine::CoupeAuPremierRC, u"ab"},
        {u"ab\rcd\ref", &UniChaine::CoupeAuDernierRC, u"ef"},
        {u"ab\u000Bcd", &UniChaine::CoupeAuDernierRC, u"cd"},
        {u"abc", &UniChaine::CoupeAuDernierRC, u"abc"},
        {u"Hello 2024", &UniChaine::CrypterRot13, u"Uryyb 7579"},
        {u"Zz09é", &UniChaine::CrypterRot13, u"Mm54é"},
        {u"élan", &UniChaine::MajusculisePremiereLettre, u"Élan"},
        {u"Élan", &UniChaine::MinusculisePremiereLettre, u"élan"},
        {u"1a", &UniChaine::MajusculisePremiereLettre, u"1a"},
        {u"\u4E01a", &UniChaine::MajusculisePremiereLettre, u"\u4E01a"},
        {u"", &UniChaine::MajusculisePremiereLettre, u""},
    };
    for (const Cas& c : cas) {
        UniChaine s = U(c.avant);
        (s.*c.operation)();
        // The input is added to the failure message because all rows share this one check.
        EXPECT_EQ(T(s), c.apres) << U(c.avant).PreteCString();
    }
    EXPECT_EQ(T(U(u"\u0153").DonneChaineMajusculiseePremiereLettre()), u"\u0152");
    // Applying the operation twice restores the text, since 13 is half of 26 letters and 5 is half
    // of 10 digits.
    UniChaine rot = U(u"Uryyb 7579");
    EXPECT_EQ(T(rot.CrypterRot13()), u"Hello 2024");
}

TEST(UniChaineEdition, Apostrophes)
{
    // A text made of a single apostrophe is left as it is, unlike the longer one below.
    UniChaine seule = U(u"'");
    seule.NormaliseApostrophe(u'\u2019');
    EXPECT_EQ(T(seule), u"'");
    UniChaine eau = U(u"l'eau d\u2018ici `a\u00B4");
    eau.NormaliseApostrophe(u'\u2019');
    EXPECT_EQ(T(eau), u"l\u2019eau d\u2019ici \u2019a\u2019");
    // Going back yields straight apostrophes everywhere: which of the four signs stood at each
    // place is lost after the first call.
    eau.NormaliseApostrophe(u'\'');
    EXPECT_EQ(T(eau), u"l'eau d'ici 'a'");
}

TEST(UniChaineEdition, CasseDansLaLocale)
{
    // "ß" becomes two letters, so the result can be longer than the source.
    EXPECT_EQ(T(U(u"élève ß œ").Majusculise()), u"ÉLÈVE SS Œ");
    EXPECT_EQ(T(U(u"ÉLÈVE Œ").Minusculise()), u"élève œ");
    const UniChaine c = U(u"Mot");
    EXPECT_EQ(T(c.Majusculise()), u"MOT");
    EXPECT_EQ(T(c.Minusculise()), u"mot");
    EXPECT_EQ(T(c), u"Mot");
}

TEST(UniChaineEdition, SousChaine)
{
    const UniChaine s = U(u"abcdef");
    // A length of -1 means up to the end, and leaving it out gives the same result.
    EXPECT_EQ(T(s.SousChaine(2, -1)), u"cdef");
    EXPECT_EQ(T(s.SousChaine(2)), u"cdef");
    EXPECT_EQ(T(s.SousChaine(1, 2)), u"bc");
    EXPECT_EQ(T(s.SousChaine(6)), u"");
    EXPECT_EQ(T(s.SousChaine(4, 10)), u"ef");  // cut to the text
    EXPECT_EQ(T(s.SousChaine(10, 1)), u"");
    try {
        (void)s.SousChaine(2, -2);
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "a length below -1 throws";
    } catch (const ExceptionFmt& e) {
        EXPECT_STREQ(e.what(), "UniChaine::SousChaine : laLongueur == -2");
    }
}

TEST(UniChaineEdition, PliagesEtCleDeTri)
{
    EXPECT_EQ(T(U(u"Élève ÇA").DonneChaineSansAccents()), u"Eleve CA");
    EXPECT_EQ(T(U(u"Élève ÇA").DonneChaineMinusculiseSansAccents()), u"eleve ca");
    // A unit without character data stays as it is.
    EXPECT_EQ(T(U(u"\u4E01\u00C9").DonneChaineMinusculiseSansAccents()), u"\u4E01e");
    // The key is the folded text without punctuation or spaces, then a space, then the original.
    // Texts that fold alike therefore still get different keys.
    EXPECT_EQ(T(U(u"Cœur-Brisé").DonneChainePourTri()), u"coeurbrise Cœur-Brisé");
    EXPECT_EQ(T(U(u"L'Été 2024").DonneChainePourTri()), u"lete2024 L'Été 2024");
    // With both halves empty, only the separating space is left.
    EXPECT_EQ(T(UniChaine().DonneChainePourTri()), u" ");
}

TEST(UniChaineEdition, CompositionCanonique)
{
    // Each base letter and its combining mark merge into one unit, so 7 units become 5.
    EXPECT_EQ(T(U(u"e\u0301le\u0300ve").DonneCompositionCanonique()), u"élève");
    const UniChaine sansMarque = U(u"élève");
    EXPECT_EQ(sansMarque.DonneCompositionCanonique().DonneChaine(), sansMarque.DonneChaine());
}

TEST(UniChaineEdition, JetoniserEtJoindre)
{
    const UniChaine s = U(u"a,,b");
    // The flag tells whether empty pieces are kept: "a,,b" gives two pieces without them and three
    // with them.
    std::vector<UniChaine> v = s.Jetonise(u',', false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(T(v[0]), u"a");
    EXPECT_EQ(T(v[1]), u"b");
    v = s.Jetonise(u',', true);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(T(v[1]), u"");
    EXPECT_EQ(T(v[2]), u"b");
    // Separators at both ends each add an empty piece around "a".
    EXPECT_EQ(U(u",a,").Jetonise(u',', true).size(), 3u);
    EXPECT_TRUE(UniChaine().Jetonise(u',', false).empty());
    // With empty pieces kept, an empty text is itself one empty piece.
    ASSERT_EQ(UniChaine().Jetonise(u',', true).size(), 1u);

    const std::list<UniChaine> l = s.JetoniseEnListe(u',', true);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(T(l.front()), u"a");
    EXPECT_EQ(T(l.back()), u"b");

    // The object is the separator and the argument holds the pieces, so it appears only between
    // two of them.
    EXPECT_EQ(T(U(u", ").Joindre({U(u"a"), U(u"b"), U(u"c")})), u"a, b, c");
    EXPECT_EQ(T(U(u", ").Joindre({U(u"a")})), u"a");
    EXPECT_EQ(T(U(u", ").Joindre({})), u"");
    // Joining restores the source only because the split kept its empty piece.
    EXPECT_EQ(T(U(u",").Joindre(U(u"x,,y").Jetonise(u',', true))), u"x,,y");
}

TEST(UniChaineEdition, EchappementsPourcent)
{
    const UniChaine s = U(u"é a/b");
    EXPECT_EQ(T(s.DonneChaineEchappayPourcent(UniChaine(), UniChaine())), u"%C3%A9%20a/b");
    // The first argument lists characters to leave unescaped, the second lists extra ones to
    // escape. "é" gives two escapes, one for each of its UTF-8 bytes.
    EXPECT_EQ(T(s.DonneChaineEchappayPourcent(U(u" "), U(u"/"))), u"%C3%A9 a%2Fb");
    EXPECT_EQ(T(U(u"%C3%A9%20a%2Fb").DonneChaineDesechappeePourcent(UniChaine())), u"é a/b");
    // Characters in the argument keep their escaped form, so "%2F" is copied through.
    EXPECT_EQ(T(U(u"%C3%A9%20a%2Fb").DonneChaineDesechappeePourcent(U(u"/"))), u"é a%2Fb");
    // A '%' without two hexadecimal digits after it is ordinary text.
    EXPECT_EQ(T(U(u"100%").DonneChaineDesechappeePourcent(UniChaine())), u"100%");
}

}  // namespace
