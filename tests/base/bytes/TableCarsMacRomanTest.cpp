/*
 * Checks the 256-entry Mac Roman character table and the helpers for case, comparison, separators,
 * scanning and clean-up of byte strings. The table is first compared byte by byte with classes
 * rebuilt from character lists, then its case, fold, role and diacritic fields are checked.
 * Accented literals go through C or MR, because the table is indexed by Mac Roman byte and not by
 * UTF-8. Where a Unicode version of a helper exists, it is tested next to the byte version, and
 * the two do not agree on every character.
 */
#include "base/bytes/SeparateursMots.h"
#include "base/bytes/TableCarsMacRoman.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::C;
using test_mac_roman::MR;

namespace {

// Unsigned, to match the table fields: where char is signed, é would be negative and never equal
// its table value.
unsigned char U(const char* utf8)
{
    return static_cast<unsigned char>(C(utf8));
}

const InfoCarMacRoman& Info(const char* utf8)
{
    return InfoCar(C(utf8));
}

// The class of every byte, written from the character lists of the classes.
unsigned char ClasseAttendue(unsigned char c)
{
    // MR gives one byte per character, so searching these lists for a single byte is exact.
    const std::string minConsonnes = "bcdfghjklmnpqrstvwxz" + MR("çñ");
    const std::string minVoyelles = "aeiouy" + MR("áàâäãåéèêëíìîïóòôöõúùûüæœÿ");
    const std::string majConsonnes = "BCDFGHJKLMNPQRSTVWXZ" + MR("ÇÑ");
    const std::string majVoyelles = "AEIOUY" + MR("ÄÅÉÖÜÆÀÃÕŒŸÂÊÁËÈÍÎÏÌÓÔÒÚÛÙ");
    const std::string ponctuation = "\"'(),:{}" + MR("–—“”‘’");
    const std::string finPhrase = "!.;?" + MR("…");
    const std::string blancs = std::string("\x05\t\n\x0B\x0C\r\x11 ") + MR("\u00A0");
    const auto dans = [c](const std::string& s) { return s.find(static_cast<char>(c)) != std::string::npos; };
    if (c == 0) return kClasseControle;
    if (dans(minConsonnes)) return kClasseMinConsonne;
    if (dans(minVoyelles)) return kClasseMinVoyelle;
    if (dans(majConsonnes)) return kClasseMajConsonne;
    if (dans(majVoyelles)) return kClasseMajVoyelle;
    if (c >= '0' && c <= '9') return kClasseChiffre;
    if (dans(ponctuation)) return kClassePonctuation;
    if (dans(finPhrase)) return kClasseFinPhrase;
    if (dans(blancs)) return kClasseBlanc;
    // Must come after the blanks: tab, carriage return and 0x11 are also below 0x20 and would
    // otherwise be taken for controls.
    if (c < 0x20 || c == 0x7F) return kClasseControle;
    // What no list claims is a symbol, such as @, ß or «.
    return kClasseSymbole;
}

}  // namespace

TEST(TableCarsMacRoman, ClassesSuiventLesListes)
{
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(kTableCarsMacRoman[i].classe, ClasseAttendue(static_cast<unsigned char>(i))) << "byte " << i;
    // A few symbols that look like letters.
    for (const char* s : {"ß", "µ", "ª", "º", "Ø", "ø", "«", "»", "@"}) EXPECT_EQ(Info(s).classe, kClasseSymbole) << s;
}

