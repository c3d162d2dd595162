// The corrector on a document of this process, read through its host agent
// on the compiled lexicon, shown in a recording window: the attachment, the
// display of the analysed sentences in slices, the title, the stops and
// the failures.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FenAnaDet.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/PorteeStats.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/shell/FenAnaDetCocoa.h"
#include "app/shell/InformationsPaquet.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"
#include "tests/app/corrector/TravailleursEssai.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using fen_essai::EtatFenetre;
using fen_essai::FenCorrecteurEnregistreuse;

// Builds n sentences that differ by their number, so no two are equal. The last one keeps its
// trailing blank, and n = 0 gives an empty text, which the attachment refuses.
std::string MilleSentences(int n)
{
    std::string t;
    for (int i = 0; i < n; ++i) t += "Le chat numéro " + std::to_string(i) + " dort dans le jardin. ";
    return t;
}

// The display worker goes with the program's tests.
class FinAfficheur : public ::testing::Environment {
public:
    // GoogleTest calls this once, after the last test of the program, so the worker stays usable
    // from one test to the next.
    void TearDown() override { TravailleurAfficheur::Detruis(); }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment and deletes it; the variable exists because a namespace-scope call needs something
// to initialise.
const ::testing::Environment* const gFinAfficheur = ::testing::AddGlobalTestEnvironment(new FinAfficheur);

using hote_essai::AlertesEnregistrees;
using hote_essai::CorrecteurHote;
using hote_essai::Fichier;
using hote_essai::TexteExemple;

// Goes from preparation to the end of the analysis, then finds the same four ranges in the rows
// and in the underlines. Offsets count characters, not bytes: «19ème» spans 57 to 62, five
// characters, though its è takes two bytes in UTF-8.
TEST_F(CorrecteurHote, TheExampleTextShowsItsFourDetections)
{
    const std::string texte = TexteExemple();
    Prepare(texte);
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    EXPECT_EQ(ctrl->DonneNbFinsAnalyse(), 1);
    EXPECT_EQ(etat->Texte().substr(0, texte.size()), texte);
    const std::vector<fen_essai::Rangee> rangees = fen_essai::Rangees(*etat);
    // An assertion rather than an expectation, because the loop below indexes four entries.
    ASSERT_EQ(rangees.size(), 4u);
    const struct {
        std::int32_t debut, fin;
        int sorte;
        const char* numeros;
    } attendues[] = {{27, 28, 7, "120"}, {42, 47, 7, "376"}, {57, 62, 7, "321"}, {73, 85, 4, "316"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rangees[i].debut, attendues[i].debut) << i;
        EXPECT_EQ(rangees[i].fin, attendues[i].fin) << i;
        EXPECT_EQ(rangees[i].sorte, attendues[i].sorte) << i;
        EXPECT_EQ(rangees[i].numeros, attendues[i].numeros) << i;
    }
    const std::vector<fen_essai::Trace> traces = fen_essai::Traces(*etat, "souligne");
    ASSERT_EQ(traces.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(traces[i].debut, attendues[i].debut) << i;
        EXPECT_EQ(traces[i].fin, attendues[i].fin) << i;
    }
    // «a», the first, is the current detection, and the text view took the
    // focus once.
    ASSERT_NE(etat->detectionChoisie, nullptr);
    EXPECT_EQ(fen_essai::RangeeDe(etat->detectionChoisie).debut, 27);
    EXPECT_TRUE(ctrl->jAiUneDetectionCourante);
    EXPECT_EQ(etat->nbActivations, 1);
    // The window's selection covers exactly the current detection, one character wide here.
    EXPECT_EQ(etat->selectionDebut, 27);
    EXPECT_EQ(etat->selectionFin, 28);
    EXPECT_FALSE(ctrl->ATravailEnCours());
    EXPECT_FALSE(ctrl->jeModifieLaFenetre);
    // The whole tree is compared with a stored dump, so a deliberate change in what the window
    // shows needs that file brought up to date too.
    EXPECT_EQ(fen_essai::DumpArbre(*etat),
              Fichier(std::string(ELVORIN_SOURCES_ESSAI) + "/tests/connectors/core/CorrecteurTexte.arbre"));
}

TEST_F(CorrecteurHote, TheApplicationsDetailedAnalysisWindowShowsTheSample)
{
    Prepare(TexteExemple());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    FenAnaDetCocoa* cocoa = nullptr;
    etat->fabriqueAnaDet = [&cocoa] {
        auto f = std::make_unique<FenAnaDetCocoa>();
        // The address is taken before ownership moves into FenAnaDet. Afterwards f is empty and
        // cocoa is a borrowed pointer, valid as long as that window lives. It also stays null
        // unless the factory was called, which the test checks after the command.
        cocoa = f.get();
        return std::make_unique<FenAnaDet>(std::move(f));
    };
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    ASSERT_NE(cocoa, nullptr);
    // The rows come one turn of the loop later, one per block of the
    // analysis.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return cocoa->tableView().NombreLignes() > 0; },
                                                      std::chrono::seconds(10)));
    EXPECT_GT(cocoa->tableView().NombreLignes(), 1);
    // With position 0, rfind can match at the very start alone, so a result of 0 means that the
    // cell begins with "Hier".
    EXPECT_EQ(cocoa->tableView().TexteCellule(0, 0).rfind("Hier", 0), 0u) << cocoa->tableView().TexteCellule(0, 0);
    // One analysis: both buttons off, the singular.
    EXPECT_EQ(cocoa->noAnalyse().Titre(), "1");
    EXPECT_EQ(cocoa->nbAnalyses().Titre(), "1 analyse");
    EXPECT_FALSE(cocoa->boutonPrecedent().EstActif());
    EXPECT_FALSE(cocoa->boutonSuivant().EstActif());
    // Zero takes the singular in these labels and 4 the plural. The 4 errors are the four
    // detections of the sample.
    EXPECT_EQ(cocoa->texteStatsLocales().Titre(), "17 mots, 4 erreurs, 0 alerte, 0 ambigüité");
    // The close box hides it; the corrector's command shows it again.
    cocoa->fenetre().DemandeFermeture();
    // Read through cocoa after the close request, so the window object has to survive it.
    EXPECT_FALSE(cocoa->fenetre().EstVisible());
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdAnalyseDetaillee, false, 0);
    EXPECT_TRUE(cocoa->fenetre().EstVisible());
}

