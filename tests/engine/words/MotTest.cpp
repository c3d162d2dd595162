// Word readings: initialisation, weights, fixing and restoring, copies and
// doubles, flags and the state word, the plain defaults of the
// morphological operations.

#include "engine/words/Mot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/MotAnglais.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Shared setup for the suites below, which are aliases of it: the test names are grouped by topic,
// yet they run on the same fixture. GoogleTest builds a fresh object per test, so no word, lexie
// or heap content passes from one test to the next.
class MotFixture : public ::testing::Test {
protected:
    // The table set is held outside the fixture, so it has to be installed before a test body
    // creates words. Ownership moves with the unique_ptr, and TearDown passes null so that the
    // next test starts from its own set.
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override { InstalleTablesCooc(nullptr); }

    // Words are placed in this heap and never deleted one by one. As a member it outlives the test
    // body and TearDown, so word pointers stay usable throughout a test.
    Tas tas{65536, 65536};
};

using MotInitialisation = MotFixture;
using MotPoids = MotFixture;
using MotEtat = MotFixture;
using MotCopies = MotFixture;

// With no analyser attached to the lexie, the word takes its values from the arguments and the
// lexie alone: category 45 and number 31 come straight from the constructor.
TEST_F(MotInitialisation, FreshReadingWithoutAnalyser)
{
    LexieEssaiMot lexie(&tas, 45, {}, {}, 31);
    Mot* mot = NouveauMot(tas, lexie, "chats", 0, 2, 4);
    EXPECT_EQ(mot->DonneDebut(), 2);
    EXPECT_EQ(mot->DonneFin(), 4);
    // The end is exclusive: tokens 2 and 3 are covered, so 4 - 2 = 2.
    EXPECT_EQ(mot->DonneNombreJetons(), 2);
    EXPECT_STREQ(mot->DonneForme(), "chats");
    EXPECT_EQ(mot->DonneLongueur(), 5);
    // Compares addresses, not text: until the form is changed, the frozen form is the same buffer
    // as the current one.
    EXPECT_EQ(mot->DonneFormeFigee(), mot->DonneForme());
    EXPECT_STREQ(mot->DonneFormeMinusculeFigee(), "chats");
    EXPECT_EQ(mot->DonneCategorie(), 45);
    EXPECT_EQ(mot->DonneNoLexie(), 31);
    EXPECT_EQ(mot->DonneNoLexieMemorise(), 31);
    EXPECT_EQ(mot->DonnePoids(), 128);
    EXPECT_TRUE(mot->ADrapeauLecture0());
    EXPECT_TRUE(mot->EstRetenu());
    EXPECT_FALSE(mot->EstFige());
    // A new reading allows both variants.
    EXPECT_TRUE(mot->AVariante64());
    EXPECT_TRUE(mot->AVariante4096());
    EXPECT_FALSE(mot->AVariante64Seule());
    EXPECT_FALSE(mot->AVariante4096Seule());
    // A new word owns an empty list for each index below the constant, so callers can read
    // Grandeur without a null test. Index 4 gives null.
    for (uint16_t i = 0; i < Mot::kNbListesDetections; ++i) {
        ASSERT_NE(mot->DonneListe(i), nullptr) << i;
        EXPECT_EQ(mot->DonneListe(i)->Grandeur, 0);
    }
    EXPECT_EQ(mot->DonneListe(4), nullptr);
    EXPECT_EQ(mot->DonneTasMot(), &tas);
}