TEST(TableCarsMacRoman, AutreCasseEtPlie)
{
    for (int i = 0; i < 256; ++i) {
        const InfoCarMacRoman& e = kTableCarsMacRoman[i];
        // Relies on the order of the class constants: the four letter classes come first, small
        // letters before capitals. Reordering them breaks this test and the range comparisons
        // below.
        if (e.classe <= kClasseMajVoyelle) {
            // Letters pair with a letter of the other case, and back.
            const InfoCarMacRoman& autre = kTableCarsMacRoman[e.autreCasse];
            EXPECT_NE(e.autreCasse, i);
            EXPECT_EQ(autre.autreCasse, i);
            // A small letter must pair with a capital, and a capital with a small letter.
            EXPECT_EQ(e.classe <= kClasseMinVoyelle, autre.classe >= kClasseMajConsonne) << i;
            // Both cases share one folded value, so folded comparison ignores case.
            EXPECT_EQ(e.plie, autre.plie) << i;
        } else if (e.classe >= kClasseBlanc) {
            // These classes fold to a plain space, which makes a tab and a space compare equal.
            EXPECT_EQ(e.autreCasse, 0x20) << i;
            EXPECT_EQ(e.plie, 0x20) << i;
        } else if (i != 0xB8 && i != 0xB9) {
            // 0xB8 and 0xB9 are left out because ∏ and π are symbols by class and yet pair like
            // letters, as checked below.
            EXPECT_EQ(e.autreCasse, i);
            EXPECT_EQ(e.plie, i);
        }
    }
    EXPECT_EQ(Info("É").autreCasse, U("é"));
    EXPECT_EQ(Info("Ÿ").autreCasse, U("ÿ"));
    EXPECT_EQ(Info("é").plie, 'e');
    EXPECT_EQ(Info("Ç").plie, 'c');
    EXPECT_EQ(Info("Õ").plie, 'o');
    EXPECT_EQ(Info("Q").plie, 'q');
    // A ligature folds to its small form, not to its first letter; EgalPliesOuLigature covers that
    // match.
    EXPECT_EQ(Info("Æ").plie, U("æ"));
    EXPECT_EQ(Info("æ").plie, U("æ"));
    EXPECT_EQ(Info("Œ").plie, U("œ"));
    EXPECT_EQ(Info("∏").autreCasse, U("π"));
    EXPECT_EQ(Info("π").autreCasse, U("∏"));
    EXPECT_EQ(Info("∏").plie, U("π"));
    EXPECT_EQ(Info("π").plie, U("π"));
}

TEST(TableCarsMacRoman, RolesEtDiacritiques)
{
    // The role does not depend on the class: ( is punctuation and « is a symbol, yet both open.
    for (const char* s : {"(", "[", "{", "«", "“", "‘"}) EXPECT_EQ(Info(s).role, kRoleOuvrant) << s;
    for (const char* s : {")", "]", "}", "»", "”", "’"}) EXPECT_EQ(Info(s).role, kRoleFermant) << s;
    // Straight quotes look the same at both ends, so they get a role of their own.
    for (const char* s : {"\"", "'"}) EXPECT_EQ(Info(s).role, kRoleNeutre) << s;
    EXPECT_EQ(Info("a").role, kRoleAucun);
    // Grave, circumflex and ring accents share the value of the acute; this field cannot tell é
    // from è.
    for (const char* s : {"á", "à", "â", "å", "É", "È", "Ê", "í", "Î", "ó", "Ô", "ú", "Û", "Ù"})
        EXPECT_EQ(Info(s).diacritique, kDiacritiqueAigu) << s;
    for (const char* s : {"ä", "Ë", "ï", "Ö", "ü", "ÿ", "Ÿ"}) EXPECT_EQ(Info(s).diacritique, kDiacritiqueTrema) << s;
    for (const char* s : {"ç", "Ç"}) EXPECT_EQ(Info(s).diacritique, kDiacritiqueCedille) << s;
    for (const char* s : {"ã", "Ñ", "õ", "Ã"}) EXPECT_EQ(Info(s).diacritique, kDiacritiqueTilde) << s;
    for (const char* s : {"Æ", "æ", "Œ", "œ", "e"}) EXPECT_EQ(Info(s).diacritique, kDiacritiqueAucun) << s;
}

TEST(TableCarsMacRoman, MinusculeEtCasse)
{
    // Starts at -1 so that a missing write would show. The values are 1 for a capital, 2 for a
    // small letter and 0 for anything else.
    int casse = -1;
    EXPECT_EQ(DonneMinusculeEtCasse(C("É"), &casse), C("é"));
    EXPECT_EQ(casse, 1);
    EXPECT_EQ(DonneMinusculeEtCasse(C("ß"), &casse), C("ß"));
    EXPECT_EQ(casse, 0);
    EXPECT_EQ(DonneMinusculeEtCasse(C("Ÿ"), &casse), C("ÿ"));
    EXPECT_EQ(casse, 1);
    EXPECT_EQ(DonneMinusculeEtCasse('x', &casse), 'x');
    EXPECT_EQ(casse, 2);
    // The case pointer may be omitted.
    EXPECT_EQ(DonneMinusculeEtCasse(' '), ' ');
}