TEST_F(CorrecteurHote, TitlesFollowTheDocumentAndTheMailCheck)
{
    const std::string court = DonneNomCourtApplication().PreteCString(UniChaine::kCodageUTF8);
    const struct {
        const char* nom;
        bool courriel;
        std::string titre;
    } cas[] = {
        {"Lettre", false, court + " - Correcteur - « Lettre »"},
        {"Lettre", true, "Ulvani! - Correcteur - « Lettre »"},
        {"", false, court + " - Correcteur"},
    };
    for (const auto& c : cas) {
        Prepare("Le chat dort.", c.nom);
        // Set before the attachment, whose title and choice of quick settings depend on it.
        agent->estVerificationCourriel = c.courriel;
        ASSERT_TRUE(Attache());
        // An empty document name drops the quoted part together with its separator.
        EXPECT_EQ(etat->fenetre.Titre(), c.titre) << c.nom << c.courriel;
        // The mail check chooses the mail's quick settings.
        EXPECT_EQ(ctrl->monJeuReglages, c.courriel ? 1 : 0);
        EXPECT_TRUE(etat->editable);
        ASSERT_TRUE(AttendsFin());
        // False means that no agent stayed attached. Detaching takes the document's name out of
        // the title, locks the text and leaves the agent with neither corrector nor user.
        EXPECT_FALSE(ctrl->DetacheTexteur(true, nullptr));
        EXPECT_EQ(etat->fenetre.Titre(), court + " - Correcteur");
        EXPECT_FALSE(etat->editable);
        EXPECT_EQ(agent->DonneCorrecteur(), nullptr);
        EXPECT_EQ(agent->DonneUtilisateurs(), 0u);
        Ferme();
    }
}

