/*
 * Checks the byte-oriented text formatters by comparing whole output strings. Small wrappers turn
 * the C-style calls, which fill a caller's buffer or return a new array, into std::string values
 * that the assertions can compare. Expected texts marked _mr are Mac Roman, so an accented letter,
 * a guillemet or a no-break space counts as one byte. The remaining cases call the functions
 * directly, with buffers small enough to show what happens when the result doesn't fit.
 */
#include "base/bytes/FormatageTextes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"

namespace {

// An argument of -1 stands for an absent value, which is why the last two default to it.
std::string Temps(int sorte, std::int64_t a, std::int64_t b, std::int64_t c = -1, std::int64_t d = -1,
                  bool insecable = false)
{
    const std::int64_t valeurs[4] = {a, b, c, d};
    char sortie[64];
    FormateTemps(sortie, sizeof sortie, sorte, valeurs, insecable);
    return sortie;
}

std::string Liste(int sorte, const std::string& source)
{
    char sortie[128];
    // The length goes in as the number of source bytes and comes back as the number of bytes
    // written, terminator excluded.
    std::int32_t longueur = static_cast<std::int32_t>(source.size());
    FormateListe(sorte, source.data(), sortie, sizeof sortie, longueur);
    EXPECT_EQ(static_cast<std::size_t>(longueur), std::strlen(sortie));
    return sortie;
}

std::string Compose(const char* entier, const char* decimales, char groupes, char decimal, const char* suffixe,
                    bool zero, bool grouperDecimales)
{
    // The array returned by ComposeChaine belongs to the caller, so the array form of unique_ptr
    // releases it with delete[].
    std::unique_ptr<char[]> texte(ComposeChaine(entier, decimales, groupes, decimal, suffixe, zero, grouperDecimales));
    return texte.get();
}

}  // namespace

TEST(FormatageTextes, Temps)
{
    EXPECT_EQ(Temps(kTempsDuree, 3, 0), "3 min");
    EXPECT_EQ(Temps(kTempsDuree, 0, 20), "0 min 20 s");
    // A zero first value is printed while a negative one drops its part: 0 and 20 give "0 min 20
    // s", -1 and 20 give "20 s".
    EXPECT_EQ(Temps(kTempsDuree, -1, 20), "20 s");
    EXPECT_EQ(Temps(kTempsHeure, 14, 30, -1, -1), "14 h 30");
    EXPECT_EQ(Temps(kTempsHeure, 14, 30, 5, -1), "14 h 30 min 5 s");
    // The fourth value moves the hour between half-days: 1 turns 2 into 2 + 12 = 14, and 0 turns
    // 14 into 14 - 12 = 2. With -1 the hour stays as given.
    EXPECT_EQ(Temps(kTempsHeure, 2, 0, 0, 1), "14 h");
    EXPECT_EQ(Temps(kTempsHeure, 14, 0, 0, 0), "2 h");
    EXPECT_EQ(Temps(kTempsHeure, 14, 30, -1, -1, true), "14\u00A0h\u00A030"_mr);
    EXPECT_EQ(Temps(kTempsAngle, 45, 30, 0), "45° 30'"_mr);
    EXPECT_EQ(Temps(kTempsAngle, 45, 30, 12), "45° 30' 12\""_mr);
    EXPECT_EQ(Temps(99, 1, 2), "");
}

TEST(FormatageTextes, TempsBorneParLaCapacite)
{
    const std::int64_t valeurs[4] = {14, 30, 5, -1};
    char sortie[6];
    FormateTemps(sortie, sizeof sortie, kTempsHeure, valeurs, false);
    // Six bytes hold five characters and the terminator, so the cut falls just after the space.
    EXPECT_STREQ(sortie, "14 h ");
}

TEST(FormatageTextes, Groupes)
{
    char chiffres[16] = "1234567";
    EXPECT_TRUE(GroupeChiffresDepuisFin(chiffres, sizeof chiffres, ' '));
    EXPECT_STREQ(chiffres, "1 234 567");
    std::strcpy(chiffres, "1415926");
    EXPECT_TRUE(GroupeChiffresDepuisDebut(chiffres, sizeof chiffres, ' '));
    EXPECT_STREQ(chiffres, "141 592 6");
    std::strcpy(chiffres, "123456");
    EXPECT_TRUE(GroupeChiffresDepuisDebut(chiffres, sizeof chiffres, ' '));
    EXPECT_STREQ(chiffres, "123 456");
    std::strcpy(chiffres, "123");
    EXPECT_TRUE(GroupeChiffresDepuisFin(chiffres, sizeof chiffres, ' '));
    EXPECT_STREQ(chiffres, "123");
    char serre[8] = "1234567";
    // Seven digits, two separators and a terminator need 10 bytes. With only 8 the call fails and
    // leaves the digits as they were.
    EXPECT_FALSE(GroupeChiffresDepuisFin(serre, sizeof serre, ' '));
    EXPECT_STREQ(serre, "1234567");
}