// The analyser is attached to the lexie before the word is built, because the word consults it
// during its initialisation. The word also lives in the analyser's own heap here.
TEST_F(MotInitialisation, AnalyserGivesCodesCaseAndRecordsTheWord)
{
    AnalexEssaiMot analex;
    analex.majuscule = true;
    LexieEssaiMot lexie(&analex.monTas, 45);
    lexie.MetsAnalex(&analex);
    Mot* mot = NouveauMot(analex.monTas, lexie, "Paris", 0, 0, 3);
    // The analyser is asked about the last token of the word, which is end - 1: 3 - 1 = 2.
    EXPECT_EQ(analex.dernierJeton, 2);
    EXPECT_EQ(mot->DonneCodeFormeA(), 2);
    EXPECT_EQ(mot->DonneCodeFormeB(), 1);
    EXPECT_EQ(mot->DonneCasse(), 3);
    EXPECT_TRUE(analex.majusculeVue);
    EXPECT_TRUE(mot->AMajusculeInitiale());
    ASSERT_EQ(analex.enregistres.size(), 1u);
    EXPECT_EQ(analex.enregistres[0], mot);

    // Without text, no capital is noted and the form codes are 0.
    analex.sansTexte = true;
    // Preset to true so that the false expected below proves initialisation writes the flag in
    // both directions, and does not merely leave it alone.
    analex.majusculeVue = true;
    Mot* seul = NouveauMot(analex.monTas, lexie, "paris", 0, 0, 1);
    EXPECT_FALSE(analex.majusculeVue);
    EXPECT_EQ(seul->DonneCodeFormeA(), 0);
    EXPECT_EQ(seul->DonneCodeFormeB(), 0);
    EXPECT_FALSE(seul->AMajusculeInitiale());
}

// Categories 68 and 51 become 67 only when the lexie's flag is set and it carries sememe 1641;
// remove either from 51 and it stays 51. Category 45 is left alone even with both. The conversion
// from 51 in mode 0 also sets the lexie's own case to 0, while mode 13 and category 68 leave it at
// 1.
TEST_F(MotInitialisation, GentilicCategory)
{
    AnalexEssaiMot analex;
    struct Cas {
        uint16_t categorie;
        bool drapeau;
        bool gentile;
        int mode;
        uint16_t attendue;
        uint8_t casseLexie;
    } cas[] = {
        {68, true, true, 0, 67, 1},  {51, true, true, 0, 67, 0},  {51, true, true, 13, 67, 1},
        {51, false, true, 0, 51, 1}, {51, true, false, 0, 51, 1}, {45, true, true, 0, 45, 1},
    };
    for (const Cas& c : cas) {
        // A new lexie for each row, since building a word can write to the lexie's case and would
        // otherwise spoil the next row.
        LexieEssaiMot lexie(&analex.monTas, c.categorie, {},
                            c.gentile ? std::vector<SememeLexie>{S(0, 1641)} : std::vector<SememeLexie>{});
        lexie.drapeau = c.drapeau;
        lexie.MetsAnalex(&analex);
        analex.mode = c.mode;
        Mot* mot = NouveauMot(analex.monTas, lexie, "français");
        EXPECT_EQ(mot->DonneCategorie(), c.attendue) << c.categorie << " " << c.mode;
        EXPECT_EQ(lexie.DonneCasse(), c.casseLexie) << c.categorie << " " << c.mode;
    }
}

// Without a trait the weight is 128 less 4 per unit of distance up to 10, so 3 gives 128 - 12 =
// 116 and 10 gives 88. From 11 on it drops to a flat 64, and a negative distance counts as none.
// The four traits lower the result further, as 1223 does from 128 to 44.
TEST_F(MotPoids, WeightFromDistanceAndTraits)
{
    const struct {
        int32_t ecart;
        uint16_t trait;
        uint8_t poids;
    } cas[] = {
        {0, 0, 128},   {1, 0, 124},   {3, 0, 116},    {10, 0, 88},   {11, 0, 64},  {40, 0, 64},
        {11, 1224, 7}, {0, 1223, 44}, {0, 1226, 108}, {0, 1227, 76}, {-2, 0, 128},
    };
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, 45, c.trait != 0 ? std::vector<TraitLexie>{T(c.trait)} : std::vector<TraitLexie>{});
        Mot* mot = NouveauMot(tas, lexie, "mot", c.ecart);
        EXPECT_EQ(mot->DonnePoids(), c.poids) << c.ecart << " " << c.trait;
    }
    // Only the first of the four traits counts.
    LexieEssaiMot deux(&tas, 45, {T(1224), T(1223)});
    // 44 is the weight for 1223 although 1224 comes first in the lexie, so "first" means the order
    // in which the traits are tested, not their order in the list.
    EXPECT_EQ(NouveauMot(tas, deux)->DonnePoids(), 44);
}

