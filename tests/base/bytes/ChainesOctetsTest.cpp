/*
 * Checks helpers on raw byte strings: tokenisers, line-end conversion, length-prefixed strings,
 * bounded searches, comparisons, and the cutting of text into fields, pieces and word segments.
 * Many of them return a pointer into the caller's text with a length and no terminator, so results
 * are often compared through a std::string built from both. A length of -1 often means "up to the
 * terminator", but some functions treat it as no text, and the cases below fix which is which.
 */
#include "base/bytes/ChainesOctets.h"
#include "base/bytes/DecoupeurChaineC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::MR;

namespace {

// Runs the tokeniser to its end, so a second call without a new Initialise has nothing left to
// give; on one already advanced it returns the remaining tokens.
std::vector<std::string> Jetons(DecoupeurChaineC& d)
{
    std::vector<std::string> r;
    const char* debut = nullptr;
    int32_t longueur = 0;
    while (d.DonneJetonSuivant(debut, longueur)) r.emplace_back(debut, static_cast<size_t>(longueur));
    return r;
}

}  // namespace

TEST(ChainesOctets, DecoupeurChaineC)
{
    DecoupeurChaineC d;
    // The empty field between two separators is returned as an empty token.
    d.Initialise("a;b;;c", -1, ';');
    EXPECT_EQ(Jetons(d), (std::vector<std::string>{"a", "b", "", "c"}));
    // The length 3 covers "a;b", so the end of the range closes the token b just as a separator
    // would.
    d.Initialise("a;b;;c", 3, ';');
    EXPECT_EQ(Jetons(d), (std::vector<std::string>{"a", "b"}));
    // A separator at the very end doesn't open a last empty token, whereas DecoupeEnMorceaux,
    // tested further down, does return one.
    d.Initialise("a;", -1, ';');
    EXPECT_EQ(Jetons(d), (std::vector<std::string>{"a"}));
    d.Initialise(nullptr, -1, ';');
    EXPECT_TRUE(Jetons(d).empty());
    // This initialiser takes the length literally: -1 gives no token instead of measuring the
    // text.
    d.InitialiseAvecLongueur("abc", -1, ';');
    EXPECT_TRUE(Jetons(d).empty());
    // Two tokenisers over the same text do not disturb each other.
    DecoupeurChaineC d1, d2;
    d1.Initialise("x,y", -1, ',');
    d2.Initialise("x,y", -1, ',');
    const char* p;
    int32_t n;
    // d1 is stopped after x while d2 runs to its end; d1 then resumes at y, which shows that the
    // position is kept in each object.
    ASSERT_TRUE(d1.DonneJetonSuivant(p, n));
    EXPECT_EQ(Jetons(d2), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Jetons(d1), (std::vector<std::string>{"y"}));
}

TEST(ChainesOctets, JetonsDelimitesEtBarres)
{
    for (bool garde : {false, true}) {
        EtatJetonsDelimites e;
        // With garde the delimiters are part of the token. The last "(c" is never closed, so it
        // gives no token, and calls after the end keep returning false.
        InitialiseJetonsDelimites(e, "x(ab)y(c", -1, '(', ')', garde);
        const char* debut = nullptr;
        int32_t longueur = 0;
        ASSERT_TRUE(DonneJetonDelimite(e, debut, longueur));
        EXPECT_EQ(std::string(debut, longueur), garde ? "(ab)" : "ab");
        EXPECT_FALSE(DonneJetonDelimite(e, debut, longueur));
        EXPECT_FALSE(DonneJetonDelimite(e, debut, longueur));
    }
    EtatJetonsDelimites e;
    InitialiseJetonsDelimites(e, "[a][]", -1, '[', ']', false);
    const char* debut = nullptr;
    int32_t longueur = 0;
    ASSERT_TRUE(DonneJetonDelimite(e, debut, longueur));
    EXPECT_EQ(std::string(debut, longueur), "a");
    ASSERT_TRUE(DonneJetonDelimite(e, debut, longueur));
    // An empty pair is a real token of length 0, so the end has to be read from the return value
    // and not from the length.
    EXPECT_EQ(longueur, 0);
    EXPECT_FALSE(DonneJetonDelimite(e, debut, longueur));

    const char* source = "a/bc//d";
    char copie[16];
    EtatJetonsBarre b;
    // The text is first copied whole, 7 bytes and a terminator, and the tokens then point into
    // copie, not into source. The copy must stay alive as long as the tokens are in use.
    InitialiseJetonsBarre(b, source, copie, 7);
    EXPECT_STREQ(copie, source);
    std::vector<std::string> jetons;
    while (DonneJetonBarre(b, debut, longueur)) {
        EXPECT_TRUE(debut >= copie && debut <= copie + 7);
        jetons.emplace_back(debut, longueur);
    }
    EXPECT_EQ(jetons, (std::vector<std::string>{"a", "bc", "", "d"}));
}

