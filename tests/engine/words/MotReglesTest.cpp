// The word queries and corrections of the grammar rules on fixture readings:
// unit prefixes and multiples, abbreviations, the parts of a number in
// figures and its rewriting, the possessor person, and the removal and
// superfluous marks against the mark of a replaced number.

#include <gtest/gtest.h>

#include <string>

#include "base/containers/Tas.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Exercises unit prefixes, numbers in figures and correction marks on readings built in memory,
// with no real dictionary behind them. The heap holds the readings, and the analyser double
// carries both the settings and the table of forms that a lookup may find. Lecture hands that
// double to the lexeme before it makes the reading, so a method under test reaches settings and
// lookups through its lexeme. A test therefore fills the table or changes a setting first, then
// calls the method and compares the answer.
class MotRegles : public ::testing::Test {
protected:
    // Value-initialised settings give each test the same starting point, so a test changes just
    // the one setting it is about.
    void SetUp() override { analex.reglages = _Reglages{}; }
    Mot* Lecture(LexieEssaiMot& lexie, const char* forme)
    {
        lexie.MetsAnalex(&analex);
        return NouveauMot(tas, lexie, forme);
    }
    Tas tas{65536, 65536};
    AnalexFormesEssai analex;
};

TEST_F(MotRegles, UnitPrefixRankByFirstLetter)
{
    LexieEssaiMot unite(&tas, 45, {T(1198)});
    // The rank follows the thousands: k is 1 (10^3), M is 2 (10^6), up to Y at 8. A prefix needs a
    // letter after it, so "k" alone gives 0, and small m is no prefix here, so "mm" gives 0 too.
    const struct {
        const char* forme;
        uint8_t rang;
    } cas[] = {{"km", 1}, {"Mm", 2}, {"Gm", 3}, {"Tm", 4}, {"Pm", 5}, {"Em", 6},
               {"Zm", 7}, {"Ym", 8}, {"m", 0},  {"mm", 0}, {"k", 0}};
    for (const auto& c : cas) EXPECT_EQ(Lecture(unite, c.forme)->DonnePrefixeUnite(), c.rang) << c.forme;
    // Without the unit trait no form has a prefix.
    LexieEssaiMot nom(&tas, 45);
    EXPECT_EQ(Lecture(nom, "km")->DonnePrefixeUnite(), 0);
}

TEST_F(MotRegles, MultipleOfAUnitAndAbbreviations)
{
    LexieEssaiMot unite(&tas, 45, {T(1198)});
    LexieTextesEssai metre(&tas, 45, {T(1198), T(337)});
    metre.textes[337] = "m, mtr";
    Mot* m = Lecture(metre, "mètre");
    Mot* km = Lecture(unite, "km");
    Mot* kmtr = Lecture(unite, "kmtr");
    Mot* abr = Lecture(unite, "mtr");
    Mot* simple = Lecture(unite, "m");
    // A value outside the ranks 0 to 8 shows that the call really writes its result.
    uint8_t rang = 9;
    EXPECT_TRUE(km->EstMultipleDe(simple, &rang));
    EXPECT_EQ(rang, 1);
    // The unprefixed form is an abbreviation that the other lists.
    EXPECT_TRUE(kmtr->EstMultipleDe(m, &rang));
    EXPECT_EQ(rang, 1);
    // A refusal still writes the rank: it falls from 1 back to 0, so a caller cannot read a stale
    // value.
    EXPECT_FALSE(abr->EstMultipleDe(km, &rang));
    EXPECT_EQ(rang, 0);
    EXPECT_FALSE(km->EstMultipleDe(nullptr, &rang));

    EXPECT_TRUE(m->AdmetAbreviation(abr));
    EXPECT_TRUE(m->AdmetAbreviation(simple));
    EXPECT_FALSE(m->AdmetAbreviation(km));
    EXPECT_FALSE(m->AdmetAbreviation(nullptr));
}