TEST_F(CorrecteurHote, AReadOnlyHostGivesAReadOnlyText)
{
    Prepare("Le chat dort.");
    agent->estEnLectureSeule = true;
    ASSERT_TRUE(Attache());
    // The corrector's flag and the window's editable state both go down, yet
    // AccepteCorrectionDetection still answers true below: a read-only text and refused
    // corrections are two separate questions.
    EXPECT_FALSE(ctrl->monTexteEstModifiable);
    EXPECT_FALSE(etat->editable);
    EXPECT_EQ(ctrl->maSorteTexteur, 2);
    EXPECT_TRUE(ctrl->AccepteCorrectionDetection());
    ASSERT_TRUE(AttendsFin());
    // The window's check of a live document sets the title again.
    etat->fenetre.MetsTitre("");
    // The title was just emptied, so one found afterwards was written by this call.
    ctrl->VerifieFenetre();
    EXPECT_NE(etat->fenetre.Titre(), "");
}

TEST_F(CorrecteurHote, KeepingTheAttachedAgentChangesNothing)
{
    Prepare("Le chat dort.");
    ASSERT_TRUE(Attache());
    // The second argument names an agent to keep. As it is the attached one, the call returns
    // true, both links stay, and the running analysis still reaches its end.
    EXPECT_TRUE(ctrl->DetacheTexteur(true, agent.get()));
    EXPECT_EQ(ctrl->DonneTexteur(), agent.get());
    EXPECT_EQ(agent->DonneCorrecteur(), ctrl);
    ASSERT_TRUE(AttendsFin());
}

TEST_F(CorrecteurHote, AnEmptyTextFailsTheAttachmentAndClosesTheCorrector)
{
    // Nothing, spaces, mixed ASCII blanks, and a no-break space (the two bytes C2 A0 in UTF-8): a
    // text made of blanks is treated like an empty one.
    const char* textes[] = {"", "   ", " \r\r\t \n ", "\xC2\xA0 \r"};
    for (const char* t : textes) {
        alertes.mesAlertes.clear();
        retraits = 0;
        Prepare(t);
        const int focus = hote->monNbPremierPlan;
        // Made current by hand, so that the null found at the end of the loop shows that closing
        // cleared it.
        MetsCtrlCourant(ctrl);
        // The corrector closes itself inside this call. The fixture's ctrl is null afterwards and
        // must not be used, whereas agent, etat and hote can still be read.
        EXPECT_FALSE(ctrl->AttacheTexteur(agent.get())) << t;
        EXPECT_EQ(ctrl, nullptr);
        EXPECT_EQ(retraits, 1);
        ASSERT_EQ(alertes.mesAlertes.size(), 1u);
        EXPECT_EQ(alertes.mesAlertes[0].message, 90);
        EXPECT_EQ(alertes.mesAlertes[0].explication, 89);
        EXPECT_EQ(hote->monNbPremierPlan, focus + 1);
        // Closed without recording, and nothing left half made.
        EXPECT_FALSE(agent->jEnregistreLaCorrection);
        EXPECT_EQ(agent->DonneCorrecteur(), nullptr);
        EXPECT_EQ(agent->DonneUtilisateurs(), 0u);
        EXPECT_TRUE(etat->cachee);
        EXPECT_EQ(DonneCtrlCourant(), nullptr);
    }
}

TEST_F(CorrecteurHote, AnUnreachableHostFailsTheAttachment)
{
    Prepare("Le chat dort.");
    int pasUnHote = 0;
    char id[64];
    // The identifier is well formed but carries the address of a plain int, where no host lives.
    // Ten prefix characters, at most sixteen hexadecimal digits for a 64-bit address and the
    // terminator need 27 of the 64 bytes.
    std::snprintf(id, sizeof id, "!!local!!-%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&pasUnHote)));
    agent->MetsIdentifiant(id);
    MetsCtrlCourant(ctrl);
    EXPECT_FALSE(ctrl->AttacheTexteur(agent.get()));
    EXPECT_EQ(ctrl, nullptr);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 90);
}