TEST(TableCarsMacRoman, MinusculeEtCasseUni)
{
    // ß gives 2 here but 0 in the byte version, where its class is symbol.
    struct Cas {
        char16_t c;
        char16_t attendu;
        int casse;
    } cas[] = {
        {u'\u00C9', u'\u00E9', 1}, {u'A', u'a', 1}, {u'\u0152', u'\u0153', 1}, {u'\u00E9', u'\u00E9', 2},
        {u'\u00DF', u'\u00DF', 2}, {u'1', u'1', 0}, {u' ', u' ', 0},           {u'\u2019', u'\u2019', 0},
    };
    for (const Cas& c : cas) {
        int casse = -1;
        EXPECT_EQ(DonneMinusculeEtCasseUni(c.c, &casse), c.attendu) << int(c.c);
        EXPECT_EQ(casse, c.casse) << int(c.c);
    }
    EXPECT_EQ(DonneMinusculeEtCasseUni(u'B'), u'b');
}

TEST(TableCarsMacRoman, ComparaisonsPliees)
{
    // The sign is the reverse of strcmp: 1 means that the first byte sorts earlier. Both sides are
    // folded first, so é and E meet as e.
    EXPECT_EQ(ComparePlies(C("é"), 'E'), 0);
    EXPECT_EQ(ComparePlies('a', 'b'), 1);
    EXPECT_EQ(ComparePlies('b', 'a'), -1);
    EXPECT_EQ(ComparePlies('a', C("é")), 1);
    EXPECT_EQ(ComparePlies('a', C("à")), 0);
    // Signed comparison: the upper half orders before ASCII.
    EXPECT_EQ(ComparePlies(C("æ"), 'a'), 1);

    EXPECT_TRUE(EgalCars('A', 'a', false));
    // The last argument makes case significant.
    EXPECT_FALSE(EgalCars('A', 'a', true));
    EXPECT_TRUE(EgalCars(C("É"), C("é"), false));
    // Accents still count when case is ignored, unlike in the folded comparison.
    EXPECT_FALSE(EgalCars(C("é"), 'e', false));
    EXPECT_TRUE(EgalCars('\t', ' ', false));

    const char ae = C("æ"), AE = C("Æ"), a = 'a', oe = C("œ"), o = 'o', e = C("é"), E = 'E';
    // A ligature matches its first letter, æ with a and œ with o; other pairs match when their
    // folded values are equal.
    EXPECT_TRUE(EgalPliesOuLigature(&ae, &a));
    EXPECT_TRUE(EgalPliesOuLigature(&AE, &a));
    EXPECT_TRUE(EgalPliesOuLigature(&oe, &o));
    EXPECT_TRUE(EgalPliesOuLigature(&e, &E));
    EXPECT_FALSE(EgalPliesOuLigature(&ae, &o));
}