TEST(ChainesOctets, FinsDeLigne)
{
    const char source[] = "\r\na\nb\r\n\n";
    char destination[16];
    // The length goes in as the source size, 8, and comes back as the size of the result, 3. Line
    // ends at both edges are dropped and the inner one becomes a single CR.
    int32_t longueur = 8;
    NormaliseFinsDeLigne(source, destination, longueur);
    EXPECT_EQ(longueur, 3);
    EXPECT_EQ(std::string(destination, 3), "a\rb");

    char enPlace[] = "\n\nligne 1\r\nligne 2\nligne 3\r\r";
    // A negative length makes the function measure the text itself; the variable then receives the
    // new length.
    longueur = -1;
    NormaliseFinsDeLigneEnPlace(enPlace, longueur);
    EXPECT_EQ(std::string(enPlace, longueur), "ligne 1\rligne 2\rligne 3");

    char cr[] = "a\r\nb\nc\rd";
    // Each CR LF pair shrinks to one CR, so the 8 bytes become 7, which is the value returned.
    EXPECT_EQ(ConvertisFinsDeLigneCR(cr), 7);
    EXPECT_STREQ(cr, "a\rb\rc\rd");
}

TEST(ChainesOctets, ChainesL)
{
    // The first byte holds the length, and the x after the three letters is outside the text:
    // copying it would put a nonzero byte at copie[4].
    const unsigned char chaineL[] = {3, 'a', 'b', 'c', 'x'};
    unsigned char copie[8] = {};
    CopieChaineL(copie, chaineL);
    EXPECT_EQ(std::memcmp(copie, chaineL, 4), 0);
    EXPECT_EQ(copie[4], 0);
    char c[8];
    ChaineLVersC(chaineL, c);
    EXPECT_STREQ(c, "abc");
    // Dropping the length byte leaves room for the terminator, so the buffer needn't grow; the
    // one-byte array below is enough for the empty string.
    EXPECT_STREQ(ChaineLVersCEnPlace(copie), "abc");
    unsigned char vide[] = {0};
    EXPECT_STREQ(ChaineLVersCEnPlace(vide), "");
}