TEST_F(MotPoids, Adjustments)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "mot", 2);
    EXPECT_EQ(mot->DonneEcart(), 2);

    // Adding 5 would cost 5 * 4 = 20, more than the 15 left. The weight then stays as it is
    // instead of going below zero, but the distance still grows from 2 to 7.
    mot->MetsPoids(15);
    mot->AjouteEcart(5);
    EXPECT_EQ(mot->DonneEcart(), 7);
    EXPECT_EQ(mot->DonnePoids(), 15);
    // Here the weight can bear the cost: 100 - 20 = 80. Later, adding 0 changes neither value.
    mot->MetsPoids(100);
    mot->AjouteEcart(5);
    EXPECT_EQ(mot->DonnePoids(), 80);
    mot->AjouteEcart(0);
    EXPECT_EQ(mot->DonneEcart(), 12);
    EXPECT_EQ(mot->DonnePoids(), 80);

    const struct {
        uint8_t avant;
        uint32_t pourcent;
        uint8_t apres;
    } divisions[] = {{100, 50, 128}, {40, 50, 80}, {64, 50, 128}, {77, 0, 77}, {90, 200, 45}};
    for (const auto& d : divisions) {
        mot->MetsPoids(d.avant);
        mot->DivisePoidsPourcent(d.pourcent);
        // The cast makes the message print a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(mot->DonnePoids(), d.apres) << int(d.avant) << " / " << d.pourcent;
    }

    mot->MetsPoids(32);
    // The weight is rescaled so that the given maximum maps to 128: 32 * 128 / 64 = 64. A maximum
    // of 0 is ignored.
    mot->NormalisePoids(64);
    EXPECT_EQ(mot->DonnePoids(), 64);
    mot->NormalisePoids(0);
    EXPECT_EQ(mot->DonnePoids(), 64);
    mot->AppliquePourcentagePoids(50);
    EXPECT_EQ(mot->DonnePoids(), 32);
    // Unlike the call before it, this takes the percentage of 128 and not of the current weight:
    // 128 * 75 / 100 = 96, whatever the 32 was.
    mot->MetsPoidsPourcent(75);
    EXPECT_EQ(mot->DonnePoids(), 96);
    mot->RemetsPoids();
    EXPECT_EQ(mot->DonnePoids(), 128);

    // Saving and restoring: the restored reading is retained again unless it
    // was set aside for good.
    mot->MetsPoids(50);
    mot->SauvePoids();
    mot->MetsPoids(3);
    // Flags 6 and 7 are cleared by the restore while flag 5 survives it. Elimination state 2 is
    // lifted too, but state 1, tried afterwards, is kept.
    mot->MetsDrapeauAnalyse6(true);
    mot->MetsDrapeauAnalyse7(true);
    mot->MetsDrapeauAnalyse5(true);
    mot->MetsEtatElimination(2);
    mot->RetablisPoids();
    EXPECT_EQ(mot->DonnePoids(), 50);
    EXPECT_EQ(mot->DonnePoidsSauve(), 50);
    EXPECT_FALSE(mot->ADrapeauAnalyse6());
    EXPECT_FALSE(mot->ADrapeauAnalyse7());
    EXPECT_TRUE(mot->ADrapeauAnalyse5());
    EXPECT_TRUE(mot->EstRetenu());
    mot->MetsEtatElimination(1);
    mot->RetablisPoids();
    EXPECT_FALSE(mot->NEstPasEcarte());
}