TEST_F(CorrecteurHote, AThousandSentencesAreShownInSlicesOfFiveTicks)
{
    Prepare(MilleSentences(1000));
    std::uint64_t ticks = 0;
    // Time moves by one tick per reading, so the length of a slice depends on the number of
    // readings and not on the speed of the machine.
    ctrl->MetsHorloge([&ticks] { return ticks++; });
    int tranches = 0;
    int plusLongue = 0;
    bool retardJuste = true;
    // Installed before the attachment, so that the first slice is measured too.
    TravailleurAfficheur::InstalleAppele([&] {
        // On a null pointer the cast gives null as well, so one test covers both no current
        // corrector and a controller of another kind.
        auto* c = dynamic_cast<CtrlCorrecteur*>(DonneCtrlCourant());
        if (c == nullptr) return;
        const std::uint64_t avant = ticks;
        const std::int32_t montrees = c->monNbAffichages;
        c->AfficheResultats(false, 0);
        ++tranches;
        // The slice ends at the first reading of the clock past 5 ticks.
        EXPECT_LE(ticks - avant, CtrlCorrecteur::kTicksTranche + 2);
        // If a slice starts at tick 100, its readings run from 100 to 106, the first value more
        // than 5 past the start, and leave the clock at 107. That makes at most 7 readings and 6
        // sentences shown.
        plusLongue = std::max(plusLongue, c->monNbAffichages - montrees);
        // The workers hand out sentences meanwhile: the delay lies between
        // the ones counted from the hand-outs read just before and just after.
        if (c->ATravailEnCours()) {
            const std::int32_t affichees = c->DonneNbPhrasesAffichees();
            const std::int32_t avantRetard = std::max(0, c->DonneNbPhrasesDistribuees() - affichees);
            const std::int32_t retard = c->DonneRetard();
            const std::int32_t apresRetard = std::max(0, c->DonneNbPhrasesDistribuees() - affichees);
            // With 40 sentences handed out before, 42 after and 30 shown, a delay of 10, 11 or 12
            // is right. A miss in one slice is kept in the flag until the end.
            if (retard < avantRetard || retard > apresRetard) retardJuste = false;
        }
    });
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    EXPECT_EQ(ctrl->monNbAffichages, 1000);
    EXPECT_EQ(ctrl->DonneNbFinsAnalyse(), 1);
    EXPECT_LE(plusLongue, static_cast<int>(CtrlCorrecteur::kTicksTranche) + 1);
    // At 6 sentences a slice at most, 1000 sentences need no fewer than 1000 / 6 = 166 slices.
    EXPECT_GE(tranches, 1000 / (static_cast<int>(CtrlCorrecteur::kTicksTranche) + 1));
    EXPECT_TRUE(retardJuste);
    EXPECT_EQ(ctrl->DonneRetard(), 0);
}

TEST_F(CorrecteurHote, BlockingShowsExactlyTheCountAsked)
{
    Prepare(MilleSentences(200));
    // With no display call installed, the ten sentences can come from the blocking call alone. It
    // has to be removed before the attachment starts the analysis.
    TravailleurAfficheur::InstalleAppele(nullptr);
    ASSERT_TRUE(Attache());
    ctrl->AfficheResultats(true, 10);
    EXPECT_EQ(ctrl->monNbAffichages, 10);
    EXPECT_EQ(ctrl->DonneNbPhrasesAffichees(), 10);
    // Ten sentences of 200 are not the end: no end is counted and the work goes on.
    EXPECT_EQ(ctrl->DonneNbFinsAnalyse(), 0);
    EXPECT_TRUE(ctrl->ATravailEnCours());
}

TEST_F(CorrecteurHote, StoppingTheAnalysisIdlesEveryWorkerAndRestartsTheHandOut)
{
    Prepare(MilleSentences(1000));
    TravailleurAfficheur::InstalleAppele(nullptr);
    ASSERT_TRUE(Attache());
    ctrl->ArreteAnalyse();
    EXPECT_TRUE(gArretAnalyse.load());
    // The states are read without waiting, so the stop must not return before the workers are
    // idle.
    for (int i = 0; i < DonneNbTravailleurs(); ++i) EXPECT_FALSE(DonneTravailleur(i)->DonneTravaille()) << i;
    // The hand-out is back at its start: a later run would take the sentences from the first one,
    // not from where this one was cut.
    EXPECT_EQ(ctrl->DonneNbPhrasesDistribuees(), 0);
    EXPECT_TRUE(ctrl->RestePhrasesADistribuer());
}

