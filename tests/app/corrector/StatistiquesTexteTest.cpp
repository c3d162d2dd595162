// The statistics of a corrector's text: the status line, the sizes, the
// performance, the distributions, the recurrent words and the etymology,
// the recomputation after a settings change and the repetition thread.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilStatsRepetitions.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/sStats.h"
#include "base/containers/ListeD.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/EtymologieMots.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Dossiers.h"
#include "settings/Appli.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"
#include "tests/app/corrector/PhrasesMontrees.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"

namespace {

using namespace std::chrono_literals;
using phrases_montrees::kDeuxSens;
using phrases_montrees::Lecture;
using phrases_montrees::PhrasesMontrees;

// Returns a copy of the bytes, so the result does not depend on the life of `u`. A null pointer
// becomes an empty string, because building a std::string from null is undefined.
std::string UTF8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s == nullptr ? std::string() : std::string(s);
}

// The two UTF-8 bytes of U+00A0. The expected texts are compared byte by byte, so an ordinary
// space between a number and its noun would fail.
const std::string kNbsp = "\xC2\xA0";

// A corrector whose list holds n shown sentences that are never read (only
// their number counts); emptied before it goes.
struct CorrecteurCompte {
    explicit CorrecteurCompte(int n)
    {
        // The same address is added n times. It points to an int and not to an Affichage, so this
        // helper suits only the figures that take the length of the list without looking at its
        // items.
        for (int i = 0; i < n; ++i) ctrl.mesAffichages->AjouteFin(&faux);
    }
    // The body of a destructor runs before the members are destroyed, so the corrector's own
    // destruction finds an empty list and never meets the pointers to the int.
    ~CorrecteurCompte() { ctrl.mesAffichages->Vide(); }
    CtrlCorrecteur ctrl;
    int faux = 0;
};

TEST(StatistiquesTexte, TexteSansPhrase)
{
    CtrlCorrecteur ctrl;
    std::array<UniChaine, 5> textes;
    // A corrector without text gives five empty strings, not zero counts. Once there are sentences
    // a zero is written out, as "0 alerte" in the next test.
    ctrl.DonneStatsLocales(textes);
    for (const UniChaine& t : textes) EXPECT_EQ(UTF8(t), "");
    sStatsPanneaux::sPerformances p;
    ctrl.DonneStatsPerformances(p);
    // Without errors only the first text is filled, and the score and the level take their best
    // values, 1.0 and 5.
    EXPECT_EQ(UTF8(p.textes[0]), "Aucune erreur");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(UTF8(p.textes[i]), "");
    EXPECT_DOUBLE_EQ(p.score, 1.0);
    EXPECT_EQ(p.niveau, 5);
    // The averages of an empty text are 0, not a division by zero.
    sStatsPanneaux::sTailles t;
    ctrl.DonneStatsTailles(t);
    for (const UniChaine& m : t.moyennes) EXPECT_EQ(UTF8(m), "0,0");
}

// The counters are set by hand, so no analysis runs. The first text shows "shown/total" while the
// two numbers differ, then the total alone once they are equal.
TEST(StatistiquesTexte, LigneDEtatPendantEtApresLAnalyse)
{
    CtrlCorrecteur ctrl;
    ctrl.monNbPhrases = 30;
    ctrl.monNbPhrasesAffichees = 12;
    ctrl.mesStats.nbMots = 1;
    // The status line takes its errors from nbErreursNC, while the performance figures are tested
    // through nbErreurs: setting one does not stand for the other.
    ctrl.mesStats.nbErreursNC = 2;
    ctrl.mesStats.nbAlertes = 0;
    ctrl.mesStats.nbAmbig = 3;
    std::array<UniChaine, 5> textes;
    ctrl.DonneStatsLocales(textes);
    EXPECT_EQ(UTF8(textes[0]), "12/30" + kNbsp + "phrases");
    EXPECT_EQ(UTF8(textes[1]), "1" + kNbsp + "mot");
    EXPECT_EQ(UTF8(textes[2]), "2" + kNbsp + "erreurs");
    // Zero takes the singular, as French requires; the plural starts at 2.
    EXPECT_EQ(UTF8(textes[3]), "0" + kNbsp + "alerte");
    EXPECT_EQ(UTF8(textes[4]), "3" + kNbsp + "ambigüités");
    ctrl.monNbPhrasesAffichees = 30;
    ctrl.DonneStatsLocales(textes);
    EXPECT_EQ(UTF8(textes[0]), "30" + kNbsp + "phrases");
    ctrl.monNbPhrases = 1;
    ctrl.monNbPhrasesAffichees = 1;
    ctrl.DonneStatsLocales(textes);
    EXPECT_EQ(UTF8(textes[0]), "1" + kNbsp + "phrase");
}