TEST_F(MotRegles, UnitWithAnotherPrefixComesFromTheLexicon)
{
    LexieEssaiMot unite(&tas, 45, {T(1198)});
    LexieEssaiMot nom(&tas, 45);
    Mot* km = Lecture(unite, "km");
    Mot* gm = Lecture(unite, "Gm");
    Mot* mNom = Lecture(nom, "m");
    Mot* m = Lecture(unite, "m");
    analex.formes["Gm"] = {gm};
    // The plain noun stands first on purpose: taking the first reading found would return it
    // instead of the one with the unit trait.
    analex.formes["m"] = {mNom, m};
    EXPECT_EQ(km->DonneUniteAvecPrefixe(3), gm);
    EXPECT_EQ(km->DonneUniteAvecPrefixe(0), m);
    // Rank 1 is the prefix the word already has. The table holds no "km", so the answer is the
    // word itself and not a looked-up reading.
    EXPECT_EQ(km->DonneUniteAvecPrefixe(1), km);
    // No reading of that form in the dictionary, or a rank out of range.
    EXPECT_EQ(km->DonneUniteAvecPrefixe(2), nullptr);
    EXPECT_EQ(km->DonneUniteAvecPrefixe(9), nullptr);
}

TEST_F(MotRegles, PartsOfANumberInFigures)
{
    LexieEssaiMot nombre(&tas, 71);
    Mot* decimal = Lecture(nombre, "12,50");
    decimal->MetsIndicateurs(Mot::kIndicateurNombreDecimal, true);
    EXPECT_EQ(decimal->DonneTexteEntier(), "12");
    EXPECT_EQ(decimal->DonneTexteDecimales(), "50");
    Mot* entier = Lecture(nombre, "1234");
    EXPECT_EQ(entier->DonneTexteEntier(), "1234");
    EXPECT_EQ(entier->DonneTexteDecimales(), "");
    LexieEssaiMot nom(&tas, 45);
    // The digits alone are not enough: a reading of category 45 has no number parts.
    EXPECT_EQ(Lecture(nom, "12")->DonneTexteEntier(), "");
}

TEST_F(MotRegles, NumberRewrittenWithTheSettingsSeparator)
{
    LexieEssaiMot nombre(&tas, 71);
    analex.reglages.espacements.espaceTriades = 1;
    Mot* m = Lecture(nombre, "12");
    ASSERT_TRUE(m->FixeValeurChiffres("1234567", "5"));
    EXPECT_STREQ(m->DonneForme(), "1 234 567,5");
    // The parts come back without the grouping blanks. No decimal indicator is set by hand here,
    // so the split into 1234567 and 5 rests on what FixeValeurChiffres left on the word.
    EXPECT_EQ(m->DonneTexteEntier(), "1234567");
    EXPECT_EQ(m->DonneTexteDecimales(), "5");
    // Bad values leave the word as it was.
    EXPECT_FALSE(m->FixeValeurChiffres("12a", ""));
    // Decimals cannot stand without an integer part.
    EXPECT_FALSE(m->FixeValeurChiffres("", "5"));
    EXPECT_STREQ(m->DonneForme(), "1 234 567,5");
    LexieEssaiMot nom(&tas, 45);
    EXPECT_FALSE(Lecture(nom, "dix")->FixeValeurChiffres("10", ""));
}

TEST_F(MotRegles, RemovalMarkIsNotTheReplacedMark)
{
    LexieEssaiMot nom(&tas, 45);
    Mot* remplace = Lecture(nom, "vingt");
    remplace->MarqueRemplace();
    EXPECT_FALSE(remplace->EstASupprimer());
    Mot* supprime = Lecture(nom, "le");
    EXPECT_FALSE(supprime->EstASupprimer());
    supprime->MarqueASupprimer();
    EXPECT_TRUE(supprime->EstASupprimer());
    EXPECT_TRUE(supprime->EstModifie());
    // The removal mark leaves bit 0x10000 off, as the superfluous mark below leaves the removal
    // answer false.
    EXPECT_FALSE(supprime->AIndicateurs(0x10000));
    Mot* superflu = Lecture(nom, "très");
    superflu->MarqueSuperflu();
    EXPECT_TRUE(superflu->AIndicateurs(0x20000));
    EXPECT_FALSE(superflu->EstASupprimer());
}

TEST_F(MotRegles, ConjugationOfAPlainWordAndPossessor)
{
    LexieEssaiMot nom(&tas, 45);
    Mot* m = Lecture(nom, "table");
    EXPECT_FALSE(m->PeutSeConjuguer(4, 1));
    EXPECT_EQ(m->DonnePersonnePossesseur(), 0);
}

}  // namespace