// The first Fige copies the current gender, number and variant into the frozen and initial values
// and drops the analysis link. The initial values are what RetablisEtatInitial later reads back.
TEST_F(MotEtat, FixingAndRestoring)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "chat", 0, 1, 2);
    mot->MetsGenreCourant(1);
    mot->MetsNombreCourant(2);
    mot->ChoisisVariante64();
    mot->MetsLienAnalyse(&lexie);
    EXPECT_TRUE(mot->Fige());
    EXPECT_TRUE(mot->EstFige());
    EXPECT_EQ(mot->DonneLienAnalyse(), nullptr);
    EXPECT_EQ(mot->DonneGenreFige(), 1);
    EXPECT_EQ(mot->DonneNombreFige(), 2);
    EXPECT_EQ(mot->DonneGenreInitial(), 1);
    EXPECT_EQ(mot->DonneNombreInitial(), 2);
    EXPECT_TRUE(mot->AVariante64InitialeSeule());

    // A second Fige changes nothing, even after changes.
    mot->MetsGenreCourant(2);
    mot->MetsFin(5);
    // The link is set again on purpose: a Fige that did its work twice would clear it, so finding
    // it still there shows that the second call returned true without acting.
    mot->MetsLienAnalyse(&lexie);
    EXPECT_TRUE(mot->Fige());
    EXPECT_EQ(mot->DonneGenreInitial(), 1);
    EXPECT_EQ(mot->DonneGenreFige(), 1);
    EXPECT_EQ(mot->DonneLienAnalyse(), &lexie);

    // Restoring brings back the gender and the span.
    mot->RetablisEtatInitial();
    EXPECT_EQ(mot->DonneGenreCourant(), 1);
    EXPECT_EQ(mot->DonneFin(), 2);
    EXPECT_STREQ(mot->DonneForme(), "chat");
}

// The fields share one packed word, so they are first filled with all-ones values; a write that
// spilled over would show up in a neighbour or in bits 0 and 4, which must stay clear.
TEST_F(MotEtat, StateWordFields)
{
    LexieEssaiMot lexie(&tas, 151);
    Mot* mot = NouveauMot(tas, lexie);
    mot->MetsModesCourants(0x7F);
    mot->MetsTempsCourants(0xF);
    mot->MetsPersonnesCourantes(0x3F);
    mot->MetsGenreCourant(3);
    mot->MetsNombreCourant(3);
    mot->MetsCodesForme(3, 3);
    EXPECT_EQ(mot->DonneModesCourants(), 0x7F);
    EXPECT_EQ(mot->DonneTempsCourants(), 0xF);
    EXPECT_EQ(mot->DonnePersonnesCourantes(), 0x3F);
    EXPECT_TRUE(mot->AVariante64());
    EXPECT_TRUE(mot->AVariante4096());
    EXPECT_FALSE(mot->AEtatBit0());
    EXPECT_FALSE(mot->AEtatBit4());
    // Each field is written without touching its neighbours.
    mot->MetsModesCourants(8);
    mot->MetsPersonnesCourantes(2);
    EXPECT_EQ(mot->DonneTempsCourants(), 0xF);
    EXPECT_EQ(mot->DonneNombreCourant(), 3);
    EXPECT_EQ(mot->DonneCodeFormeA(), 3);
    EXPECT_EQ(mot->DonneCodeFormeB(), 3);
    mot->ChoisisVariante4096();
    EXPECT_TRUE(mot->AVariante4096Seule());
    mot->MetsEtatBit4Vrai();
    EXPECT_TRUE(mot->AEtatBit4Octet());
    mot->EnleveEtatBit4();
    EXPECT_FALSE(mot->AEtatBit4());
    // The plain case keeps three bits, so 15 is cut to 7; the extended case keeps four and returns
    // 15.
    mot->MetsCasse(0xF);
    EXPECT_EQ(mot->DonneCasse(), 7);
    EXPECT_EQ(mot->DonneCasseEtendue(), 7);
    mot->MetsCasseEtendue(0xF);
    EXPECT_EQ(mot->DonneCasseEtendue(), 15);
    // Only flag 2 is set, yet flag 1 answers true as well: a caller cannot have the second without
    // the first.
    mot->MetsDrapeauAnalyse2(true);
    EXPECT_TRUE(mot->ADrapeauAnalyse1());
    EXPECT_TRUE(mot->ADrapeauAnalyse2());
    mot->MetsDrapeauEtat3(true);
    EXPECT_TRUE(mot->ADrapeauEtat3Seul());
    mot->MetsDrapeauEtat2(true);
    EXPECT_FALSE(mot->ADrapeauEtat3Seul());
    EXPECT_TRUE(mot->ADrapeauEtat2Ou3());
    EXPECT_EQ(mot->ADrapeauEtat2Octet(), 1);
    // The constant must be 64 bits wide before the shift, as shifting a 32-bit int by 35 is
    // undefined.
    mot->MetsIndicateurs(uint64_t{1} << 35, true);
    EXPECT_TRUE(mot->AIndicateurs33A36());
    EXPECT_TRUE(mot->AIndicateur35());
    EXPECT_FALSE(mot->AIndicateur34());
    mot->MetsIndicateur17EtAccordBit1();
    EXPECT_TRUE(mot->AIndicateur17());
    EXPECT_TRUE(mot->AEtatBit1());
    // Whether a value was computed is kept apart from the value itself, so a computed false is not
    // mistaken for one still to be worked out.
    mot->MetsCalculFait(2, true);
    mot->MetsValeurCalculee(2, false);
    EXPECT_TRUE(mot->ACalculFait(2));
    EXPECT_FALSE(mot->AIndicateursOctet(2));
}

