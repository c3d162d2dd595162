// The framework's correction controller on the compiled lexicon: the error
// flag of each sentence against the window-less controller's reports, the
// error limit, the mention-only check, the sentences kept from one check to
// the next and the excluded zones.

#include "app/framework/LibCorr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/framework/OptionsLib.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/StatsLib.h"
#include "app/shell/DemarrageMoteur.h"
#include "bench/PhrasesReference.h"
#include "bench/TexteInterfaceBanc.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/MentionPieceJointe.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "platform/sys/Processeurs.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/app/corrector/TravailleursEssai.h"
#include "tests/app/framework/PhrasesEssai.h"

namespace {

// The analysis budget of the check program, counted in work: the same
// answer whatever the machine's load.
constexpr std::uint64_t kBudgetTravail = 2000000;

using Phrases = PhrasesEssai;

class LibCorrReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
        Analyseur::MetsBudgetTravail(kBudgetTravail);
    }
    void TearDown() override
    {
        MetsTestMentionPieceJointe(nullptr);
        Prefs::MetsInstance(nullptr);
        // The next test's pool is made again, with the processors it asks.
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(0);
    }
    // One worker: the sentences are analysed one after the other, in text
    // order.
    static void UnSeulTravailleur()
    {
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(1);
    }
};

// The starts of the sentences that the window-less controller (the check
// program's) reports a detection in, and its number of sentence cells.
std::set<std::int64_t> PhrasesSignalees(const std::string& texte, std::int32_t& nbPhrases)
{
    CtrlCorrSimple ctrl;
    std::vector<Souligne*> detections;
    nbPhrases = ctrl.CorrigeEtCollecte(texte.c_str(), detections);
    std::set<std::int64_t> debuts;
    for (const Souligne* s : detections)
        if (s != nullptr && s->DonneSorte() != 0 && s->DonneAffichage() != nullptr)
            debuts.insert(s->DonneAffichage()->maPhrase->monDebut);
    return debuts;
}

// The interface's text (Windows-1252) of an engine text (Mac Roman).
std::string TexteInterface(const std::string& moteur)
{
    return texte_interface::VersInterface(moteur);
}

std::set<std::int64_t> PhrasesEnErreur(const Phrases& p)
{
    std::set<std::int64_t> debuts;
    for (std::int32_t i = 0; i < p.nombre; ++i)
        if (p[i]->erreur != 0) debuts.insert(p[i]->debut);
    return debuts;
}

TEST_F(LibCorrReel, DrapeauxDErreurCommeLesRapportsDuProgrammeDeVerification)
{
    const std::vector<std::string> textes = {
        "Le chat dorment. Il pleut. Les chats dort.",
        "Nous partons demain. Les enfant jouent dans le jardin. Il a mang\x8E une pomme.",
        "Elle est parti hier soir.\rLe train arrive \x88 10 heures.",
    };
    for (const std::string& texte : textes) {
        std::int32_t nbSimple = 0;
        const std::set<std::int64_t> attendues = PhrasesSignalees(texte, nbSimple);
        LibCorr ctrl;
        Phrases p;
        ctrl.DecoupeEtCorrige(TexteInterface(texte).c_str(), p.tableau, p.nombre, nullptr, true, nullptr);
        EXPECT_EQ(p.nombre, nbSimple) << texte;
        EXPECT_EQ(PhrasesEnErreur(p), attendues) << texte;
        for (std::int32_t i = 0; i < p.nombre; ++i) {
            EXPECT_EQ(p[i]->analyseeMaintenant, 1) << texte << " " << i;
            EXPECT_EQ(p[i]->aAnalyser, 0) << texte << " " << i;
            EXPECT_EQ(p[i]->limiteAtteinte, 0) << texte << " " << i;
            // Only the record's fields outlive the analysis.
            EXPECT_EQ(p[i]->cellule->DonneResultat(), nullptr) << texte << " " << i;
        }
        EXPECT_EQ(ctrl.DonneNbErreurs(), static_cast<std::int16_t>(attendues.size())) << texte;
        // Nothing is left served once the check is over.
        EXPECT_NE(DonneCtrlCourant(), &ctrl);
    }
    // The detections of the first text.
    LibCorr ctrl;
    Phrases p;
    ctrl.DecoupeEtCorrige(textes[0].c_str(), p.tableau, p.nombre, nullptr, true, nullptr);
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{1, 0, 1}));
}

