// The framework's word queries and one-sentence entry points on the
// compiled lexicon.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/LectureLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/OptionsLib.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/RequetesMotsLib.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/bytes/LitteralMacRoman.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/CellulePhrase.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace {

// Shared ground for the tests below: each one starts with the engine running on the compiled
// lexicon and a parse budget set, and leaves no query state, workers or forced processor count to
// the next.
class RequetesMotsReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no query runs without its
        // lexicon; TearDown still runs.
        ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
        Analyseur::MetsBudgetTravail(2000000);
    }
    void TearDown() override
    {
        DetruisRequetesMotsLib();
        DetruitTravailleurs();
        // Replaces the count of 1 that the sentence tests set, which would otherwise carry over
        // into later tests.
        plat::MetsNbProcesseursEssai(0);
    }
};

TEST_F(RequetesMotsReel, AvantLInitialisationRienNEstDonne)
{
    DetruisRequetesMotsLib();
    EXPECT_EQ(DonneDefinitionMotLib("chat"), nullptr);
    LectureLib l;
    EXPECT_EQ(DonneDefinitionLectureLib(&l), nullptr);
    LectureLib* lectures = nullptr;
    // Starts at -1 so that the 0 expected below can only have been written by the call.
    std::int32_t nombre = -1;
    AnalyseFormeLib("mange", 5, lectures, nombre);
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(lectures, nullptr);
    // InitialiseAnalexLib has not been called at this point, and this call must return 1 all the
    // same.
    EXPECT_EQ(InitialiseCaracteresLib(), 1);
}

TEST_F(RequetesMotsReel, LecturesDUneForme)
{
    ASSERT_TRUE(InitialiseAnalexLib());
    // A second call keeps the state.
    ASSERT_TRUE(InitialiseAnalexLib());
    LectureLib* lectures = nullptr;
    std::int32_t nombre = 0;
    AnalyseFormeLib("mange", 5, lectures, nombre);
    ASSERT_GT(nombre, 0);
    ASSERT_NE(lectures, nullptr);
    for (std::int32_t i = 0; i < nombre; ++i) {
        EXPECT_NE(lectures[i].numero, 0) << i;
        // Handles count from 1 in the order of the readings: index 0 has handle 1.
        EXPECT_EQ(lectures[i].poignee, i + 1);
        ASSERT_NE(lectures[i].texteB, nullptr);
        EXPECT_STREQ(lectures[i].texteB, "mange");
        ASSERT_NE(lectures[i].texteA, nullptr);
        // The lexeme's text: «manger» for the verb.
        EXPECT_GT(std::strlen(lectures[i].texteA), 0u);
        EXPECT_NE(DonneDefinitionLectureLib(&lectures[i]), nullptr);
    }
    // The test does not fix the order of the readings: one of them must be the verb, wherever it
    // stands.
    bool verbe = false;
    for (std::int32_t i = 0; i < nombre; ++i) verbe = verbe || std::strcmp(lectures[i].texteA, "manger") == 0;
    EXPECT_TRUE(verbe);
    // A later query gives the next handles.
    LectureLib* autres = nullptr;
    std::int32_t nbAutres = 0;
    AnalyseFormeLib("chat", 4, autres, nbAutres);
    ASSERT_GT(nbAutres, 0);
    // Handles run on across queries: had «mange» given 3 readings, they would hold 1 to 3 and the
    // first of «chat» would hold 4.
    EXPECT_EQ(autres[0].poignee, nombre + 1);
    // The related entries: none in the compiled lexicon's definitions, which
    // hold headwords only; none either for a record without number or
    // handle, or whose handle designates nothing.
    LectureLib* liees = nullptr;
    std::int32_t nbLiees = -1;
    DonneLecturesApparentees(&lectures[0], liees, nbLiees);
    EXPECT_EQ(nbLiees, 0);
    LectureLib vide;
    DonneLecturesApparentees(&vide, liees, nbLiees);
    EXPECT_EQ(nbLiees, 0);
    // Now the record has a number, so only its handle, far above those given out, designates
    // nothing.
    vide.numero = 5;
    vide.poignee = 999999;
    DonneLecturesApparentees(&vide, liees, nbLiees);
    EXPECT_EQ(nbLiees, 0);
    EXPECT_EQ(liees, nullptr);
    // Lengths of 0 or less: nothing.
    AnalyseFormeLib("mange", 0, lectures, nombre);
    // nombre still held the count of the first query, so this call must write the 0 even with
    // nothing to analyse.
    EXPECT_EQ(nombre, 0);
    AnalyseFormeLib("mange", -3, lectures, nombre);
    EXPECT_EQ(nombre, 0);
}