TEST_F(MotEtat, SpansAndLevels)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "mot", 0, 2, 4);
    // The word covers [2, 4). Despite its name, EstStrictementDans answers whether the two
    // half-open spans overlap: (3, 5) and (1, 5) pass, while (4, 6) and (0, 2) only touch and
    // fail. CouvreIntervalle asks for the whole interval to lie inside the word, so (3, 4) passes
    // and (3, 5) does not.
    const struct {
        int32_t a, b;
        bool dans, couvre;
    } cas[] = {{4, 6, false, false}, {0, 2, false, false}, {3, 5, true, false},
               {2, 4, true, true},   {3, 4, true, true},   {1, 5, true, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(mot->EstStrictementDans(c.a, c.b), c.dans) << c.a << "," << c.b;
        EXPECT_EQ(mot->CouvreIntervalle(c.a, c.b), c.couvre) << c.a << "," << c.b;
    }
    EXPECT_TRUE(mot->ContientJeton(3));
    EXPECT_FALSE(mot->ContientJeton(4));
    EXPECT_FALSE(mot->EstEnTeteDePhrase());
    mot->MetsNiveau(4);
    EXPECT_TRUE(mot->ANiveau1A4());
    EXPECT_TRUE(mot->ANiveau1A5());
    EXPECT_FALSE(mot->ANiveau5());
    mot->MetsNiveau(5);
    EXPECT_FALSE(mot->ANiveau1A4());
    EXPECT_TRUE(mot->ANiveau5());
}

// The accessors read inline (span, level, bit 2 of the state word,
// indicators 33 to 36) answer as their virtual slot does and as the fields
// they read, over every level, every indicator bit and a run of spans and
// state writes.
TEST_F(MotEtat, InlineAccessorsAnswerAsTheirFields)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "mot", 0, 0, 1);
    // Called through the virtual table, as before they were inline.
    const auto parTable = [mot](bool (Mot::*f)() const) { return (mot->*f)(); };
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int niveau = 0; niveau < 256; ++niveau) {
        mot->MetsNiveau(static_cast<uint8_t>(niveau));
        EXPECT_EQ(mot->ANiveau1A5(), mot->ANiveau1A4() || mot->ANiveau5()) << niveau;
        EXPECT_EQ(mot->ANiveau1A5(), parTable(&Mot::ANiveau1A5)) << niveau;
    }
    for (int bit = 0; bit < 64; ++bit) {
        // All 64 indicators are cleared first, so that exactly one is set in each pass and the
        // limits 33 and 36 are tested from both sides.
        mot->MetsIndicateurs(~uint64_t{0}, false);
        mot->MetsIndicateurs(uint64_t{1} << bit, true);
        EXPECT_EQ(mot->AIndicateurs33A36(), bit >= 33 && bit <= 36) << bit;
        EXPECT_EQ(mot->AIndicateurs33A36(), parTable(&Mot::AIndicateurs33A36)) << bit;
    }
    // A fixed seed gives the same sequence on each run, so a failure can be reproduced. The low
    // bits of such a generator repeat quickly, hence the shift by 8.
    uint32_t graine = 12345;
    const auto suivant = [&graine] {
        graine = graine * 1103515245u + 12345u;
        return graine >> 8;
    };
    for (int i = 0; i < 500; ++i) {
        const auto debut = static_cast<int32_t>(suivant() % 600);
        // Lengths run from 0 to 39, so empty spans are covered as well.
        const auto fin = static_cast<int32_t>(debut + suivant() % 40);
        mot->MetsDebut(debut);
        mot->MetsFin(fin);
        EXPECT_EQ(mot->DonneDebut(), debut);
        EXPECT_EQ(mot->DonneFin(), fin);
        // These two return positions, not bool, so they cannot go through parTable and are called
        // by member pointer directly.
        EXPECT_EQ((mot->*&Mot::DonneDebut)(), debut);
        EXPECT_EQ((mot->*&Mot::DonneFin)(), fin);
        const bool b2 = (suivant() & 1) != 0;
        mot->MetsEtatBit2(b2);
        // Modes and persons are written after bit 2 with varying values, so the checks below also
        // show that these writes leave the bit intact.
        mot->MetsModesCourants(static_cast<uint16_t>(suivant() & 0x7F));
        mot->MetsPersonnesCourantes(static_cast<uint16_t>(suivant() & 0x3F));
        EXPECT_EQ(mot->AEtatBit2(), b2);
        EXPECT_EQ(mot->AEtatBit2(), (mot->DonneEtatMorpho() & 4u) != 0);
        EXPECT_EQ(mot->AEtatBit2(), parTable(&Mot::AEtatBit2));
    }
}