TEST(StatistiquesTexte, Performances)
{
    // One row holds the counts put in and the results expected. The rate per 100 words is cut, not
    // rounded: 3 errors in 17 words make 17.6, shown as 17, and 1 in 1000 makes 0.1, shown as 0.
    // The rate per sentence keeps one decimal: 10 errors over 4 sentences give "2,5".
    struct Cas {
        int erreurs, mots, phrases;
        double score;
        int niveau;
        const char* textes[4];
    } cas[] = {
        {1,
         1000,
         1,
         1.0,
         5,
         {"1 erreur/1000 mots :", "0 erreur par 100 mots", "1 erreur/1 phrase :", "1,0 erreur par phrase"}},
        {10,
         100,
         4,
         0.401,
         2,
         {"10 erreurs/100 mots :", "10 erreurs par 100 mots", "10 erreurs/4 phrases :", "2,5 erreurs par phrase"}},
        {3,
         17,
         1,
         0.28,
         2,
         {"3 erreurs/17 mots :", "17 erreurs par 100 mots", "3 erreurs/1 phrase :", "3,0 erreurs par phrase"}},
        {0, 17, 1, 1.0, 5, {"Aucune erreur", "", "", ""}},
        {50,
         10,
         1,
         0.0,
         1,
         {"50 erreurs/10 mots :", "500 erreurs par 100 mots", "50 erreurs/1 phrase :", "50,0 erreurs par phrase"}},
    };
    for (const Cas& c : cas) {
        // The number of sentences in these texts comes from the length of the list of shown
        // sentences; monNbPhrases is left unset here.
        CorrecteurCompte cc(c.phrases);
        cc.ctrl.mesStats.nbErreurs = c.erreurs;
        cc.ctrl.mesStats.nbMots = c.mots;
        sStatsPanneaux::sPerformances p;
        cc.ctrl.DonneStatsPerformances(p);
        // The score is compared within 0.005, since the table holds rounded values. The streamed
        // "errors/words" pair tells which row failed.
        EXPECT_NEAR(p.score, c.score, 0.005) << c.erreurs << "/" << c.mots;
        EXPECT_EQ(p.niveau, c.niveau) << c.erreurs << "/" << c.mots;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(UTF8(p.textes[i]), c.textes[i]) << c.erreurs << "/" << c.mots;
    }
}

TEST(StatistiquesTexte, Tailles)
{
    // The unit follows the average and turns plural from 2,0 on: 3 sentences over 2 paragraphs
    // give "1,5" with "phrase", 4 over 2 give "2,0" with "phrases". The last row has no paragraph
    // and must give 0,0 instead of dividing by zero.
    struct Cas {
        int phrases, paragraphes;
        const char* moyenne;
        const char* unite;
    } cas[] = {
        {3, 2, "1,5", "phrase par paragraphe"},
        {4, 2, "2,0", "phrases par paragraphe"},
        {1, 0, "0,0", "phrase par paragraphe"},
    };
    for (const Cas& c : cas) {
        CorrecteurCompte cc(c.phrases);
        cc.ctrl.mesStats.nbParag = c.paragraphes;
        cc.ctrl.mesStats.nbMots = 17;
        cc.ctrl.mesStats.nbCarSansEsp = 70;
        cc.ctrl.mesStats.nbCarac = 86;
        sStatsPanneaux::sTailles t;
        cc.ctrl.DonneStatsTailles(t);
        EXPECT_EQ(UTF8(t.moyennes[0]), c.moyenne);
        EXPECT_EQ(UTF8(t.unites[0]), c.unite);
        EXPECT_EQ(t.nbPhrases, c.phrases);
        // The name follows the count itself, not the average: with 3 sentences in 2 paragraphs it
        // is plural while the unit above stays singular.
        EXPECT_EQ(UTF8(t.noms[0]), c.paragraphes > 1 ? "paragraphes" : "paragraphe");
        // The average word length leaves the spaces out: 70 / 17 = 4.1. Using nbCarac would give
        // 86 / 17 = 5.1, so the two counters cannot be swapped unnoticed.
        EXPECT_EQ(UTF8(t.moyennes[2]), "4,1");
        EXPECT_EQ(UTF8(t.unites[2]), "caractères par mot");
        EXPECT_EQ(UTF8(t.noms[3]), "caractères (sans espaces)");
    }
}