TEST(ChainesOctets, OctetsEtOccurrences)
{
    char d[16];
    RemplaceCar('a', 'o', "banane", 6, d);
    EXPECT_STREQ(d, "bonone");
    std::strcpy(d, "inchang");
    // A negative length leaves the destination untouched, so its former text survives.
    RemplaceCar('a', 'o', "banane", -1, d);
    EXPECT_STREQ(d, "inchang");

    char tirets[] = "porte_clef_x";
    // The first 10 bytes end just before the second underscore, which therefore stays.
    TiretsBasEnTirets(tirets, 10);
    EXPECT_STREQ(tirets, "porte-clef_x");

    char t1[] = "xxab";
    int32_t l = 4;
    // Removes the whole leading run, here two bytes, and updates the length. The flag asks for a
    // terminator after the shortened text; without it, as for t3 below, only the returned length
    // marks the end.
    EnleveCarInitial('x', true, t1, l);
    EXPECT_EQ(l, 2);
    EXPECT_STREQ(t1, "ab");
    char t2[] = "axbx";
    l = 4;
    EnleveCar('x', true, t2, l);
    EXPECT_EQ(l, 2);
    EXPECT_STREQ(t2, "ab");
    char t3[] = "axbx";
    l = -1;
    EnleveCar('x', false, t3, l);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(std::string(t3, 2), "ab");

    EXPECT_EQ(CompteOccurrences("a;b;;c", -1, ';'), 3);
    // There is one field more than there are separators, so an empty text still has one field.
    EXPECT_EQ(CompteChamps("a;b;;c", -1, ';'), 4);
    EXPECT_EQ(CompteChamps("", 0, ';'), 1);
    const char* debut = nullptr;
    int32_t n = 0;
    // Fields are numbered from 0. Field 2 exists but is empty, and field 4 doesn't exist: both
    // give length 0, so only the return value separates them.
    ASSERT_TRUE(DonneChamp("a;bb;;c", -1, ';', 1, debut, n));
    EXPECT_EQ(std::string(debut, n), "bb");
    ASSERT_TRUE(DonneChamp("a;bb;;c", -1, ';', 3, debut, n));
    EXPECT_EQ(std::string(debut, n), "c");
    ASSERT_TRUE(DonneChamp("a;bb;;c", -1, ';', 2, debut, n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(DonneChamp("a;bb;;c", -1, ';', 4, debut, n));
    EXPECT_EQ(n, 0);

    // Occurrences are numbered from 1 and the result is the index just after the match: the second
    // slash is at 3, giving 4. When there are too few, the result is the text's length, and
    // occurrence 0 gives -1.
    EXPECT_EQ(PositionApresOccurrence("a/b/c", 1, '/'), 2);
    EXPECT_EQ(PositionApresOccurrence("a/b/c", 2, '/'), 4);
    EXPECT_EQ(PositionApresOccurrence("a/b/c", 3, '/'), 5);
    EXPECT_EQ(PositionApresOccurrence("a/b/c", 0, '/'), -1);

    char ins[8] = "a'b";
    l = 3;
    InsereAvantChaque(ins, l, '\\', '\'');
    EXPECT_EQ(l, 4);
    EXPECT_EQ(std::string(ins, 4), "a\\'b");
    // The text grows in place by one byte per match, from 4 to 7 here, so the caller must provide
    // the room.
    char ins2[16] = "''x'";
    l = 4;
    InsereAvantChaque(ins2, l, '\\', '\'');
    EXPECT_EQ(std::string(ins2, l), "\\'\\'x\\'");
}

TEST(ChainesOctets, RecherchesBornees)
{
    const char* t = "abcdef";
    // The bound is exclusive: c at index 2 is before 3, but d at index 3 is not.
    EXPECT_EQ(ChercheCarAvant(t, 'c', 3), t + 2);
    EXPECT_EQ(ChercheCarAvant(t, 'd', 3), nullptr);
    // A bound far past the end is allowed because the search also stops at the terminator.
    EXPECT_EQ(ChercheCarAvant(t, 'z', 100), nullptr);
    EXPECT_TRUE(ContientCarAvant(t, 4, 'd'));
    EXPECT_FALSE(ContientCarAvant(t, 3, 'd'));
    EXPECT_EQ(ChercheChaineAvant(t, 6, "de"), t + 3);
    // The whole string must fit before the bound: "de" occupies indexes 3 and 4, so a bound of 4
    // fails and 5 succeeds.
    EXPECT_EQ(ChercheChaineAvant(t, 4, "de"), nullptr);
    EXPECT_EQ(ChercheChaineAvant(t, 5, "de"), t + 3);
    EXPECT_EQ(ChercheChaineAvant(t, 100, "ef"), t + 4);
    EXPECT_EQ(ChercheChaineAvant(t, 3, ""), t);
    EXPECT_STREQ(t, "abcdef");

    EXPECT_TRUE(ContientUnOctetDe("abc", "xyc"));
    EXPECT_FALSE(ContientUnOctetDe("abc", "xyz"));
    EXPECT_FALSE(ContientUnOctetDe("", "xyz"));

    const std::string fin = MR("?!… fin");
    // The run is counted from the start of the range and stops at the first byte that isn't
    // punctuation; the ellipsis is a single byte in Mac Roman, hence 3.
    EXPECT_EQ(LongueurPonctuationFinale(fin.data(), fin.data() + fin.size()), 3);
    EXPECT_EQ(LongueurPonctuationFinale(fin.data(), fin.data() + 1), 1);

    const char* pointeur = nullptr;
    int32_t longueur = -1;
    const std::string reve = MR("rêve");
    EXPECT_EQ(ChercheV(reve.c_str(), pointeur, longueur), 2);
    EXPECT_STREQ(pointeur, "ve");
    EXPECT_EQ(longueur, 2);
    const char* sansV = "abc";
    // When there is no v, the result is 0, the pointer is at the start of the text and the length
    // covers all of it.
    EXPECT_EQ(ChercheV(sansV, pointeur, longueur), 0);
    EXPECT_EQ(pointeur, sansV);
    EXPECT_EQ(longueur, 3);
}

TEST(ChainesOctets, EgalitesEtSuffixes)
{
    EXPECT_TRUE(EstPrefixe("rap", "rapide", -1));
    EXPECT_FALSE(EstPrefixe("rapide", "rap", -1));
    EXPECT_TRUE(EstPrefixe("", "rapide", 0));
    EXPECT_TRUE(EgalMemoire("abc", 2, "abd", 2));
    EXPECT_FALSE(EgalMemoire("abc", 3, "abc", 2));
    // A null pointer equals an empty text even when it comes with a nonzero length.
    EXPECT_TRUE(EgalMemoireOuVides(nullptr, 5, "", 0));
    EXPECT_FALSE(EgalMemoireOuVides(nullptr, 0, "a", 1));
    EXPECT_TRUE(EgalC("a", "a"));
    EXPECT_FALSE(EgalC("a", "b"));
    EXPECT_TRUE(EgalC(nullptr, nullptr));
    EXPECT_FALSE(EgalC("a", nullptr));

    EXPECT_TRUE(ChaineCTerminePar("rapidement", -1, "ment", -1));
    EXPECT_TRUE(ChaineCTerminePar("rapidement", -1, "", 0));
    EXPECT_FALSE(ChaineCTerminePar("ment", -1, "ement", -1));

    const std::string parle = MR("parlé");
    // With the flag set, '#' matches a consonant and '&' a vowel, accented capitals included. "#é"
    // accepts the l of "parlé", while "&é" refuses it. Each sign needs a letter of its own, so
    // "#a" can't match "a".
    EXPECT_TRUE(TermineParMotif(parle.c_str(), -1, MR("#é").c_str(), -1, true));
    EXPECT_FALSE(TermineParMotif(parle.c_str(), -1, MR("#é").c_str(), -1, false));
    EXPECT_FALSE(TermineParMotif(parle.c_str(), -1, MR("&é").c_str(), -1, true));
    EXPECT_TRUE(TermineParMotif("chanta", -1, "#&", 2, true));
    EXPECT_TRUE(TermineParMotif(MR("CHANTÉ").c_str(), -1, "#&", -1, true));
    EXPECT_FALSE(TermineParMotif("a", -1, "#a", -1, true));

    // No count is passed: the empty entry ends the list, so it must come last and can't itself be
    // found. With false, the first entry that ends the word wins, here "ment" before the longer
    // "ement"; with true, the whole word must be equal.
    const char* const liste[] = {"ment", "ement", ""};
    EXPECT_EQ(ChercheDansListe(liste, "rapidement", false), 0);
    EXPECT_EQ(ChercheDansListe(liste, "rapidement", true), -1);
    EXPECT_EQ(ChercheDansListe(liste, "ement", true), 1);
    EXPECT_EQ(ChercheDansListe(liste, "", false), -1);
    EXPECT_EQ(ChercheDansListe(liste, nullptr, false), -1);

    EXPECT_TRUE(ContientChamp("nom", 3, "id,nom,prenom", -1, ','));
    EXPECT_FALSE(ContientChamp("no", 2, "id,nom,prenom", -1, ','));
    // The length 2 limits the list to "id", which is still a complete field since the range ends
    // there.
    EXPECT_TRUE(ContientChamp("id", -1, "id,nom,prenom", 2, ','));
    EXPECT_TRUE(ContientChamp("", 0, "a,,b", -1, ','));

    EXPECT_TRUE(EgalSansZerosFinaux("1.500", "1.5"));
    EXPECT_FALSE(EgalSansZerosFinaux("1.05", "1.5"));
    // Zeros are removed from the end whether or not there is a decimal point, so "1000" keeps one
    // digit and "000" keeps none.
    EXPECT_EQ(LongueurSansZerosFinaux("1000"), 1);
    EXPECT_EQ(LongueurSansZerosFinaux("000"), 0);

    // The marker may sit in different fields on the two sides, but texts without any marker are
    // refused even when they are identical, as "ab" and "ab" show.
    EXPECT_TRUE(ChampsEgauxAuMarquePres("ab*;cd", -1, "ab;cd*", -1, '*', ';'));
    EXPECT_TRUE(ChampsEgauxAuMarquePres("ab*", -1, "ab*", -1, '*', ';'));
    EXPECT_FALSE(ChampsEgauxAuMarquePres("ab", -1, "ab", -1, '*', ';'));
    EXPECT_FALSE(ChampsEgauxAuMarquePres("ab*;cd*", -1, "ab*", -1, '*', ';'));
    EXPECT_FALSE(ChampsEgauxAuMarquePres("abx", -1, "ab", -1, '*', ';'));
}

TEST(ChainesOctets, CopiesEtMorceaux)
{
    const std::string source(300, 'z');
    char tampon[200];
    std::memset(tampon, 'a', sizeof tampon);
    // The size given includes the terminator: 199 bytes are copied and the last cell receives the
    // zero.
    CopieBornee(tampon, source.c_str(), 200);
    EXPECT_EQ(std::string(tampon, 199), source.substr(0, 199));
    EXPECT_EQ(tampon[199], '\0');
    CopieBornee(tampon, "court", 200);
    EXPECT_STREQ(tampon, "court");

    char decode[32];
    int32_t longueur = 0;
    // The escapes for tab, CR and backslash are decoded, while \n stays as two characters. The
    // length returned is that of the source, 12, although the decoded text has 9 bytes.
    DecodeEchappements(decode, "a\\tb\\rc\\\\d\\n", longueur);
    EXPECT_STREQ(decode, "a\tb\rc\\d\\n");
    EXPECT_EQ(longueur, 12);

    Tas tas(100, 100);
    char* morceaux[8];
    ASSERT_EQ(DecoupeEnMorceaux(" a , b ,c , d ", ",", morceaux, 8, true, tas), 4);
    EXPECT_STREQ(morceaux[0], "a");
    EXPECT_STREQ(morceaux[1], "b");
    EXPECT_STREQ(morceaux[2], "c");
    EXPECT_STREQ(morceaux[3], " d ");  // the last piece keeps its blanks
    // With at most 3 pieces, the last one takes the rest of the text, separators included.
    ASSERT_EQ(DecoupeEnMorceaux("a,b,c,d", ",", morceaux, 3, false, tas), 3);
    EXPECT_STREQ(morceaux[2], "c,d");
    // A separator of several bytes: the next piece starts one byte after it.
    ASSERT_EQ(DecoupeEnMorceaux("a::b", "::", morceaux, 8, false, tas), 2);
    EXPECT_STREQ(morceaux[0], "a");
    EXPECT_STREQ(morceaux[1], ":b");
    EXPECT_EQ(DecoupeEnMorceaux("", ",", morceaux, 8, false, tas), 0);
    EXPECT_EQ(DecoupeEnMorceaux(nullptr, ",", morceaux, 8, false, tas), 0);
    ASSERT_EQ(DecoupeEnMorceaux("a,", ",", morceaux, 8, false, tas), 2);
    EXPECT_STREQ(morceaux[1], "");

    char champ[32];
    // Leading blanks and punctuation are skipped, then the copy runs up to the given stop byte, or
    // to the end when there is none; punctuation after the word is kept, as in "mot)".
    DonneChampApresPonctuation("  -- titre: suite", ':', champ, longueur);
    EXPECT_STREQ(champ, "titre");
    EXPECT_EQ(longueur, 5);
    DonneChampApresPonctuation("(mot)", ':', champ, longueur);
    EXPECT_STREQ(champ, "mot)");
}

TEST(ChainesOctets, ComposeAvecParentheses)
{
    // When b extends a, only the added ending goes in the brackets, without a space: "chev" and
    // "cheval" give "chev(al)". Otherwise b is written whole after a space. An empty or identical
    // b adds nothing, and the function returns false.
    struct Cas {
        const char* a;
        const char* b;
        const char* attendu;
        bool parentheses;
    } cas[] = {
        {"chev", "cheval", "chev(al)", true},    {"cheval", "jument", "cheval (jument)", true},
        {"cheval", "", "cheval", false},         {"cheval", "cheval", "cheval", false},
        {"cheval", "che", "cheval (che)", true},
    };
    for (const Cas& c : cas) {
        char d[64];
        int32_t longueur = -1;
        EXPECT_EQ(ComposeAvecParentheses(c.a, -1, c.b, -1, d, longueur), c.parentheses) << c.a << c.b;
        EXPECT_EQ(std::string(d, longueur), c.attendu);
    }
}

TEST(ChainesOctets, SepareDerniersGroupes)
{
    // Groups are three digits counted from the right. "12500" splits into 12 and 500, and 500
    // loses its final zeros to give "5"; a group made only of zeros gives null. A short number is
    // padded on the left, so "42" becomes "042" with nothing left over.
    struct Cas {
        const char* texte;
        int32_t n;
        const char* nouveau;
        const char* reste;
    } cas[] = {
        {"12500", 1, "5", "12"},       {"1000", 1, nullptr, "1"},    {"42", 1, "042", ""},
        {"1234567", 2, "234567", "1"}, {"7000000", 2, nullptr, "7"}, {"", 1, nullptr, ""},
    };
    for (const Cas& c : cas) {
        char texte[32];
        // The function shortens the text in place, so it needs a writable copy of the literal.
        std::strcpy(texte, c.texte);
        const std::unique_ptr<char[]> nouveau = SepareDerniersGroupes(texte, c.n);
        if (c.nouveau == nullptr)
            EXPECT_EQ(nouveau, nullptr) << c.texte;
        else
            EXPECT_STREQ(nouveau.get(), c.nouveau) << c.texte;
        EXPECT_STREQ(texte, c.reste) << c.texte;
    }
}

TEST(ChainesOctets, Segments)
{
    std::vector<std::pair<int32_t, int32_t>> segments;
    // Each pair is a start and an exclusive end. The period stays with "M." (0 to 2), but the
    // comma after "Dupont" is left out (3 to 9).
    DonneSegments("M. Dupont, 12 rue", segments);
    EXPECT_EQ(segments, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {3, 9}, {11, 13}, {14, 17}}));

    std::set<SegmentMots> entrees;
    // Enters each run of consecutive words with the indexes of its first and last word, both
    // inclusive: three words give 3 + 2 + 1 = 6 entries.
    AjouteSousSegments("le chat noir", entrees);
    EXPECT_EQ(entrees, (std::set<SegmentMots>{{"le", 0, 0},
                                              {"le chat", 0, 1},
                                              {"le chat noir", 0, 2},
                                              {"chat", 1, 1},
                                              {"chat noir", 1, 2},
                                              {"noir", 2, 2}}));
    // Ordered by premier, then dernier, then text.
    EXPECT_EQ(entrees.begin()->texte, "le");
    EXPECT_EQ(entrees.rbegin()->texte, "noir");

    std::set<SegmentMots> combinees;
    // Joins two entries when the second starts after the first ends, which also allows gaps: "le"
    // and "noir" give "le noir" from 0 to 2. "le chat noir" arises from two different pairs, and
    // the set keeps it once. It shares both indexes with "le noir", so the text has to be part of
    // the ordering.
    CombineSousSegments(entrees, combinees);
    EXPECT_EQ(combinees, (std::set<SegmentMots>{
                             {"le chat", 0, 1}, {"le noir", 0, 2}, {"le chat noir", 0, 2}, {"chat noir", 1, 2}}));
}