// Fige supplies the reference state against which later changes are judged, so it has to come
// first. The result is recomputed at each call: setting state bit 4 makes the word modified, and
// clearing it makes it unmodified again. A null neighbour is accepted.
TEST_F(MotEtat, ModificationTracking)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie);
    mot->Fige();
    mot->CalculeModification(nullptr);
    EXPECT_FALSE(mot->EstModifie());
    mot->MetsGenreCourant(2);  // gender alone is not a modification
    mot->CalculeModification(nullptr);
    EXPECT_FALSE(mot->EstModifie());
    mot->MetsEtatBit4(true);
    mot->CalculeModification(nullptr);
    EXPECT_TRUE(mot->EstModifie());
    mot->MetsEtatBit4(false);
    mot->CalculeModification(nullptr);
    EXPECT_FALSE(mot->EstModifie());
    // The form codes count unless indicator 26 is set.
    mot->MetsCodesForme(1, 0);
    mot->CalculeModification(nullptr);
    EXPECT_TRUE(mot->EstModifie());
    mot->MetsIndicateurs(uint64_t{1} << 26, true);
    mot->CalculeModification(nullptr);
    EXPECT_FALSE(mot->EstModifie());
    // A neighbour with state bit 1 gives its end; one with indicator 5 marks
    // the word modified.
    Mot* autre = NouveauMot(tas, lexie, "x", 0, 3, 7);
    autre->MetsEtatBit1(true);
    // 32 is the mask of indicator 5. The word was unmodified just before, since indicator 26 hides
    // its form codes, so the true result can only come from the neighbour.
    autre->MetsIndicateurs(32, true);
    mot->CalculeModification(autre);
    EXPECT_EQ(mot->DonneFin(), 7);
    EXPECT_TRUE(mot->EstModifie());
    // A change of state bit 2 is a modification by itself.
    mot->MetsModifie(false);
    mot->MetsEtatBit2(true);
    mot->VerifieModification(nullptr);
    EXPECT_TRUE(mot->EstModifie());
}