TEST(StatistiquesTexte, Repartitions)
{
    CtrlCorrecteur ctrl;
    CompteDetection(ctrl.mesStats, 74);
    // The tables are indexed from the first prism of their group: errors subtract 72, alerts 127.
    // Prism 74 is therefore slot 2, prism 73 slot 1, and alert 128 slot 1 of its own table.
    ctrl.mesStats.tabErreursMajeures[74 - 72] = 2;
    ctrl.mesStats.tabErreursMajeures[73 - 72] = 2;
    ctrl.mesStats.tabAlertes[128 - 127] = 3;
    std::vector<sStatsPanneaux::sLigneRepartition> erreurs;
    ctrl.DonneRepartitionPrincipale(72, erreurs);
    ASSERT_FALSE(erreurs.empty());
    EXPECT_EQ(erreurs[0].prisme, 73);
    EXPECT_EQ(UTF8(erreurs[0].libelle), "Orthographe");
    // The class row shows the 2 of its own slot, not 4: the 2 major errors recorded under prism 74
    // are not added to it.
    EXPECT_EQ(erreurs[0].majeures, 2);
    EXPECT_EQ(erreurs[0].alertes, 0);
    for (const auto& l : erreurs) {
        EXPECT_GE(l.prisme, 73);
        EXPECT_LE(l.prisme, 126);
    }
    std::vector<sStatsPanneaux::sLigneRepartition> alertes;
    // 130 has no count of its own here. It only selects the group of alerts, whose first row is
    // prism 128.
    ctrl.DonneRepartitionPrincipale(130, alertes);
    ASSERT_FALSE(alertes.empty());
    EXPECT_EQ(alertes[0].prisme, 128);
    EXPECT_EQ(alertes[0].alertes, 3);
    EXPECT_EQ(alertes[0].majeures, 0);
    std::vector<sStatsPanneaux::sLigneRepartition> aucune;
    // A prism outside both groups gives no rows.
    ctrl.DonneRepartitionPrincipale(200, aucune);
    EXPECT_TRUE(aucune.empty());
    // The sub-classes of spelling, from the class or one of them.
    std::vector<sStatsPanneaux::sLigneRepartition> sous;
    ctrl.DonneRepartitionSecondaire(73, sous);
    ASSERT_FALSE(sous.empty());
    EXPECT_EQ(sous[0].prisme, 74);
    EXPECT_EQ(sous[0].majeures, 2);
    std::vector<sStatsPanneaux::sLigneRepartition> memes;
    ctrl.DonneRepartitionSecondaire(75, memes);
    EXPECT_EQ(memes.size(), sous.size());
    std::vector<sStatsPanneaux::sLigneRepartition> rien;
    // 72 stands for the whole group of errors and not for one class, so it has no sub-classes to
    // detail.
    ctrl.DonneRepartitionSecondaire(72, rien);
    EXPECT_TRUE(rien.empty());
}

TEST(StatistiquesTexte, MotsRecurrentsEnCache)
{
    CtrlCorrecteur ctrl;
    ctrl.mesStats.freqMots[sNoMotCateg{-5, 45, 2}] = 3;
    ctrl.mesStats.freqMots[sNoMotCateg{-6, 45, 2}] = 0;  // counted out again: no row
    // The spelling is filed under -5, the number used in the frequency key above; that shared
    // number is how the row gets its text.
    ctrl.maTableGraphies.Mets(-5, UniChaine("zibroulette", UniChaine::kCodageUTF8));
    std::vector<sStatsPanneaux::sLigneMot> lignes;
    ctrl.DonneMotsRecurrents(lignes);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].nombre, 3u);
    ASSERT_NE(lignes[0].resultat, nullptr);
    EXPECT_STREQ(lignes[0].resultat->mot, "zibroulette");
    std::vector<sStatsPanneaux::sLigneMot> encore;
    ctrl.DonneMotsRecurrents(encore);
    ASSERT_EQ(encore.size(), 1u);
    // Comparing the addresses, not the words, shows that the second call hands out the same result
    // object.
    EXPECT_EQ(encore[0].resultat, lignes[0].resultat);  // built once
}