TEST_F(CorrecteurHote, StoppingTheCorrectionKeepsTheShownSentences)
{
    Prepare(MilleSentences(1000));
    ASSERT_TRUE(Attache());
    // Twenty sentences of 1000 put the stop in the middle of the work.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([this] { return ctrl->monNbAffichages >= 20; },
                                                      std::chrono::seconds(60)));
    ctrl->ArreteCorrection();
    const std::int32_t montrees = ctrl->monNbAffichages;
    EXPECT_GE(montrees, 20);
    // The list is cut back to the sentences already shown, and the count of sentences follows it.
    EXPECT_EQ(ctrl->DonneListePhrases()->Grandeur, montrees);
    EXPECT_EQ(ctrl->monNbPhrases, montrees);
    EXPECT_FALSE(ctrl->ATravailEnCours());
    const auto* derniere = static_cast<CellulePhrase*>(ctrl->DonneListePhrases()->Fin->donnee);
    // The agent's zone is shortened as well: it ends at the start plus the length of the last
    // sentence kept.
    EXPECT_EQ(agent->maFinZone, derniere->monDebut + derniere->maLongueur);
    // Nothing more comes.
    plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(100));
    EXPECT_EQ(ctrl->monNbAffichages, montrees);
}

TEST_F(CorrecteurHote, AWorkerFailureIsShownThenTheCorrectionStops)
{
    Prepare(MilleSentences(1000));
    TravailleurAfficheur::InstalleAppele(nullptr);
    ASSERT_TRUE(Attache());
    TravailleurAfficheur::InstalleAppele([] {
        if (auto* c = dynamic_cast<CtrlCorrecteur*>(DonneCtrlCourant()); c != nullptr) c->AfficheResultats(false, 0);
    });
    // Signalled from another thread, as a worker would do it. The join makes sure the error is
    // recorded before the loop turns and the alert is awaited.
    std::thread([this] { ctrl->SignaleErreur(-108); }).join();
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([this] { return !alertes.mesAlertes.empty(); },
                                                      std::chrono::seconds(30)));
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 98);
    EXPECT_NE(alertes.mesAlertes[0].texte.find("-108"), std::string::npos);
    EXPECT_FALSE(ctrl->ATravailEnCours());
}

TEST_F(CorrecteurHote, AnAlertThatFailsShowsTheUndefinedErrorInstead)
{
    const struct {
        int leve;
        int attendue;
    } cas[] = {{70, 31}, {98, 31}, {31, -1}};
    for (const auto& c : cas) {
        alertes.mesAlertes.clear();
        // The recorder throws when this message is shown. Messages 70 and 98 then fall back on 31;
        // when 31 itself throws, nothing is shown, and the exception still must not leave the
        // signalling call.
        alertes.jeLeveSur = c.leve;
        Prepare("Le chat dort.");
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        EXPECT_NO_THROW(c.leve == 70   ? ctrl->SignaleMemoirePleine()
                        : c.leve == 98 ? ctrl->SignaleErreur(7)
                                       : ctrl->SignaleErreurIndefinie());
        if (c.attendue < 0) {
            EXPECT_TRUE(alertes.mesAlertes.empty());
        } else {
            ASSERT_EQ(alertes.mesAlertes.size(), 1u) << c.leve;
            EXPECT_EQ(alertes.mesAlertes[0].message, c.attendue);
        }
        // Disarmed before closing, so that the next case starts from a recorder that does not
        // throw.
        alertes.jeLeveSur = -1;
        Ferme();
    }
}

TEST_F(CorrecteurHote, AHostThatDiesLeavesTheTextReadOnly)
{
    Prepare(TexteExemple());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    // The host goes while both sides are attached: the corrector loses its agent and the agent its
    // corrector, though the agent object itself still exists.
    hote.reset();
    EXPECT_EQ(ctrl->DonneTexteur(), nullptr);
    EXPECT_EQ(agent->DonneCorrecteur(), nullptr);
    EXPECT_FALSE(ctrl->monTexteEstModifiable);
    EXPECT_FALSE(etat->editable);
    // The document's loss is reported later.
    EXPECT_TRUE(ctrl->jAiUnDocument);
    // From here the corrector has to close with neither host nor agent.
    agent.reset();
    Ferme();
}

TEST_F(CorrecteurHote, AnAgentThatGoesCutsBothLinks)
{
    Prepare("Le chat dort.");
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    // The agent goes first this time, with the host still alive; the corrector must not keep a
    // pointer to it.
    agent.reset();
    EXPECT_EQ(ctrl->DonneTexteur(), nullptr);
    EXPECT_FALSE(etat->editable);
    Ferme();
}