TEST_F(MotCopies, DoubleAndCopies)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "maison");
    Mot* autre = NouveauMot(tas, lexie, "maisons");
    autre->SignaleDetectionListe0(1, 1, 10, nullptr, 200, 1, 0);
    // The argument is what gets copied; the receiver only becomes the principal word of the copy.
    // Indicator 23 (0x800000) marks the double and is not set on the source.
    Mot* double_ = mot->CreeDouble(autre);
    ASSERT_NE(double_, nullptr);
    EXPECT_NE(double_, autre);
    EXPECT_EQ(double_->DonneMotPrincipal(), mot);
    EXPECT_EQ(double_->DonneMotPrincipal2(), mot);
    EXPECT_TRUE(double_->AIndicateurs(0x800000));
    EXPECT_FALSE(autre->AIndicateurs(0x800000));
    EXPECT_STREQ(double_->DonneForme(), "maisons");
    EXPECT_NE(double_->DonneForme(), autre->DonneForme());
    // The copy's frozen form must point into its own buffer; left as in the source, it would
    // depend on the source's text.
    EXPECT_EQ(double_->DonneFormeFigee(), double_->DonneForme());
    // The lists are copied, not shared.
    ASSERT_NE(double_->DonneListe(0), nullptr);
    EXPECT_NE(double_->DonneListe(0), autre->DonneListe(0));

    // Copies keep the class of their source.
    Mot* anglais = new (&tas) MotAnglais();
    anglais->Initialise(0, 1, "table", "table", 5, 0, &lexie);
    EXPECT_FALSE(anglais->EstNominalOrdinaire());
    EXPECT_TRUE(mot->EstNominalOrdinaire());
    // The copy is allocated in this second heap and must not be used after it goes out of scope.
    Tas autreTas(4096, 4096);
    Mot* copie = anglais->Duplique(&autreTas);
    ASSERT_NE(copie, nullptr);
    // The word is held through a base pointer, so only the dynamic type shows that the copy is
    // still a MotAnglais, with its own answers to the virtual calls.
    EXPECT_NE(dynamic_cast<MotAnglais*>(copie), nullptr);
    EXPECT_FALSE(copie->EstNominalOrdinaire());

    // A copy without its lists gets a list when a detection is filed.
    Mot* nue = mot->CopieDans(false, nullptr, nullptr, false, true);
    ASSERT_NE(nue, nullptr);
    // Readers of such a copy have to expect null here, unlike with a freshly initialised word.
    EXPECT_EQ(nue->DonneListe(2), nullptr);
}

// Gender and number follow from the category alone: 5 and 6 give 3, the others 0. The two differ
// only in PorteGenre, which is true for 6 and false for 5.
TEST_F(MotCopies, PlainMorphologyDefaults)
{
    for (uint16_t categorie : {5, 6, 45, 151}) {
        LexieEssaiMot lexie(&tas, categorie);
        Mot* mot = NouveauMot(tas, lexie);
        const uint16_t attendu = categorie == 5 || categorie == 6 ? 3 : 0;
        EXPECT_EQ(mot->DonneGenre(), attendu) << categorie;
        EXPECT_EQ(mot->DonneNombre(), attendu) << categorie;
        EXPECT_EQ(mot->DonneGenreOctet(), attendu) << categorie;
        EXPECT_EQ(mot->PorteGenre(), categorie == 6) << categorie;
        EXPECT_EQ(mot->PorteNombre(), attendu == 3) << categorie;
        // The imposing calls return the category and change nothing: the current gender is still 0
        // after a request for 2.
        EXPECT_EQ(mot->ImposeGenre(2), categorie);
        EXPECT_EQ(mot->ImposeNombreOctet(1), categorie);
        EXPECT_EQ(mot->DonneGenreCourant(), 0);
    }
    LexieEssaiMot lexie(&tas, 151);
    Mot* mot = NouveauMot(tas, lexie);
    EXPECT_STREQ(mot->DonneTexteFictif(), "grrr!");
    // Starts as true so that the false below proves the output was written.
    bool decide = true;
    EXPECT_TRUE(mot->DonneInfoMorpho2(1, 1, &decide));
    EXPECT_FALSE(decide);
    // Buffer and length start with leftovers. When no form exists, the call returns null but still
    // empties the text and zeroes the length, so a caller that reads them finds no stale content.
    char tampon[8] = "xyz";
    int32_t longueur = 5;
    EXPECT_EQ(mot->DonneFormeConjuguee(tampon, &longueur, 1, 1, 1, 0, 0, -1, 0), nullptr);
    EXPECT_EQ(tampon[0], 0);
    EXPECT_EQ(longueur, 0);
    // Starts non-null for the same reason: with no auxiliaries the count is 0 and the output
    // pointer is cleared. The second output may be null.
    Mot* premier = mot;
    EXPECT_EQ(mot->DonneAuxiliaires(&premier, nullptr), 0);
    EXPECT_EQ(premier, nullptr);
    EXPECT_FALSE(mot->EstGenreVariable());
    EXPECT_EQ(mot->DonneModes(), 0);
}

}  // namespace