TEST(StatistiquesTexte, EtymologieSurUneTableDEssai)
{
    EtymologieMots table;
    // Names are stored with their article. The statistics drop an indefinite one, so "un arabe"
    // becomes "arabe", but keep the definite one in "le latin".
    table.MetsNomLangue(1, "le latin");
    table.MetsNomLangue(2, "un arabe");
    table.MetsNomLangue(3, "une langue bantoue");
    EtymologieMots::Installe(&table);
    CtrlCorrecteur ctrl;
    // The key is the origin, then the language. Origin 2 therefore totals 2 + 1 + 5 = 8 over
    // languages 2, 3 and 9, the unnamed one included.
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{1, 1}] = 4;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{2, 2}] = 2;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{2, 3}] = 1;
    ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{2, 9}] = 5;  // a language without name
    sStatsPanneaux::sEtymologie e;
    ctrl.DonneStatsEtymologie(e, 0);
    EXPECT_EQ(e.parOrigine[1], 4u);
    EXPECT_EQ(e.parOrigine[2], 8u);
    ASSERT_EQ(e.parLangue.size(), 4u);
    EXPECT_EQ(UTF8(e.parLangue[1].nom), "le latin");
    EXPECT_EQ(UTF8(e.parLangue[2].nom), "arabe");
    EXPECT_EQ(UTF8(e.parLangue[3].nom), "langue bantoue");
    EXPECT_EQ(UTF8(e.parLangue[9].nom), "");
    EXPECT_EQ(e.parLangue[9].nombre, 5u);
    // With an origin filter only its languages get rows; every origin keeps
    // its total.
    ctrl.DonneStatsEtymologie(e, 1);
    EXPECT_EQ(e.parOrigine[2], 8u);
    // The same structure is filled again: the four rows of the first call must be gone, leaving
    // language 1 alone.
    ASSERT_EQ(e.parLangue.size(), 1u);
    EXPECT_EQ(e.parLangue.begin()->first, 1);
    // The table is a local object, so it is withdrawn before the test ends. Doing it here also
    // proves that the next names no longer come from it.
    EtymologieMots::Installe(nullptr);
    // The names stay in the corrector's cache.
    ctrl.DonneStatsEtymologie(e, 0);
    EXPECT_EQ(UTF8(e.parLangue[2].nom), "arabe");
    EXPECT_TRUE(EtymologieMots::Donne().DonneLangues(12).empty());
}