TEST_F(RequetesMotsReel, DefinitionsDeFormesEtDePoigneesInconnues)
{
    ASSERT_TRUE(InitialiseAnalexLib());
    // After initialisation an unknown word gives this text, no longer the null pointer given
    // before it.
    EXPECT_STREQ(DonneDefinitionMotLib("zibroulettexq"), "-- Mot inconnu. --");
    EXPECT_STREQ(DonneDefinitionMotLib(""), "-- Mot inconnu. --");
    EXPECT_NE(DonneDefinitionMotLib("chat"), nullptr);
    // A form far longer than any buffer.
    const std::string longue(5000, 'a');
    EXPECT_STREQ(DonneDefinitionMotLib(longue.c_str()), "-- Mot inconnu. --");
    // A handle that designates no reading.
    const std::string attendu = [] {
        // The expected text goes from Mac Roman to the Windows encoding, as the library returns
        // it; a plain UTF-8 literal would differ on the «é».
        const std::string moteur = "-- Librairie non-initialisée --"_mr;
        // The extra byte leaves room for a terminating zero, which the resize below drops.
        std::string r(moteur.size() + 1, '\0');
        ConvertisMacVersWindows(moteur.data(), static_cast<std::int32_t>(moteur.size()), r.data());
        r.resize(moteur.size());
        return r;
    }();
    // 31 characters in as many bytes, since the «é» takes one byte here and would take two in
    // UTF-8.
    EXPECT_EQ(attendu.size(), 31u);
    for (const std::int32_t poignee : {0, -1, 999999}) {
        LectureLib l;
        l.poignee = poignee;
        const char* texte = DonneDefinitionLectureLib(&l);
        ASSERT_NE(texte, nullptr);
        EXPECT_EQ(std::string(texte), attendu) << poignee;
    }
    EXPECT_EQ(std::string(DonneDefinitionLectureLib(nullptr)), attendu);
}

TEST_F(RequetesMotsReel, UnePhraseCorrigeeUneSeuleFois)
{
    // Existing workers go before the count changes, so that none made under another count stay on.
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(1);
    LibCorr ctrl;
    std::string texte = "Le chat dorment.";
    PhraseLib* phrase = LibCorr::CreePhrase(texte.data(), 2, true, 0);
    ASSERT_NE(phrase, nullptr);
    // The phrase points at the caller's buffer, not at a copy, so texte has to outlive it.
    EXPECT_EQ(phrase->texte, texte.data());
    EXPECT_EQ(phrase->sautsDeLigne, 2);
    EXPECT_EQ(phrase->cellule, nullptr);
    ctrl.CorrigePhrase(phrase);
    ASSERT_NE(phrase->cellule, nullptr);
    EXPECT_TRUE(phrase->cellule->EstAnalysee());
    // The one error is the plural verb after a singular subject; it counts on the phrase and in
    // the controller's total.
    EXPECT_EQ(phrase->erreur, 1);
    EXPECT_EQ(phrase->analyseeMaintenant, 1);
    EXPECT_EQ(phrase->aAnalyser, 0);
    EXPECT_EQ(ctrl.DonneNbErreurs(), 1);
    // The cell is analysed: a second call does nothing.
    phrase->erreur = 5;
    // The sentence itself gives 1, so the 5 is a marker that a second analysis would overwrite.
    ctrl.CorrigePhrase(phrase);
    EXPECT_EQ(phrase->erreur, 5);
    EXPECT_EQ(ctrl.DonneNbErreurs(), 1);
    EXPECT_EQ(texte, "Le chat dorment.");
    LibCorr::SupprimePhrase(phrase);
    ctrl.CorrigePhrase(nullptr);
}

TEST_F(RequetesMotsReel, LimiteDErreursAtteinteAvantUnePhrase)
{
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(1);
    LibCorr ctrl;
    // A check with a limit of 1 that finds an error.
    PhraseLib** phrases = nullptr;
    std::int32_t nombre = 0;
    OptionsLib options;
    options.limiteErreurs = 1;
    ctrl.DecoupeEtCorrige("Les chats dort.", phrases, nombre, &options, true, nullptr);
    ASSERT_EQ(ctrl.DonneNbErreurs(), 1);
    std::string texte = "Les enfant jouent.";
    PhraseLib* phrase = LibCorr::CreePhrase(texte.data(), 0, true, 0);
    ctrl.CorrigePhrase(phrase);
    // The total of 1 already equals the limit kept from the check above, so the phrase is flagged
    // and gets no cell, although «Les enfant» holds an error.
    EXPECT_EQ(phrase->limiteAtteinte, 1);
    EXPECT_EQ(phrase->cellule, nullptr);
    EXPECT_EQ(phrase->analyseeMaintenant, 0);
    LibCorr::SupprimePhrase(phrase);
    // The caller owns what DecoupeEtCorrige handed over: first each phrase is released, then the
    // array that held them.
    for (std::int32_t i = 0; i < nombre; ++i) LibCorr::SupprimePhrase(phrases[i]);
    delete[] phrases;
}

}  // namespace