TEST_F(LibCorrReel, LimiteDErreursAtteinteSurUnTravailleur)
{
    UnSeulTravailleur();
    LibCorr ctrl;
    Phrases p;
    OptionsLib options;
    options.limiteErreurs = 1;
    ctrl.DecoupeEtCorrige("Le chat dorment. Il pleut. Les chats dort. Nous partons.", p.tableau, p.nombre, &options,
                          true, nullptr);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(p.Champ(&PhraseLib::limiteAtteinte), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{1, 0, 0, 0}));
    // Not analysed: they still need it at the next check.
    EXPECT_EQ(p.Champ(&PhraseLib::aAnalyser), (std::vector<int>{0, 1, 1, 1}));
    // Without limit the next check analyses them and their flags are those
    // of that check.
    options.limiteErreurs = -1;
    ctrl.DecoupeEtCorrige("Le chat dorment. Il pleut. Les chats dort. Nous partons.", p.tableau, p.nombre, &options,
                          true, nullptr);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(p.Champ(&PhraseLib::limiteAtteinte), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(ctrl.DonneNbErreurs(), 2);
}

TEST_F(LibCorrReel, LimiteDErreursSurHuitTravailleurs)
{
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    std::string texte;
    for (int i = 0; i < 40; ++i) texte += "Les chats dort. ";
    LibCorr ctrl;
    Phrases p;
    OptionsLib options;
    options.limiteErreurs = 1;
    ctrl.DecoupeEtCorrige(texte.c_str(), p.tableau, p.nombre, &options, true, nullptr);
    ASSERT_EQ(p.nombre, 40);
    int erreurs = 0;
    int limitees = 0;
    for (std::int32_t i = 0; i < p.nombre; ++i) {
        erreurs += p[i]->erreur;
        if (p[i]->limiteAtteinte != 0) {
            ++limitees;
            EXPECT_EQ(p[i]->erreur, 0) << i;
            EXPECT_EQ(p[i]->analyseeMaintenant, 0) << i;
        }
    }
    // The first error is counted; only the sentences already under way on
    // the other workers may still add theirs.
    EXPECT_GE(erreurs, 1);
    EXPECT_LE(erreurs, 8);
    EXPECT_EQ(erreurs + limitees, 40);
    EXPECT_EQ(ctrl.DonneNbErreurs(), erreurs);
}

// The fixture's attachment mention: the word « jointe ».
bool MotJointe(const Mot& mot)
{
    const char* forme = mot.DonneForme();
    return forme != nullptr && std::strcmp(forme, "jointe") == 0;
}

TEST_F(LibCorrReel, MentionSeuleSArreteALaPremiereMention)
{
    UnSeulTravailleur();
    PrefsEnMemoire prefs;
    Prefs::MetsInstance(&prefs);
    MetsTestMentionPieceJointe(&MotJointe);
    LibCorr ctrl;
    Phrases p;
    OptionsLib options;
    options.limiteErreurs = -1;
    options.mentionSeule = 1;
    StatsLib stats;
    ctrl.DecoupeEtCorrige("Les chats dort. Voici la facture jointe. Le chat dorment. Nous partons.", p.tableau,
                          p.nombre, &options, true, &stats);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(stats.mentionTrouvee, 1);
    ASSERT_NE(stats.mention, nullptr);
    EXPECT_STREQ(stats.mention, "jointe");
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{0, 0, 0, 0}));
    // The sentences after the mention are left.
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{1, 1, 0, 0}));
    LibCorr::LibereStats(&stats);
    EXPECT_EQ(stats.mention, nullptr);

    // With the errors asked for, the mention is still recorded and every
    // sentence analysed.
    options.mentionSeule = 0;
    Phrases q;
    ctrl.DecoupeEtCorrige("Les chats dort. Voici la facture jointe. Le chat dorment. Nous partons.", q.tableau,
                          q.nombre, &options, true, &stats);
    ASSERT_EQ(q.nombre, 4);
    EXPECT_EQ(stats.mentionTrouvee, 1);
    ASSERT_NE(stats.mention, nullptr);
    EXPECT_STREQ(stats.mention, "jointe");
    EXPECT_EQ(q.Erreurs(), (std::vector<int>{1, 0, 1, 0}));
    LibCorr::LibereStats(&stats);
    // A text without a mention leaves the record clear.
    ctrl.DecoupeEtCorrige("Il pleut.", q.tableau, q.nombre, &options, true, &stats);
    EXPECT_EQ(stats.mentionTrouvee, 0);
    EXPECT_EQ(stats.mention, nullptr);
}