// With the etymology file in the data folder and no table installed, the
// origins' statistics name the languages from it.
TEST(StatistiquesTexte, EtymologieDuFichierDeDonnees)
{
    // The process number in the name keeps test programs running at the same time out of each
    // other's folder.
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("stats-etymologie-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    EcrivainDicoDiacro e;
    // The position in the list is the language's number: entry 0 is left empty so that 1 is "le
    // latin" and 2 "un arabe".
    e.textes[5] = {"", "le latin", "un arabe"};
    e.languesMots[12] = {{1, 1}, {2, 2}};
    e.Ecris(dossier / DicoDiacro::kNomFichier);
    // The folder is changed before the dictionary is released, so that the next lookup opens the
    // file just written.
    plat::MetsDossierDonneesInstallees(dossier.string());
    DicoDiacro::Libere();
    ASSERT_EQ(EtymologieMots::Donne().DonneLangues(12).size(), 2u);
    CtrlCorrecteur ctrl;
    for (const EtymologieMots::sLangue& l : EtymologieMots::Donne().DonneLangues(12))
        ++ctrl.mesStats.freqEtymo[diacro::InfoLangueIndex{l.origine, l.langue}];
    sStatsPanneaux::sEtymologie s;
    ctrl.DonneStatsEtymologie(s, 0);
    EXPECT_EQ(s.parOrigine[1], 1u);
    EXPECT_EQ(s.parOrigine[2], 1u);
    EXPECT_EQ(UTF8(s.parLangue[1].nom), "le latin");
    EXPECT_EQ(UTF8(s.parLangue[2].nom), "arabe");
    // Clean-up goes in reverse: the dictionary is released, the data folder reset, and only then
    // are the files removed.
    DicoDiacro::Libere();
    plat::MetsDossierDonneesInstallees("");
    std::filesystem::remove_all(dossier);
}

// One sentence where a noun of threshold 1 is repeated, with 4 repetitions
// counted beforehand.
void ChatEtChat(PhrasesMontrees& p)
{
    // Tokens 0 and 2 are the two "chat". Both get the same reading, number 7, which makes them one
    // word repeated.
    p.Ajoute("chat et chat.", [](std::vector<sInfoMot>& l) {
        l[0] = Lecture(7, 45, 2, kDeuxSens);
        l[2] = Lecture(7, 45, 2, kDeuxSens);
    });
    sStats& s = p.ctrl.mesStats;
    // The counter starts at -1, meaning not counted, so it is set to 0 before the four detections.
    // The 4 differs on purpose from the 2 found in the text: it tells a kept count from a new one.
    s.tabOccurPrisme[172] = 0;
    for (int i = 0; i < 4; ++i) CompteDetection(s, 172);
}

TEST(StatistiquesTexte, ReglagesChangesSansRelancerGardentRepetitionsEtCitations)
{
    // Declared before the corrector, the settings are destroyed after it, so they stay installed
    // while a thread may still be counting.
    PrefsInstallees installees;
    PhrasesMontrees p;
    ChatEtChat(p);
    sStats& s = p.ctrl.mesStats;
    for (int i = 0; i < 2; ++i) CompteDetection(s, 204);
    p.ctrl.RecalculeStatistiques(false);
    EXPECT_EQ(s.tabOccurPrisme[172], 4);
    EXPECT_EQ(s.tabOccurPrisme[204], 2);
    EXPECT_FALSE(p.ctrl.StatsRepetitionsEnCours());
    // Asked to count again, the thread does: 2 repetitions.
    p.ctrl.RecalculeStatistiques(true);
    // The end of the count reaches the corrector through this thread's loop, so the loop has to
    // run for the state to change. The ten seconds only bound a failure.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return !p.ctrl.StatsRepetitionsEnCours(); }, 10s));
    EXPECT_EQ(s.tabOccurPrisme[172], 2);
    // The thread recounts prism 172 alone; the two detections of 204 come through untouched.
    EXPECT_EQ(s.tabOccurPrisme[204], 2);
}

// Same starting point as the test above, but through the settings notification, whose second
// argument decides whether the repetition thread is started again.
TEST(StatistiquesTexte, UnChangementDeReglagesRecompteLesStatistiques)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    ChatEtChat(p);
    sStats& s = p.ctrl.mesStats;
    // Without a restart the repetition count is kept.
    p.ctrl.PrismeReglagesChanges(false, false);
    EXPECT_EQ(s.tabOccurPrisme[172], 4);
    EXPECT_FALSE(p.ctrl.StatsRepetitionsEnCours());
    // With one, the thread counts the text's 2 again.
    p.ctrl.PrismeReglagesChanges(false, true);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return !p.ctrl.StatsRepetitionsEnCours(); }, 10s));
    EXPECT_EQ(s.tabOccurPrisme[172], 2);
}

// ---- The repetition thread

// Two sentences where a noun of threshold 1 is repeated.
void DeuxPhrasesRepetees(PhrasesMontrees& p)
{
    p.Ajoute("Le chat dort.", [](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens); });
    p.Ajoute("Un chat rit.", [](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens); });
}

TEST(FilStatsRepetitions, CompteLesRepetitionsEtPoste)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    DeuxPhrasesRepetees(p);
    EXPECT_EQ(p.ctrl.mesStats.tabOccurPrisme[172], -1);  // not counted yet
    p.ctrl.LanceStatsRepetitions();
    // This holds even if the thread has already finished its work: the corrector drops it only
    // when the loop runs, which has not happened yet. That also makes reading monFilStats on the
    // next line valid.
    ASSERT_TRUE(p.ctrl.StatsRepetitionsEnCours());
    EXPECT_EQ(p.ctrl.monFilStats->DonneIdentifiant(), FilStatsRepetitions::kSorte);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return !p.ctrl.StatsRepetitionsEnCours(); }, 10s));
    // Each "chat" repeats the other: one range in each sentence.
    EXPECT_EQ(p.ctrl.mesStats.tabOccurPrisme[172], 2);
    EXPECT_EQ(p.affichages[0]->monNbRepetitions, 1);
    EXPECT_EQ(p.affichages[1]->monNbRepetitions, 1);
    // The ranges of prism 172 in the second sentence.
    std::vector<std::int32_t> plages;
    std::vector<std::uint16_t> prismes;
    // The cursor must stand on the sentence being searched, since the neighbours are reached from
    // it.
    p.affichages[1]->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(1), &plages, &prismes, nullptr);
    ASSERT_EQ(plages.size(), 1u);
    EXPECT_EQ(prismes[0], 172);
}