TEST(FormatageTextes, ComposeChaine)
{
    EXPECT_EQ(Compose("1234567", "89", ' ', ',', nullptr, false, false), "1 234 567,89");
    EXPECT_EQ(Compose("", "5", ' ', ',', nullptr, true, false), "0,5");
    EXPECT_EQ(Compose("", "5", ' ', ',', nullptr, false, false), ",5");
    EXPECT_EQ(Compose("3", "1415926", ' ', ',', nullptr, false, true), "3,141 592 6");
    // Asking for grouped decimals has no effect when the group separator is '.'; the case above,
    // with a space, does group them.
    EXPECT_EQ(Compose("3", "1415926", '.', ',', nullptr, false, true), "3,1415926");
    EXPECT_EQ(Compose("1234", nullptr, 0, ',', " €"_mr, false, false), "1234 €"_mr);
}

TEST(FormatageTextes, EntiersEnTexte)
{
    char sortie[40];
    EXPECT_TRUE(EntierVersTexte(10, sortie, sizeof sortie, 2));
    EXPECT_STREQ(sortie, "1010");
    EXPECT_TRUE(EntierVersTexte(0, sortie, sizeof sortie, 8));
    EXPECT_STREQ(sortie, "0");
    EXPECT_TRUE(EntierVersTexte(2147483647, sortie, sizeof sortie, 2));
    EXPECT_EQ(std::strlen(sortie), 31u);
    EXPECT_FALSE(EntierVersTexte(-1, sortie, sizeof sortie, 10));
    EXPECT_STREQ(sortie, "");
    EXPECT_FALSE(EntierVersTexte(5, sortie, sizeof sortie, 16));
    // "1000" needs 5 bytes with its terminator, so a capacity of 4 fails and yields an empty
    // string, not a truncated number.
    EXPECT_FALSE(EntierVersTexte(1000, sortie, 4, 10));
    EXPECT_STREQ(sortie, "");
    // The minimum is written as a subtraction because 9223372036854775808 doesn't fit in a long
    // long literal.
    EXPECT_STREQ(EcrisEntier64(sortie, sizeof sortie, -9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(FormatageTextes, Listes)
{
    EXPECT_EQ(Liste(kFormatListeGuillemets, "chat@chien÷loup"_mr), "«chat», «chien» ou «loup»"_mr);
    // A doubled '@' is a literal '@' inside one item, not a separator.
    EXPECT_EQ(Liste(kFormatListeGras, "a@@b"), "\vGa@b\vg");
    EXPECT_EQ(Liste(kFormatListeGras, "a@b÷c"_mr), "\vGa\vg, \vGb\vg ou \vGc\vg");
    EXPECT_EQ(Liste(kFormatListeItalique, "a÷b"_mr), "\vIa\vi ou \vIb\vi");
    EXPECT_EQ(Liste(kFormatListeNiveaux, "chat@élan"_mr), "\v1Chat.\v1Élan."_mr);
    EXPECT_EQ(Liste(kFormatListeCodes, "a@b"), "a\vb");
    EXPECT_EQ(Liste(0, ";\xC4lift"), "[UK] lift");
    // The literals are split because a hexadecimal escape would otherwise swallow the following
    // 'b' or 'c' as another digit.
    EXPECT_EQ(Liste(0,
                    "a@;\xC6"
                    "b@;\xC3"
                    "c@;xd"),
              "a, [USA] b, [Canada] c, d");
    EXPECT_EQ(Liste(kFormatListeNiveaux, ";\xC4lift"), "\v1[UK] Lift.");
    EXPECT_EQ(Liste(kFormatListeGuillemets, ""), "");
}

TEST(FormatageTextes, ListeBorneeEtSourceComptee)
{
    char sortie[8];
    std::int32_t longueur = 11;
    // "\vGchat" takes 6 bytes; two more for "\vg" plus the terminator would need 9, and the buffer
    // has 8.
    FormateListe(kFormatListeGras, "chat@chien", sortie, sizeof sortie, longueur);
    // Cut to fit, without a markup code left open at the end.
    EXPECT_EQ(longueur, 6);
    EXPECT_STREQ(sortie, "\vGchat");
    // Only the counted bytes are read.
    char grand[32];
    longueur = 3;
    FormateListe(0, "a@bXYZ", grand, sizeof grand, longueur);
    EXPECT_STREQ(grand, "a, b");
    EXPECT_EQ(longueur, 4);
}

TEST(FormatageTextes, PositionSeparateurListe)
{
    // '@' wins over an earlier '÷': here they stand at 4 and 2, and 4 is returned. '÷' counts only
    // when there is no '@', and the second argument comes back when neither is found.
    EXPECT_EQ(PositionSeparateurListe("ab÷c@d"_mr, -1), 4);
    EXPECT_EQ(PositionSeparateurListe("ab÷c"_mr, -1), 2);
    EXPECT_EQ(PositionSeparateurListe("abc", 7), 7);
}