TEST(TableCarsMacRoman, FamillesEtVoyelles)
{
    for (const char* s : {"a", "A", "á", "à", "â", "ä", "ã", "å", "Â", "Å"}) EXPECT_TRUE(EstFamilleA(C(s))) << s;
    for (const char* s : {"e", "æ", "b"}) EXPECT_FALSE(EstFamilleA(C(s))) << s;
    for (const char* s : {"e", "E", "é", "è", "ê", "ë", "É", "Ë"}) EXPECT_TRUE(EstFamilleE(C(s))) << s;
    EXPECT_FALSE(EstFamilleE('a'));

    for (const char* s : {"a", "E", "i", "O", "u", "y", "Y", "œ", "æ"}) EXPECT_TRUE(EstVoyelleSimple(C(s))) << s;
    // Accented vowels and capital ligatures are refused, while small œ and æ are accepted. In the
    // loop below they are 0xCF and 0xBE.
    for (const char* s : {"é", "Œ", "Æ", "b", "ÿ", "1"}) EXPECT_FALSE(EstVoyelleSimple(C(s))) << s;
    // Every byte of the upper half is looked up safely.
    for (int i = 0x80; i < 0x100; ++i) EXPECT_EQ(EstVoyelleSimple(static_cast<char>(i)), i == 0xCF || i == 0xBE) << i;
    // Same as the simple vowels without y and Y; the small ligature stays.
    EXPECT_TRUE(EstVoyelleSimpleSansY('a'));
    EXPECT_FALSE(EstVoyelleSimpleSansY('y'));
    EXPECT_FALSE(EstVoyelleSimpleSansY('Y'));
    EXPECT_TRUE(EstVoyelleSimpleSansY(C("œ")));

    for (char c : std::string("cdjlmnstCDJLMNST")) EXPECT_TRUE(EstConsonneElidable(c)) << c;
    for (char c : std::string("abqQz")) EXPECT_FALSE(EstConsonneElidable(c)) << c;
    EXPECT_TRUE(EstLigatureMacRoman(C("œ")));
    EXPECT_TRUE(EstLigatureMacRoman(C("Æ")));
    EXPECT_FALSE(EstLigatureMacRoman('o'));
}

TEST(TableCarsMacRoman, Separateurs)
{
    const std::string separateurs = std::string("\t !\"(),.:;?[]{}\x05") + MR("«»…“”‚„\u00A0");
    // Bytes that separate words in addition to the list above, so the word test accepts a
    // superset.
    const std::string motSep = std::string("\n\r&'+-<=>/`") + MR("´–—‘’");
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        const bool sep = i != 0 && separateurs.find(c) != std::string::npos;
        EXPECT_EQ(EstSeparateurMacRoman(c), sep) << i;
        EXPECT_EQ(EstSeparateurMotMacRoman(c), sep || (i != 0 && motSep.find(c) != std::string::npos)) << i;
    }
    // Not the opposite of the word separator test: hyphen and apostrophe pass both, and 0x11
    // passes neither.
    EXPECT_FALSE(EstCarDeMot('\r'));
    EXPECT_FALSE(EstCarDeMot('\x11'));
    EXPECT_FALSE(EstCarDeMot(' '));
    EXPECT_TRUE(EstCarDeMot('-'));
    EXPECT_TRUE(EstCarDeMot('\''));
    EXPECT_TRUE(EstCarDeMot('a'));

    for (char16_t c : std::u16string(u"\t !\"(),.:;?[]{}\u00AB\u00BB\u201A\u201C\u201D\u201E\u2026\u00A0")) {
        EXPECT_TRUE(EstSeparateurUni(c)) << int(c);
        EXPECT_TRUE(EstSeparateurUniEtendu(c)) << int(c);
    }
    // µ (U+00B5) is in this list but not in the Mac Roman one, so the two versions differ on it.
    for (char16_t c : std::u16string(u"\n\r&'+-/<=>`\u00B4\u2013\u2014\u2018\u2019\u00B5")) {
        EXPECT_FALSE(EstSeparateurUni(c)) << int(c);
        EXPECT_TRUE(EstSeparateurUniEtendu(c)) << int(c);
    }
    EXPECT_FALSE(EstSeparateurUniEtendu(u'a'));
    EXPECT_FALSE(EstSeparateurUniEtendu(u'\u00E9'));
}