TEST(FilStatsRepetitions, ArretEntreDeuxPhrasesSansPoste)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    DeuxPhrasesRepetees(p);
    // The hook runs on the counting thread just before each sentence, with its index. Stopping at
    // index 1 lets sentence 0 be counted and leaves sentence 1 out.
    p.ctrl.MetsAvantPhraseStats([&](std::int32_t i) {
        if (i == 1) p.ctrl.monFilStats->Arrete();
    });
    p.ctrl.LanceStatsRepetitions();
    FilStatsRepetitions* fil = p.ctrl.monFilStats;
    ASSERT_NE(fil, nullptr);
    // Waiting for the end comes before reading the counters, which the thread writes.
    fil->AttendsFin();
    // The loop gets no result: the thread is still the corrector's.
    plat::Boucle::Courante().TourneJusqua([] { return false; }, 200ms);
    EXPECT_FALSE(fil->APoste());
    EXPECT_EQ(p.ctrl.monFilStats, fil);
    EXPECT_EQ(p.ctrl.mesStats.tabOccurPrisme[172], 1);  // the first sentence only
    EXPECT_EQ(p.affichages[0]->monNbRepetitions, 1);
    EXPECT_EQ(p.affichages[1]->monNbRepetitions, 0);
    // A stopped thread posts nothing, so the corrector lets go of it only through this call; `fil`
    // is not used afterwards.
    p.ctrl.ArreteStatsRepetitions();
    EXPECT_FALSE(p.ctrl.StatsRepetitionsEnCours());
    p.ctrl.MetsAvantPhraseStats(nullptr);
}

TEST(FilStatsRepetitions, LeDestructeurArreteLeFil)
{
    PrefsInstallees installees;
    // The flags live outside the inner block, so they outlast the corrector and its thread and can
    // be read after both are gone.
    std::atomic<bool> entre{false};
    std::atomic<bool> libere{false};
    {
        PhrasesMontrees p;
        p.arreteParLeDestructeur = true;
        DeuxPhrasesRepetees(p);
        // The main thread leaves the block only once the hook has been entered, so destruction
        // finds a count in progress. The hook ends only on a stop request, and `libere` is sure to
        // be set afterwards only if the destructor also waited for the thread.
        p.ctrl.MetsAvantPhraseStats([&](std::int32_t) {
            entre.store(true);
            // Held until the corrector asks it to stop.
            while (!p.ctrl.monFilStats->EstArrete()) std::this_thread::sleep_for(1ms);
            libere.store(true);
        });
        p.ctrl.LanceStatsRepetitions();
        while (!entre.load()) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(libere.load());
}

// Settings changes race the thread: every recomputation stops and waits for
// it first (run under the thread sanitizer).
TEST(FilStatsRepetitions, RecalculsPendantLeComptage)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    for (int i = 0; i < 20; ++i)
        p.Ajoute("Le chat dort.", [](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens); });
    // Even rounds ask for a new count, odd ones do not. Every fifth round lets the loop run for a
    // millisecond, so that some results can arrive between two recomputations.
    for (int i = 0; i < 50; ++i) {
        p.ctrl.RecalculeStatistiques(i % 2 == 0);
        if (i % 5 == 0) plat::Boucle::Courante().TourneJusqua([] { return false; }, 1ms);
    }
    // The last round, 49, asks for no count, so a full one is started here. Exactly 20, one per
    // sentence, shows that interrupted counts leave nothing behind.
    p.ctrl.LanceStatsRepetitions();
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return !p.ctrl.StatsRepetitionsEnCours(); }, 10s));
    // Each sentence's "chat" repeats its neighbours'.
    EXPECT_EQ(p.ctrl.mesStats.tabOccurPrisme[172], 20);
}