TEST_F(CorrecteurHote, ACorrectionOnAChangedHostRangeCannotBeWritten)
{
    Prepare("Le chat dort.");
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    auto* cellule = static_cast<CellulePhrase*>(ctrl->DonneListePhrases()->Debut->donnee);
    // The host changed under the corrector.
    hote->Remplace(3, 7, u"chien");
    // Token 1 is "chat" in the cell, but characters 3 to 7 of the host now read "chie". The agent
    // refuses and leaves the host as it is.
    EXPECT_FALSE(agent->RemplaceJetons(*cellule, 1, 1, "chat", 4));
    ctrl->SignaleCorrectionImpossible(false);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 128);
    EXPECT_EQ(alertes.mesAlertes[0].explication, 129);
    EXPECT_EQ(hote->DonneTexte(), u"Le chien dort.");
}

TEST_F(CorrecteurHote, AWriteIntoTheHostMovesTheLaterCells)
{
    Prepare("Le chat dort. Il mange.");
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    ASSERT_EQ(ctrl->DonneListePhrases()->Grandeur, 2);
    auto* premiere = static_cast<CellulePhrase*>(ctrl->DonneListePhrases()->Debut->donnee);
    auto* seconde = static_cast<CellulePhrase*>(ctrl->DonneListePhrases()->Fin->donnee);
    const std::int32_t avant = seconde->monDebut;
    ASSERT_TRUE(agent->RemplaceJetons(*premiere, 1, 1, "chaton", 6));
    EXPECT_EQ(hote->DonneTexte(), u"Le chaton dort. Il mange.");
    EXPECT_EQ(seconde->monDebut, avant + 2);
    // Six letters replaced four, so "Il" went from 14 to 16. Reading it through the moved cell
    // shows that cell and host still agree.
    EXPECT_EQ(agent->DonneTexteJetons(*seconde, 0, 0), "Il");
}

TEST_F(CorrecteurHote, ClosingDuringTheAnalysisLeavesNothingBehind)
{
    for (int i = 0; i < 3; ++i) {
        Prepare(MilleSentences(1000));
        ASSERT_TRUE(Attache());
        // Waits of 0, 20 and 40 ms make the closing fall at different stages of the analysis.
        plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(20 * i));
        Ferme();
        EXPECT_EQ(agent->DonneCorrecteur(), nullptr);
        EXPECT_EQ(DonneCtrlCourant(), nullptr);
        // Gives calls still queued a chance to run now that no corrector is left.
        plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(20));
    }
}

TEST_F(CorrecteurHote, TheWindowSettingNotificationReachesTheWindow)
{
    Prepare("Le chat dort.");
    ctrl->RecoisNotification(CtrlCorrecteur::kNotificationReglagesFenetre, 3);
    EXPECT_EQ(etat->choixReglages, 3);
    // Another notification number changes nothing: the choice stays at 3 although 5 came with it.
    ctrl->RecoisNotification(201, 5);
    EXPECT_EQ(etat->choixReglages, 3);
}

TEST_F(CorrecteurHote, TheWindowFlagIsRestoredWhenAWindowCallFails)
{
    Prepare("Le chat dort.");
    etat->echoueAjout = true;
    EXPECT_THROW(ctrl->AjouteTexteFenetre("Le", 2, 1), std::runtime_error);
    EXPECT_FALSE(ctrl->jeModifieLaFenetre);
    // Raised before the call to show that the flag returns to its former value, true here, and not
    // simply to false. A change made inside another one therefore does not end the outer one.
    ctrl->jeModifieLaFenetre = true;
    ctrl->AjouteTexteFenetre("Le", 2, 1);
    EXPECT_TRUE(ctrl->jeModifieLaFenetre);
    ctrl->jeModifieLaFenetre = false;
}

TEST_F(CorrecteurHote, ASentenceWithoutAnalysisIsOneRunOfStyleTwo)
{
    Prepare("Le chat dort.");
    Affichage* a = AjoutePhraseSansAnalyse("Bonjour tout le monde.");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->mesEtats & Affichage::kSansAnalyse, 0);
    a->StyleTexte();
    // The whole sentence goes to the window in one insertion.
    EXPECT_EQ(etat->Compte("AjouteTexte"), 1);
    const std::vector<fen_essai::Trace> styles = fen_essai::Traces(*etat, "style");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0].valeur, "2");
    EXPECT_EQ(styles[0].debut, 0);
}

