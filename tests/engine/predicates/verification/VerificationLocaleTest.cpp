// The entry of the checks of a token position: the walk of its readings
// (skips, the correction that stands for the faulty reading itself, a
// correction the settings refuse again), the adverb flags of the analyser,
// and the services object that the lexical stage calls, with its locution
// tests.

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/predicates/VerificationLocale.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "tests/engine/predicates/verification/VerificationEssai.h"

namespace {

using verification_essai::NoFixe;
using verification_essai::Paire;

constexpr _Guillemets kSansTolerance{1, 0, 0, 0, 0, 0, 1};

class VerificationLocale : public verification_essai::VerificationEssai {};

// No tolerance: fixed word 80, the straight quote again, replaces a
// straight quote. When it equals the quote itself (same lexeme, category,
// form and span), the list keeps its one reading: the quote stays retained
// and carries the detection; the walk ends.
TEST_F(VerificationLocale, ACorrectionEqualToTheFaultyReadingLeavesItRetained)
{
    Phrase("a \" b \" c");
    Apparie(1, {1, JetonPhrase::kPartenaireIci, JetonPhrase::kRoleNeutre, 3});
    reglages.guillemets = kSansTolerance;
    Mot* signe = Lu(176, 1, "\"", {}, NoFixe(80));
    VerifieMotLocalement(analex, 1);
    ASSERT_EQ(Lectures(1).size(), 1u);
    EXPECT_TRUE(signe->EstRetenu());
    EXPECT_TRUE(signe->EstOuvrant());
    ASSERT_EQ(Detections(signe).size(), 1u);
    EXPECT_EQ(Detections(signe)[0].first, 392);
    // Checked again (the lexical stage's recovery walks a position anew),
    // it keeps its one detection and its reading.
    VerifieMotLocalement(analex, 1);
    EXPECT_EQ(Lectures(1).size(), 1u);
    EXPECT_TRUE(signe->EstRetenu());
    EXPECT_EQ(Detections(signe).size(), 1u);
}

// A position walked anew: the signs put in place are not checked again, the
// faulty ones stay eliminated, and nothing is reported twice.
TEST_F(VerificationLocale, APositionWalkedAnewReportsNothingTwice)
{
    const struct {
        const char* texte;
        Paire paire;
        uint16_t categorie;
        const char* forme;
        std::vector<TraitLexie> traits;
        Paire englobant;
    } cas[] = {
        {"a \" b", {1, JetonPhrase::kNonApparie, JetonPhrase::kRoleOuvrant}, 176, "\"", {}, {}},
        {"( ( b ) )",
         {2, JetonPhrase::kPartenaireIci, JetonPhrase::kRoleNeutre, 3},
         179,
         "(",
         {T(1243)},
         {1, JetonPhrase::kPartenaireIci, JetonPhrase::kRoleNeutre, 4}},
    };
    for (const auto& k : cas) {
        Phrase(k.texte);
        Apparie(0, k.englobant);
        Apparie(1, k.paire);
        Mot* signe = Lu(k.categorie, 1, k.forme, k.traits);
        VerifieMotLocalement(analex, 1);
        ASSERT_EQ(Lectures(1).size(), 2u) << k.texte;
        Mot* corrige = Autre(1, signe);
        const auto surSigne = Detections(signe);
        const auto surCorrige = Detections(corrige);
        const bool ouvrant = corrige->EstOuvrant();
        VerifieMotLocalement(analex, 1);
        EXPECT_EQ(Lectures(1).size(), 2u) << k.texte;
        EXPECT_EQ(Detections(signe), surSigne) << k.texte;
        EXPECT_EQ(Detections(corrige), surCorrige) << k.texte;
        EXPECT_EQ(corrige->EstOuvrant(), ouvrant) << k.texte;
        EXPECT_EQ(signe->DonneEtatElimination(), 1) << k.texte;
        EXPECT_TRUE(corrige->EstRetenu()) << k.texte;
    }
}

// A quote of another lexeme is replaced by fixed word 80 once: the walk of
// the position visits each reading once and ends, whatever the settings
// think of the correction.
TEST_F(VerificationLocale, ACorrectionTheSettingsStillRefuseIsMadeOnce)
{
    Phrase("a \" b \" c");
    Apparie(1, {1, JetonPhrase::kPartenaireIci, JetonPhrase::kRoleNeutre, 3});
    reglages.guillemets = kSansTolerance;
    Mot* signe = Lu(176, 1, "\"");
    Mot* autre = Lu(45, 1, "\"");
    VerifieMotLocalement(analex, 1);
    ASSERT_EQ(Lectures(1).size(), 3u);
    EXPECT_EQ(signe->DonneEtatElimination(), 1);
    EXPECT_TRUE(autre->EstRetenu());
    int corriges = 0;
    for (Mot* m : Lectures(1)) {
        if (m == signe || m == autre) continue;
        ++corriges;
        EXPECT_EQ(m->DonneNoLexie(), NoFixe(80));
        EXPECT_TRUE(m->EstRetenu());
        EXPECT_EQ(Detections(m).size(), 1u);
    }
    EXPECT_EQ(corriges, 1);
}

// Excluded and eliminated readings are not checked; the steps after the
// walk still run (the adverb flag of the excluded comparative adverb).
TEST_F(VerificationLocale, ExcludedAndEliminatedReadingsAreNotChecked)
{
    Analyseur analyseur;
    analyseur.Initialise();
    Analyseur::Courant courant(&analyseur);
    analyseur.MetsDrapeauLocal(0);
    Phrase("a \" b");
    Apparie(1, {1, JetonPhrase::kNonApparie, JetonPhrase::kRoleOuvrant});
    Mot* exclue = Lu(176, 1, "\"");
    exclue->MetsExclueDesVerifications(true);
    Mot* eliminee = Lu(176, 1, "\"", {}, 8);
    eliminee->MetsEtatElimination(2);
    Mot* adverbe = Lu(36, 1, "plus");
    adverbe->MetsExclueDesVerifications(true);
    VerifieMotLocalement(analex, 1);
    EXPECT_EQ(Lectures(1).size(), 3u);
    for (Mot* m : {exclue, eliminee}) {
        EXPECT_FALSE(m->EstOuvrant());
        EXPECT_TRUE(Detections(m).empty());
    }
    EXPECT_EQ(analyseur.DonneDrapeauLocal(), 1);
}

// Bit 0 of the analyser's flags for a comparative adverb or a reading of
// trait 992 or 993, else bit 1 for a correlative adverb or trait 994; bits
// already set stay; no analyser: nothing.
TEST_F(VerificationLocale, AdverbsSetTheAnalysersFlags)
{
    const struct {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t autre;
        uint8_t attendu;
    } cas[] = {
        {"comparative adverb", 36, {}, 45, 1},
        {"trait 993", 45, {T(993)}, 45, 1},
        {"trait 992", 45, {T(992)}, 45, 1},
        {"correlative adverb", 37, {}, 45, 2},
        {"trait 994", 45, {T(994)}, 45, 2},
        {"both: the comparative only", 37, {}, 36, 1},
        {"neither", 45, {}, 45, 0},
    };
    for (const auto& k : cas) {
        Analyseur analyseur;
        analyseur.Initialise();
        Analyseur::Courant courant(&analyseur);
        analyseur.MetsDrapeauLocal(0x40);
        Phrase("a b");
        Lu(k.categorie, 0, "a", k.traits);
        Lu(k.autre, 0, "a", {}, 8);
        VerifieMotLocalement(analex, 0);
        EXPECT_EQ(analyseur.DonneDrapeauLocal(), 0x40 | k.attendu) << k.quoi;
    }
    // An eliminated comparative sets nothing; without an analyser nothing
    // is written and nothing fails.
    {
        Analyseur analyseur;
        analyseur.Initialise();
        Analyseur::Courant courant(&analyseur);
        analyseur.MetsDrapeauLocal(0);
        Phrase("a b");
        Lu(36, 0, "a")->MetsEtatElimination(2);
        VerifieMotLocalement(analex, 0);
        EXPECT_EQ(analyseur.DonneDrapeauLocal(), 0);
    }
    ASSERT_EQ(DonneAnalyseurCourant(), nullptr);
    Phrase("a b");
    Lu(36, 0, "a");
    VerifieMotLocalement(analex, 0);
}

// A position without readings is left alone.
TEST_F(VerificationLocale, APositionWithoutReadingsIsLeftAlone)
{
    Phrase("a b");
    VerifieMotLocalement(analex, 1);
    VerifieMotLocalement(analex, 5);
    EXPECT_TRUE(Lectures(1).empty());
}

// The entry first sets aside the lighter of two readings of one dictionary
// entry and category at the position (here two past participles).
TEST_F(VerificationLocale, TheEntrySetsAsideTheLighterOfDoubleReadings)
{
    Phrase("a fini b");
    Mot* lourd = Lu(205, 1, "fini", {}, 12);
    Mot* leger = Lu(205, 1, "fini", {}, 12);
    Mot* autre = Lu(205, 1, "fini", {}, 13);
    leger->MetsPoids(100);
    VerifieMotLocalement(analex, 1);
    EXPECT_TRUE(lourd->EstRetenu());
    EXPECT_EQ(leger->DonneEtatElimination(), 2);
    EXPECT_TRUE(autre->EstRetenu());
}

// InstallePredicats installs the services object, which the analyser's
// start-up keeps; the lexical stage's step of the local checks then checks
// every position, after clearing the running dash direction.
TEST_F(VerificationLocale, TheLexicalStageRunsTheChecksOnceInstalled)
{
    InstallePredicats();
    Analyseur analyseur;
    analyseur.Initialise();
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    EXPECT_EQ(typeid(*services), typeid(ServicesEtapesPredicats));

    Phrase("a \" b \" c");
    Apparie(1, {1, JetonPhrase::kPartenaireIci, JetonPhrase::kRoleNeutre, 3});
    Apparie(3, {1, JetonPhrase::kPartenaireIci, JetonPhrase::kRoleNeutre, 1});
    reglages.guillemets = _Guillemets{1, 1, 1, 0, 0, 0, 1};
    Mot* ouvrant = Lu(176, 1, "\"");
    Mot* fermant = Lu(176, 3, "\"", {}, 8);
    analex.MetsSensTiretCourant(true);
    analex.VerifieLocalement();
    EXPECT_FALSE(analex.DonneSensTiretCourant());
    EXPECT_EQ(ouvrant->DonneEtatElimination(), 1);
    EXPECT_EQ(fermant->DonneEtatElimination(), 1);
    EXPECT_EQ(Autre(1, ouvrant)->DonneNoLexie(), NoFixe(85));
    EXPECT_EQ(Autre(3, fermant)->DonneNoLexie(), NoFixe(86));
    InstalleServicesEtapesAnalex(nullptr);
}

// The locution tests: a preposition of category 5; one of category 6
// outside the reading kinds 1 to 4; a quote that does not open.
TEST_F(VerificationLocale, LocutionTestsAnswerByTheMembers)
{
    ServicesEtapesPredicats services;
    Phrase("a b");
    EXPECT_TRUE(services.EstPreposition5(Lu(5, 0, "a")));
    EXPECT_FALSE(services.EstPreposition5(Lu(6, 0, "a")));
    Mot* six = Lu(6, 0, "a");
    EXPECT_TRUE(services.EstPreposition6SansValeur529(six));
    six->MetsNiveau(2);
    EXPECT_FALSE(services.EstPreposition6SansValeur529(six));
    EXPECT_FALSE(services.EstPreposition6SansValeur529(Lu(5, 0, "a")));
    Mot* guillemet = Lu(176, 0, "\"");
    EXPECT_TRUE(services.EstGuillemetSansMarque303(guillemet));
    guillemet->MetsOuvrant(true);
    EXPECT_FALSE(services.EstGuillemetSansMarque303(guillemet));
    EXPECT_FALSE(services.EstGuillemetSansMarque303(Lu(45, 0, "a")));
    EXPECT_FALSE(services.EstPreposition5(nullptr));
    EXPECT_FALSE(services.EstPreposition6SansValeur529(nullptr));
    EXPECT_FALSE(services.EstGuillemetSansMarque303(nullptr));
}

}  // namespace