// A window that notes the ranges underlined in a prism's style.
struct FenSoulignements : fen_essai::FenCorrecteurEnregistreuse {
    struct Plage {
        std::int32_t debut, fin;
        std::uint32_t prisme;
        bool operator==(const Plage&) const = default;
    };
    // The ranges go into the caller's vector, so the test reads them without going back to the
    // window it handed over.
    explicit FenSoulignements(std::vector<Plage>& p) : plages(p) {}
    void SouligneDetections(std::int32_t debut, std::int32_t fin, std::uint32_t couleur, bool) override
    {
        // For repetitions the colour argument carries the prism's number, which is why it is
        // stored as `prisme` and compared with 172.
        plages.push_back(Plage{debut, fin, couleur});
    }
    std::vector<Plage>& plages;
};

TEST(FilStatsRepetitions, RepetitionsDuMotCourantSoulignees)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    DeuxPhrasesRepetees(p);
    std::vector<FenSoulignements::Plage> plages;
    p.ctrl.MetsFenetre(new FenSoulignements(plages));
    // This puts the corrector by hand in the state of a user standing on "chat" in the second
    // sentence with the filter on prism 172. The index and the cursor must designate the same
    // sentence.
    p.ctrl.monFiltreEstActif = true;
    p.ctrl.monCodePrisme = 172;
    p.ctrl.jAiUneDetectionCourante = true;
    p.ctrl.monJetonCourant = 1;
    p.ctrl.monIndexAffichage = 1;
    *p.ctrl.monCurseurAffichage = p.Curseur(1);
    p.ctrl.ActualiseSoulignementCourant();
    // "chat" of the first sentence, in the repetition style.
    const Affichage* premiere = p.affichages[0];
    // Ranges are offsets in the whole text: the sentence's position plus the start of its token 1.
    // The end is exclusive, hence + 4 for "chat".
    const std::int32_t debut = premiere->maPosition + premiere->mesDebutsJetons[1];
    // A single range is expected: the other occurrence, not the current word itself.
    ASSERT_EQ(plages.size(), 1u);
    EXPECT_EQ(plages[0], (FenSoulignements::Plage{debut, debut + 4, 172}));
    EXPECT_EQ(p.ctrl.monAffichageSurligneDebut, premiere);
    // Under another prism nothing is searched.
    plages.clear();
    p.ctrl.monCodePrisme = 173;
    p.ctrl.ActualiseSoulignementCourant();
    // Only ranges in the style of 172 are ruled out; other underlines may still be drawn.
    EXPECT_TRUE(std::none_of(plages.begin(), plages.end(), [](const auto& x) { return x.prisme == 172; }));
}

// ---- The performance level

struct AppliDictionnaires : Appli, IAppliCorrecteur {
    void OuvreGuidesArticle(int, int, const UniChaine&) override {}
    void OuvreGuidesTexte(int, const UniChaine&) override {}
    void OuvreDictionnairesSurMot(int dictionnaire, const UniChaine& mot, IAgentTexteur*,
                                  const InterfaceAnalexAbs::MotResultat*, int, int) override
    {
        // The word and its dictionary go into two lists at the same index, so the order of the
        // openings can be checked afterwards.
        mots.push_back(UTF8(mot));
        dictionnaires.push_back(dictionnaire);
    }
    void AjouteMotAuDicoPerso(const char*, int, int, int, int, int, int) override {}
    void ImporteDansDicoPerso(const std::string&) override {}
    void PrepareMoteur(int) override {}
    void AfficheCommandeEchouee() override {}
    std::vector<std::string> mots;
    std::vector<int> dictionnaires;
};

TEST(StatistiquesTexte, OuvreNiveau)
{
    AppliDictionnaires appli;
    Appli::MetsInstance(&appli);
    CtrlCorrecteur ctrl;
    // Levels run from 1 to 5. The calls with 0 and 6 must open nothing, so four calls leave two
    // words, for 3 and then 5, both in dictionary 1.
    ctrl.OuvreNiveau(3);
    ctrl.OuvreNiveau(0);
    ctrl.OuvreNiveau(6);
    ctrl.OuvreNiveau(5);
    Appli::MetsInstance(nullptr);
    EXPECT_EQ(appli.mots, (std::vector<std::string>{"Ovate", "Quorel"}));
    EXPECT_EQ(appli.dictionnaires, (std::vector<int>{1, 1}));
    EXPECT_STREQ(CtrlCorrecteur::DonneMotNiveau(1), "Novice");
    EXPECT_STREQ(CtrlCorrecteur::DonneMotNiveau(4), "Maitre");
}

}  // namespace