TEST_F(LibCorrReel, SeulesLesPhrasesModifieesSontAnalyseesDeNouveau)
{
    LibCorr ctrl;
    Phrases p;
    ctrl.DecoupeEtCorrige("Le chat dorment. Il pleut. Les chats dort.", p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 3);
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{1, 0, 1}));
    // Unchanged: nothing is analysed again, the flags stay.
    ctrl.DecoupeEtCorrige("Le chat dorment. Il pleut. Les chats dort.", p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 3);
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(ctrl.DonneNbErreurs(), 2);
    // The middle sentence edited.
    ctrl.DecoupeEtCorrige("Le chat dorment. Il pleuvent. Les chats dort.", p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 3);
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{1, 1, 1}));
    // Edited so that the ending before the last sentence changes.
    ctrl.DecoupeEtCorrige("Le chat dorment. Pleut-il ? Les chats dort.", p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 3);
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(p[0]->erreur, 1);
    EXPECT_EQ(p[2]->erreur, 1);
}

TEST_F(LibCorrReel, PhrasesDUneZoneExclueNonAnalysees)
{
    LibCorr ctrl;
    Phrases p;
    char ouvre[3] = {};
    char ferme[3] = {};
    ConvertisMacVersWindows("\x07\xD9", 2, ouvre);
    ConvertisMacVersWindows("\x07\xD8", 2, ferme);
    const std::string texte = std::string("Il pleut. ") + ouvre + "Les chats dort." + ferme + " Le chat dorment.";
    ctrl.DecoupeEtCorrige(texte.c_str(), p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 3);
    EXPECT_STREQ(p[1]->texte, "Les chats dort.");
    EXPECT_EQ(p[1]->debut, 10);
    EXPECT_EQ(p[2]->debut, 26);
    EXPECT_EQ(p.Champ(&PhraseLib::exclue), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(p.Erreurs(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(p.Champ(&PhraseLib::analyseeMaintenant), (std::vector<int>{1, 0, 1}));
}

TEST_F(LibCorrReel, LangueDuTexte)
{
    LibCorr ctrl;
    EXPECT_TRUE(ctrl.ContientLangueTraitee(
        "Les enfants de la voisine jouent dans le jardin depuis le matin, pendant que leurs parents font le repas "
        "de midi avec les fruits du potager. See you soon."));
    EXPECT_FALSE(
        ctrl.ContientLangueTraitee("The weather is nice today. We are going to the beach with our friends. "
                                   "They will bring the food."));
    EXPECT_FALSE(ctrl.ContientLangueTraitee(""));
}

// The sentences of the French Debian Reference, laid end to end.
TEST_F(LibCorrReel, PhrasesReellesCommeLeProgrammeDeVerification)
{
    std::vector<std::string> phrases = phrases_reference::Phrases();
    ASSERT_GE(phrases.size(), 300u) << "texte de la Debian Reference absent (paquet debian-reference-fr)";
    phrases.resize(300);
    const std::string moteur = texte_interface::TexteMoteur(phrases);
    std::int32_t nbSimple = 0;
    const std::set<std::int64_t> attendues = PhrasesSignalees(moteur, nbSimple);
    LibCorr ctrl;
    Phrases p;
    ctrl.DecoupeEtCorrige(TexteInterface(moteur).c_str(), p.tableau, p.nombre, nullptr, true, nullptr);
    EXPECT_EQ(p.nombre, nbSimple);
    EXPECT_EQ(PhrasesEnErreur(p), attendues);
    EXPECT_FALSE(attendues.empty());
}

}  // namespace