TEST(TableCarsMacRoman, ParcoursDeClasses)
{
    // One byte per character: capitals at 0 to 2, digits at 3 to 6, then x.
    const std::string t = MR("ÉTÉ2024x");
    EXPECT_EQ(LongueurMajusculesInitiales(t.data(), t.data() + t.size()), 3);
    EXPECT_EQ(LongueurMajusculesInitiales(t.data(), t.data() + 2), 2);
    EXPECT_EQ(LongueurChiffresInitiaux(t.data() + 3, t.data() + t.size()), 4);
    EXPECT_EQ(LongueurChiffresInitiaux(t.data(), t.data() + t.size()), 0);
    // A length of -1 means up to the terminator.
    EXPECT_EQ(CompteMajuscules(t.data(), -1), 3);
    EXPECT_EQ(CompteMajuscules(t.data(), 2), 2);
    EXPECT_EQ(CompteMajuscules(nullptr, -1), 0);

    // Both parts are required, letters first, and a hyphen may stand between them.
    struct Cas {
        const char* texte;
        bool attendu;
    } cas[] = {
        {"A4", true}, {"AB-12", true}, {"4A", false}, {"12", false}, {"AB", false}, {"", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstLettresPuisChiffres(c.texte, -1), c.attendu) << c.texte;

    EXPECT_TRUE(FinitParConsonne("chat", 4));
    EXPECT_TRUE(FinitParConsonne(MR("GARÇ").c_str(), 4));
    EXPECT_FALSE(FinitParConsonne("cha", 3));
    EXPECT_FALSE(FinitParConsonne("", 0));
    EXPECT_TRUE(ContientUneLettre("12a", -1));
    // The length of 2 stops before the a.
    EXPECT_FALSE(ContientUneLettre("12a", 2));
    EXPECT_FALSE(ContientUneLettre(nullptr, -1));

    // Empty text counts as one word, and blanks around a word are ignored. A blank or a control
    // byte inside it makes the answer false.
    EXPECT_TRUE(EstUnSeulMot(""));
    EXPECT_TRUE(EstUnSeulMot("  mot\t "));
    EXPECT_FALSE(EstUnSeulMot("deux mots"));
    EXPECT_FALSE(
        EstUnSeulMot("a\x01"
                     "b"));

    // Blanks match one for one whatever their kind, including the no-break space 0xCA, but an
    // extra one at the end is a difference. The length of 3 leaves out the X.
    EXPECT_TRUE(EgalAuxBlancsPres("a b", -1, "a\tb", -1));
    EXPECT_FALSE(EgalAuxBlancsPres("a b", -1, "a-b", -1));
    EXPECT_FALSE(EgalAuxBlancsPres("a b", -1, "a b ", -1));
    EXPECT_TRUE(EgalAuxBlancsPres("a bX", 3,
                                  "a\xCA"
                                  "b",
                                  -1));
}

TEST(TableCarsMacRoman, TransformationsEnPlace)
{
    char chiffres[16];
    EXPECT_EQ(GardeChiffres("tel: 01-23 45", -1, chiffres), 6);
    EXPECT_STREQ(chiffres, "012345");

    // The literal is split because d is a hexadecimal digit and would be read as part of the \xCA
    // escape.
    char blancs[] =
        "a\tb c\xCA"
        "d";
    RemplaceBlancs(blancs, '_');
    EXPECT_STREQ(blancs, "a_b_c_d");

    char condense[32];
    // A run of blanks becomes one space. The leading run is kept that way and the trailing one
    // disappears, leaving 4 bytes.
    EXPECT_EQ(CondenseBlancs(condense, "  a \t b  "), 4);
    EXPECT_STREQ(condense, " a b");
    EXPECT_EQ(CondenseBlancs(condense, ""), 0);
    EXPECT_STREQ(condense, "");

    std::string porte = MR("porte-clé.");
    ASSERT_EQ(porte.size(), 10u);
    int32_t longueur = 10;
    // The length is updated in place: the hyphen becomes a space, the final period goes, and 10
    // becomes 9.
    EnlevePonctuation(porte.data(), longueur);
    EXPECT_EQ(longueur, 9);
    // Read through c_str() because the string object still has size 10; the copy stops at the
    // terminator written by the call.
    EXPECT_EQ(std::string(porte.c_str()), MR("porte clé"));

    char mixte[] =
        "a,b; (c)\x01"
        "d 1";
    // With -1 the length is found from the terminator and the new one, 7, is written back. Comma,
    // semicolon, parentheses and control byte vanish without leaving a space.
    longueur = -1;
    EnlevePonctuation(mixte, longueur);
    EXPECT_STREQ(mixte, "ab cd 1");
    EXPECT_EQ(longueur, 7);
}