TEST_F(CorrecteurHote, RedrawingAWordOfKindZeroRemovesItsUnderlineAndHidesItsTooltip)
{
    Prepare(TexteExemple());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    ASSERT_EQ(etat->detections.size() >= 2, true);
    Souligne* s = nullptr;
    for (Souligne* d : etat->detections)
        if (d->DonneSorte() != 0 && fen_essai::RangeeDe(d).debut == 57) s = d;
    ASSERT_NE(s, nullptr);
    Affichage* a = s->DonneAffichage();
    ASSERT_NE(ctrl->monTooltip, nullptr);
    // The tooltip is put on the detection by hand: the sentence and the index together say which
    // detection it belongs to.
    ctrl->monTooltip->monAffichage = a;
    ctrl->monTooltip->monNoDetection = s->DonneIndex();
    ctrl->monTooltip->estMontre = true;
    s->MetsSorte(0);
    a->RedessineSoulignements();
    EXPECT_FALSE(ctrl->monTooltip->estMontre);
    EXPECT_EQ(ctrl->monTooltip->monAffichage, nullptr);
    const std::vector<fen_essai::Trace> traces = fen_essai::Traces(*etat, "souligne");
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[0].debut, 27);
    EXPECT_EQ(traces[1].debut, 42);
    EXPECT_EQ(traces[2].debut, 73);
}

TEST_F(CorrecteurHote, TheSearchedFormsAreMarkedInTheShownSentences)
{
    // Forms, when there are some, replace the text: with "dort" and "Le", "chat" is no longer
    // marked. The ranges follow the sentence, not the order of the forms. An empty text marks
    // nothing, even with a form.
    const struct {
        const char* texte;
        std::vector<const char*> formes;
        std::vector<std::pair<int, int>> plages;
    } cas[] = {
        {"chat", {}, {{3, 7}, {14, 18}}},
        {"chat", {"dort", "Le"}, {{0, 2}, {8, 12}}},
        {"", {"dort"}, {}},
    };
    for (const auto& c : cas) {
        Prepare("Le chat dort, chat.");
        ctrl->monTexteRecherche = UniChaine(c.texte, UniChaine::kCodageUTF8);
        // The list receives pointers into these strings, so they have to stay alive and unchanged
        // until Vide empties it below.
        std::vector<std::string> formes(c.formes.begin(), c.formes.end());
        for (std::string& f : formes) ctrl->mesFormesRecherche->AjouteFin(f.data());
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        const auto* a = static_cast<Affichage*>(ctrl->mesAffichages->Debut->donnee);
        std::vector<std::pair<int, int>> plages;
        for (const Cellule* p = a->mesPlagesRecherche.Debut; p != nullptr; p = p->suivant) {
            // The cell's pointer is not an address but the range itself, start in the high 16 bits
            // and end in the low 16: 3 to 7 is 0x00030007. It must not be dereferenced or freed.
            const auto v = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->donnee));
            plages.emplace_back(static_cast<int>(v >> 16), static_cast<int>(v & 0xFFFF));
        }
        EXPECT_EQ(plages, c.plages) << c.texte;
        ctrl->mesFormesRecherche->Vide();
        Ferme();
    }
}

// A corrector whose sentences count one word more each time they are
// counted.
class CorrecteurCompte : public CtrlCorrecteur {
public:
    void CompteStatistiquesPhrase(Affichage*, const IterListe&, bool, sStats& stats) override
    {
        stats.Vide();
        stats.nbMots = ++monCompte;
    }
    int monCompte = 0;
};

TEST_F(CorrecteurHote, ADisarmedStatisticsScopeLeavesTheTotalsUnchanged)
{
    CorrecteurCompte c;
    IterListe curseur(nullptr);
    const std::int32_t avant = c.mesStats.nbMots;
    {
        PorteeStats portee(&c, nullptr, curseur, 0);
        // Has to come before the closing brace, where the destructor would otherwise change the
        // totals.
        portee.estArme = false;
    }
    EXPECT_EQ(c.mesStats.nbMots, avant);
    {
        PorteeStats portee(&c, nullptr, curseur, 0);
    }
    // Two consecutive counts differ by one word, so the total gains 1 wherever the counter stood
    // after the disarmed scope.
    EXPECT_EQ(c.mesStats.nbMots, avant + 1);
}

}  // namespace
