// The application's delegate on the compiled lexicon with recording
// windows: a request from a connector served after its reply went back, the
// start-up window and its cancellation, the launch's handlers and defaults,
// termination, the Dock menu, the personal dictionary's export and import,
// menu validation, the agent application, the Help menu and the system
// services.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "app/shell/Alertes.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DTextView.h"
#include "app/shell/FenNouveautes.h"
#include "app/shell/IEchangeDicoPerso.h"
#include "app/shell/ITexoDocument.h"
#include "app/shell/TexoDocDeTravail.h"
#include "app/shell/TexoDocument.h"
#include "app/shell/TexoSystemServices.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/PressePapiers.h"
#include "settings/Appli.h"
#include "tests/app/shell/appli/AppliEssai.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace appli_essai {
namespace {

using plat::CodeQuatreCar;

// Reads the sample in binary, so its bytes reach the host unchanged. A file that cannot be opened
// gives an empty string, not an error.
std::string TexteExemple()
{
    std::ifstream f(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The personal dictionary's editor, recording the exchanges.
class EchangeEssai : public IAjoutDico, public IEchangeDicoPerso {
public:
    explicit EchangeEssai(Journal& journal) : monJournal(journal) {}
    void OuvreEditeur(const char* mot, int, int, int, int, int e, int, int) override
    {
        // Keeps the word and the fifth number and drops the rest. An opening with an empty word
        // and 4 therefore reads "OuvreEditeur  4", with two spaces.
        monJournal.push_back("OuvreEditeur " + std::string(mot) + " " + std::to_string(e));
    }
    // An empty fichier plays the cancelled panel: the answer is false and the caller has no path
    // to import. The export choice below follows the same rule.
    bool ChoisisFichierImport(std::string& chemin) override
    {
        chemin = fichier;
        return !fichier.empty();
    }
    void Importe(const std::string& chemin) override { monJournal.push_back("Importe " + chemin); }
    bool ChoisisFichierExport(std::string& chemin, int& f) override
    {
        chemin = fichier;
        f = format;
        return !fichier.empty();
    }
    void Exporte(const std::string& chemin, int f) override
    {
        monJournal.push_back("Exporte " + chemin + " " + std::to_string(f));
    }
    Journal& monJournal;
    // Set by the test before a command, as the answer to both file choices.
    std::string fichier;
    int format = 0;
};

// The settings store noting when it is written.
class PrefsEcrites : public PrefsEssai {
public:
    using PrefsEssai::PrefsEssai;
    // Notes how many correctors are still open at the moment of writing, which lets a test prove
    // that they closed first. Without an application object the number is -1. The real write
    // follows, so the file exists as it would in use.
    bool EcrisPrefs() override
    {
        const AppliElvorin* a = AppliElvorin::DonneInstance();
        monJournal.push_back("EcrisPrefs, correctors " + std::to_string(a != nullptr ? a->DonneNbCorrecteurs() : -1));
        return PrefsEssai::EcrisPrefs();
    }
};

// Fixture for the delegate, which reaches the system through the hooks of systeme and makes its
// objects through fabriques. The hooks write what they were asked into the journal, or answer from
// fields of the fixture. As they capture the fixture, a test can change modale, copie or processus
// after the delegate is made. A test that replaces a hook itself, such as peutCopier or adresse,
// does so before CreeCtrl.
class CtrlAppTest : public AppliTest {
protected:
    void SetUp() override
    {
        // The base comes first: it fills fabriques and makes dossier, and the assignments below
        // replace two of its makers and add one.
        AppliTest::SetUp();
        fabriques.prefs = [this] { return new PrefsEcrites(journal, dossier); };
        fabriques.ajoutDico = [this] {
            // The raw pointer lets the test set the panel's answers later. It stays null until the
            // application asks for the editor, for instance through PrepareAjoutDico.
            echange = new EchangeEssai(journal);
            return static_cast<IAjoutDico*>(echange);
        };
        fabriques.ouvreDocumentPressePapiers = [this](const std::string& nom) -> ITexoDocument* {
            journal.push_back("document " + nom);
            // No document is made: the journal entry is the whole result, and the callers must
            // accept a null document.
            return nullptr;
        };
        // Runs the loading at once, so Lance has done it by the time it returns.
        systeme.splash = [](const std::function<void()>& chargement) { chargement(); };
        // One path exists at a time, the one in agentPresent. While that is empty, a search for a
        // named file finds nothing.
        systeme.existe = [this](const std::string& c) { return c == agentPresent; };
        // The process number's low half is the key of the map, so a kill of process 101 comes back
        // in the journal as "tue 101". The map also fixes the order of the walk, by rising key.
        systeme.parcoursProcessus = [this](const auto& test, const auto& action) {
            for (const auto& [pid, info] : processus)
                if (test(info)) action(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(pid)});
        };
        systeme.tueProcessus = [this](const plat::ProcessSerialNumber& psn) {
            journal.push_back("tue " + std::to_string(psn.lowLongOfPSN));
            return 0;
        };
        // The prefixes tell apart the two ways of opening a document: "externe" for another
        // program, "interne" for a window of this one.
        systeme.ouvreDocumentExterne = [this](const std::string& c) { journal.push_back("externe " + c); };
        systeme.ouvreDocumentInterne = [this](const std::string& c) { journal.push_back("interne " + c); };
        systeme.ouvreURL = [this](const std::string& u) { journal.push_back("url " + u); };
        systeme.documentationVisible = [this](const std::string&) { return nouveautesVisibles; };
        systeme.fenetreModale = [this] { return modale; };
        systeme.fenetrePrincipale = [this] { return principale; };
        systeme.peutCopier = [this] { return copie; };
        systeme.dossierPreferences = [this] { return dossier; };
        // The Dock menu test relies on this pair: the identifier picks the agent's setting
        // "VisibleDans com.exemple.Texte" and the name ends the item's title, "dans Texte".
        systeme.applicationActive = [] {
            return std::make_pair(std::string("com.exemple.Texte"), std::string("Texte"));
        };
        // Gives every tag an address, so a page counts as reachable unless a test replaces the
        // hook with one that answers an empty string.
        systeme.adresse = [](int tag) { return "http://exemple.org/" + std::to_string(tag); };
    }
    // The order matters: the windows close while the application still exists, the delegate goes
    // next, and the false clock is taken out after it. The base comes last, because the delegate's
    // makers and hooks use its journal and folder. The application belongs to the delegate here,
    // so the base finds its own pointer null and skips its closing.
    void TearDown() override
    {
        // The module windows close as the fixture's own do.
        if (ctrl != nullptr && ctrl->DonneAppli() != nullptr) ctrl->DonneAppli()->FermeTout(nullptr);
        ctrl.reset();
        if (horloge != nullptr) plat::ui::Minuteur::Installe(nullptr);
        horloge.reset();
        AppliTest::TearDown();
    }
    // Kept out of SetUp so that a test can first write settings, install the false clock or change
    // a hook.
    void CreeCtrl() { ctrl = std::make_unique<CtrlApp>(systeme, fabriques); }
    // Settings written as by an earlier launch.
    void ReglagesSauves()
    {
        // Goes through PrefsEssai, not PrefsEcrites, so the write leaves no "EcrisPrefs" entry.
        // The file in dossier is what makes the next Lance a later launch: with it the start-up
        // window is scheduled, without it a tool opens during Lance itself.
        PrefsEssai prefs(journal, dossier);
        prefs.MetsValeursParDefaut();
        ASSERT_TRUE(prefs.EcrisPrefs());
        journal.clear();
    }
    // Call it before CreeCtrl, so that the timers started by the launch run on this clock. Time
    // then moves by Avance alone, and a delay can be checked to the millisecond without waiting.
    void HorlogeFactice()
    {
        horloge = std::make_shared<testui::MinuteurFactice>();
        plat::ui::Minuteur::Installe(horloge);
    }
    // What the start-up window opened (any of its tools).
    std::size_t OuverturesDemarrage() const
    {
        // The correctors are left out of the sum on purpose: a test can open one and still expect
        // 0 here, which proves that the start-up window stayed away.
        return dictionnaires->appels.size() + guides->appels.size() + static_cast<std::size_t>(nbNouveauxDocuments);
    }
    // Builds the event a connector sends: the four-character id names the tool, "txtr" carries the
    // identifier of the host document, "titr" its title. The target is the current process, so
    // sending it comes back to the handlers of this program. The event holds the host's identifier
    // and not the host, which must therefore stay alive while a corrector works on it.
    static AppleEvent Requete(const char* id, const TexteurMemoire& hote)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
        e.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Texte(plat::typeChar, hote.DonneIdentifiant()));
        e.MetsParametre(CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, "Lettre"));
        e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(300));
        e.MetsAttribut(plat::keyAddressAttr, cible);
        return e;
    }

    CtrlApp::Systeme systeme;
    std::unique_ptr<CtrlApp> ctrl;
    // Null in the tests that run on the real run loop.
    std::shared_ptr<testui::MinuteurFactice> horloge;
    // Owned by whoever called the maker; the fixture never deletes it.
    EchangeEssai* echange = nullptr;
    // The path that the existe hook finds; also used for a documentation file in the Help tests.
    std::string agentPresent;
    // Process number to information dictionary, in the form the process walk passes to its test.
    std::map<int, std::map<std::string, std::string>> processus;
    bool nouveautesVisibles = false;
    bool modale = false;
    bool copie = false;
    plat::ui::Fenetre* principale = nullptr;
};

// ---- A request from end to end

TEST_F(CtrlAppTest, ACorrectionRequestIsServedAfterItsReplyAndASecondOneBringsTheCorrectorForward)
{
    // No false clock here: the request must go through the real event sending and run loop. The
    // waits below turn that loop until their condition holds, with a limit so that a failure ends
    // the test.
    ReglagesSauves();
    CreeCtrl();
    ctrl->Lance();
    AppliElvorin* a = ctrl->DonneAppli();
    ASSERT_NE(a, nullptr);
    TexteurMemoire hote(TexteExemple());
    AppleEvent reponse;
    // With kAEWaitReply the reply is filled when the call returns. No turn of the loop has been
    // made by the test since, so the checks that follow see the state right after the answer.
    ASSERT_EQ(plat::EnvoiAE::Envoie(Requete("Corr", hote), &reponse, plat::kAEWaitReply | plat::kAENeverInteract,
                                    plat::kAEDefaultTimeout),
              plat::noErr);
    // The reply went back empty before anything opened.
    EXPECT_EQ(reponse.Parametre(plat::keyErrorNumber), nullptr);
    EXPECT_EQ(reponse.Parametre(plat::keyDirectObject), nullptr);
    EXPECT_EQ(a->DonneNbCorrecteurs(), 0);
    EXPECT_FALSE(ctrl->DemarrageProgramme()) << "the request cancelled the start-up window";
    // Next turns: the corrector opens on the host and lists its detections.
    ASSERT_TRUE(
        plat::Boucle::Courante().TourneJusqua([a] { return a->DonneNbCorrecteurs() == 1; }, std::chrono::seconds(10)));
    // The wait asks for at least four detections and one finished analysis, and the exact number
    // is checked afterwards. A fifth detection thus fails the equality instead of being hidden by
    // the wait.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [this] { return EtatCorrecteur(0)->detections.size() >= 4 && Correcteur(0)->DonneNbFinsAnalyse() > 0; },
        std::chrono::seconds(120)));
    EXPECT_EQ(EtatCorrecteur(0)->detections.size(), 4u);
    EXPECT_EQ(EtatCorrecteur(0)->Texte().substr(0, 10), TexteExemple().substr(0, 10));
    EXPECT_EQ(OuverturesDemarrage(), 0u) << "only the corrector opened";
    // The same host again: nothing is made, the corrector comes forward.
    const int avant = EtatCorrecteur(0)->nbPremierPlan + ModuleCorrecteur(0)->nbMontre;
    // The request names the same host identifier, which is how the application can find the
    // corrector already open on it.
    ASSERT_EQ(plat::EnvoiAE::Envoie(Requete("Corr", hote), &reponse, plat::kAEWaitReply | plat::kAENeverInteract,
                                    plat::kAEDefaultTimeout),
              plat::noErr);
    // A window can come forward through the corrector window's own call or through its module
    // part. The sum of both counters rises either way, so the test does not depend on which one is
    // used.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [&] { return EtatCorrecteur(0)->nbPremierPlan + ModuleCorrecteur(0)->nbMontre > avant; },
        std::chrono::seconds(10)));
    EXPECT_EQ(a->DonneNbCorrecteurs(), 1);
    // Still one host agent: the second request leaves no extra one in the application's list.
    EXPECT_EQ(a->DonneNbTexteurs(), 1);
}

// ---- The start-up window

TEST_F(CtrlAppTest, TheStartUpWindowOpensAFifthOfASecondAfterTheLaunch)
{
    ReglagesSauves();
    HorlogeFactice();
    CreeCtrl();
    ctrl->Lance();
    EXPECT_TRUE(ctrl->DemarrageProgramme());
    EXPECT_TRUE(ctrl->DemarrageInitialFait());
    // The delay is 200 ms: at 199 nothing has opened, and one millisecond more opens exactly one
    // tool.
    horloge->Avance(std::chrono::milliseconds(199));
    EXPECT_EQ(OuverturesDemarrage(), 0u);
    horloge->Avance(std::chrono::milliseconds(1));
    EXPECT_EQ(OuverturesDemarrage(), 1u);
    // The flag is true from the launch until the scheduled window has opened, then falls back to
    // false.
    EXPECT_FALSE(ctrl->DemarrageInitialFait());
    // No request and no reopening: nothing more.
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_EQ(OuverturesDemarrage(), 1u);
}

// Calls the delegate's handler directly, without sending an event, so the serving of the request
// depends on the false clock alone.
TEST_F(CtrlAppTest, ARequestWhileStartingCancelsTheStartUpWindow)
{
    ReglagesSauves();
    HorlogeFactice();
    CreeCtrl();
    ctrl->Lance();
    TexteurMemoire hote(std::string("Le chat dort dans le jardin."));
    AppleEvent reponse;
    EXPECT_EQ(ctrl->RepondsRequeteExterne(Requete("Corr", hote), reponse), plat::noErr);
    EXPECT_FALSE(ctrl->DemarrageProgramme());
    EXPECT_EQ(ctrl->DonneAppli()->DonneNbCorrecteurs(), 0) << "served on a later turn";
    // One second covers both the request's later turn and the 200 ms of the start-up window. The
    // corrector opening while the other count stays at 0 shows that the window was cancelled, not
    // merely late.
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_EQ(ctrl->DonneAppli()->DonneNbCorrecteurs(), 1);
    EXPECT_EQ(OuverturesDemarrage(), 0u) << "only the corrector opens";
}

// The program launched on a file: its document opens, the start-up window
// does not (a file that cannot be opened leaves it scheduled).
TEST_F(CtrlAppTest, ADocumentOpenedWhileStartingCancelsTheStartUpWindow)
{
    ReglagesSauves();
    HorlogeFactice();
    CreeCtrl();
    ctrl->Lance();
    ASSERT_TRUE(ctrl->DemarrageProgramme());
    std::vector<std::string> alertes;
    // Answers the alert by its first button, since no user is there to dismiss it.
    const auto ancienRepondeur = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        alertes.push_back(a.Message());
        a.Boutons().front()->Clique();
    });
    EXPECT_EQ(ctrl->OuvreDocumentFichier(dossier + "/absent.txt"), nullptr);
    EXPECT_TRUE(ctrl->DemarrageProgramme()) << "nothing opened: the start-up window still comes";
    // The responder is shared by the whole process and this one refers to local variables, so the
    // earlier one must be put back before the test ends.
    plat::ui::Alerte::MetsRepondeur(ancienRepondeur);
    const std::string chemin = dossier + "/lancement.txt";
    {
        // The inner block closes the stream, which writes the bytes out before the document is
        // opened.
        std::ofstream f(chemin, std::ios::binary);
        f << "Un enfant.\n";
    }
    TexoDocument* d = ctrl->OuvreDocumentFichier(chemin);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(ctrl->DemarrageProgramme());
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_EQ(OuverturesDemarrage(), 0u) << "only the document opens";
    EXPECT_TRUE(d->Fenetre()->EstVisible());
    EXPECT_TRUE(d->Fenetre()->EstCle());
}

// The delegate learns through the documentationVisible hook that the document is on screen, so the
// field is set before the launch. One second on the clock is well past the 200 ms after which a
// tool would have opened.
TEST_F(CtrlAppTest, WhileTheWhatsNewDocumentIsOnScreenNoStartUpWindowOpens)
{
    ReglagesSauves();
    HorlogeFactice();
    nouveautesVisibles = true;
    CreeCtrl();
    ctrl->Lance();
    horloge->Avance(std::chrono::seconds(1));
    EXPECT_EQ(OuverturesDemarrage(), 0u);
    EXPECT_TRUE(ctrl->DemarrageInitialFait()) << "no later reopening schedules it again";
    // A reopening, as from a click on the Dock icon, is refused too and schedules nothing.
    EXPECT_FALSE(ctrl->ApplicationShouldOpenUntitledFile());
    EXPECT_FALSE(ctrl->DemarrageProgramme());
}

// Without ReglagesSauves the settings file is missing, which makes this a first run. The clock is
// never advanced: the tool has already opened when Lance returns.
TEST_F(CtrlAppTest, TheFirstRunOpensTheStartUpWindowAndTheWhatsNewDocument)
{
    HorlogeFactice();
    CreeCtrl();
    ctrl->Lance();
    EXPECT_EQ(OuverturesDemarrage(), 1u);
    // Looks for the entry anywhere in the journal, as the launch may note other things around it.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "interne " + FenNouveautes::CheminNouveautes()), journal.end());
    EXPECT_FALSE(ctrl->DemarrageProgramme()) << "the settings did not exist: nothing scheduled";
}

// ---- Launch and termination

TEST_F(CtrlAppTest, TheLaunchRegistersTheHandlersInTheirOrderAndTheQuotesDefault)
{
    // Calls the two launch stages one by one instead of Lance; the handlers and the default are
    // checked after the second.
    CreeCtrl();
    ctrl->AwakeFromNib();
    ctrl->ApplicationWillFinishLaunching();
    std::vector<std::string> noms;
    for (const auto& [classe, id] : ctrl->Gestionnaires())
        noms.push_back(plat::TexteQuatreCar(classe) + "/" + plat::TexteQuatreCar(id));
    // Written as class/id pairs. The comparison is on the whole list, so a handler added, dropped
    // or moved must be reflected here.
    EXPECT_EQ(noms, (std::vector<std::string>{"TexQ/Corr", "TexQ/Dico", "TexQ/Syno", "TexQ/Conj", "TexQ/Gram",
                                              "TexQ/Modu", "TexQ/RePP", "TexQ/Lfpp", "TexQ/erPP", "ViTe/ViDi",
                                              "WSrv/Btch", "TexQ/FeMC", "TexQ/OuMC"}));
    ASSERT_NE(ctrl->DonneAppli()->DonnePrefs(), nullptr);
    EXPECT_EQ(ctrl->DonneAppli()->DonnePrefs()->DonnePreferences().DonneChaine("smartQuotes"), "yes");
    EXPECT_EQ(TexoSystemServices::Instance().DonneDelegue(), ctrl.get());
    // A batch check is answered 0 in the reply; the visual dictionary 1.
    AppleEvent lot = AEDesc::Evenement(CodeQuatreCar("WSrv"), CodeQuatreCar("Btch"), AEDesc());
    AppleEvent r = plat::TableGestionnairesAE::Distribue(lot);
    ASSERT_NE(r.Parametre(plat::keyDirectObject), nullptr);
    // The integer's type counts as well as its value: a 16-bit 0 for the batch, a 32-bit 1 for the
    // visual dictionary.
    EXPECT_EQ(*r.Parametre(plat::keyDirectObject), AEDesc::Entier16(0));
    AppleEvent visuel = AEDesc::Evenement(CodeQuatreCar("ViTe"), CodeQuatreCar("ViDi"), AEDesc());
    r = plat::TableGestionnairesAE::Distribue(visuel);
    ASSERT_NE(r.Parametre(plat::keyDirectObject), nullptr);
    EXPECT_EQ(*r.Parametre(plat::keyDirectObject), AEDesc::Entier32(1));
    // The delegate gone, its handlers go.
    ctrl.reset();
    // The table outlives the delegate. A handler left in it would call a deleted object; with
    // none, the same event that was answered 1 now gets an error number.
    r = plat::TableGestionnairesAE::Distribue(visuel);
    ASSERT_NE(r.Parametre(plat::keyErrorNumber), nullptr);
}

TEST_F(CtrlAppTest, TerminationClosesTheCorrectorsThenWritesTheSettings)
{
    HorlogeFactice();
    CreeCtrl();
    ctrl->Lance();
    TexteurMemoire hote(std::string("Le chat dort dans le jardin."));
    AppleEvent reponse;
    ctrl->RepondsRequeteExterne(Requete("Corr", hote), reponse);
    // The request waits for the next turn, so the smallest step of the clock is enough to open the
    // corrector.
    horloge->Avance(std::chrono::milliseconds(1));
    ASSERT_EQ(ctrl->DonneAppli()->DonneNbCorrecteurs(), 1);
    // Drops the launch's entries, so that the comparison below covers the termination alone.
    journal.clear();
    EXPECT_TRUE(ctrl->ApplicationShouldTerminate());
    ctrl->ApplicationWillTerminate();
    EXPECT_TRUE(ModuleCorrecteur(0)->detruite);
    // The 0 in the entry proves the order: the corrector had already gone when the settings were
    // written. A single entry also proves a single write.
    EXPECT_EQ(journal, (std::vector<std::string>{"EcrisPrefs, correctors 0"}));
}

TEST_F(CtrlAppTest, QuittingReviewsTheEditedDocumentsAndAnnulerKeepsTheApplicationRunning)
{
    HorlogeFactice();
    CreeCtrl();
    ctrl->Lance();
    // Held by pointer so that the host document can be destroyed in the middle of the second
    // review.
    auto hote = std::make_unique<TexteurMemoire>(std::string("Le chat dort dans le jardin."));
    AppleEvent reponse;
    ctrl->RepondsRequeteExterne(Requete("Corr", *hote), reponse);
    horloge->Avance(std::chrono::milliseconds(1));
    ASSERT_EQ(ctrl->DonneAppli()->DonneNbCorrecteurs(), 1);
    // An edited working document.
    auto& pb = plat::ui::PressePapiers::DeNom("essai.quitter");
    // A type has to be declared on the pasteboard before its data is set. The pasteboard has its
    // own name, which leaves the general one alone.
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, "Un texte.");
    ASSERT_NE(OuvreDocDeTravailAvecPressePapiers(1, pb), nullptr);
    TexoDocDeTravail* doc = DocumentsDeTravailOuverts().back();
    // Typing one character marks the document as edited; an unedited one would not be asked about.
    doc->textView->keyDown({"x", 0});
    ASSERT_TRUE(doc->isDocumentEdited());

    // The headless alert model answers the review's question.
    std::vector<int> lignes;
    std::vector<bool> drapeaux;
    DDialogue::typBoutonDlg reponseAlerte = DDialogue::kBoutonAnnuler;
    std::function<void()> pendant;
    // One responder serves both passes, because it reads reponseAlerte and pendant by reference
    // when the question comes. It notes the message number and the review flag at that very
    // moment, then lets pendant act while the question is still open.
    RepondeurAlerte ancien = MetsRepondeurAlerte([&](const DemandeAlerte& d) {
        lignes.push_back(d.noMessage);
        drapeaux.push_back(RevueDocumentsEnCours.load());
        if (pendant) pendant();
        return reponseAlerte;
    });
    int quittes = 0;
    // The callback stands for the application really going, so its counter tells a refused quit
    // (0) from an accepted one (1).
    ctrl->Terminate([&quittes] { ++quittes; });
    EXPECT_EQ(lignes, std::vector<int>{93}) << "the edited document asks";
    EXPECT_EQ(drapeaux, std::vector<bool>{true}) << "the correctors see the review while it asks";
    EXPECT_EQ(quittes, 0) << "Annuler keeps the application running";
    EXPECT_FALSE(doc->EstFerme());
    // Annuler must leave everything as it was: the document open, neither termination nor review
    // under way, and the corrector still there. The shared flag is checked as well, since the
    // correctors would otherwise go on behaving as during a review.
    EXPECT_FALSE(ctrl->EstTermine());
    EXPECT_FALSE(ctrl->RevueDeFinEnCours());
    EXPECT_FALSE(RevueDocumentsEnCours.load());
    EXPECT_EQ(ctrl->DonneAppli()->DonneNbCorrecteurs(), 1) << "nothing closed";
    EXPECT_FALSE(ModuleCorrecteur(0)->detruite);

    // OK: while the review asks, the corrector's host document goes and its
    // window comes forward; it says nothing of the closed document, and
    // the application goes.
    reponseAlerte = DDialogue::kBoutonOK;
    // Runs inside the second question, while the review flag is up. Becoming the main window makes
    // the corrector look at its host, which has just gone; the flag is what keeps it silent.
    pendant = [&] {
        hote.reset();
        Correcteur(0)->FenetreDevientPrincipale();
    };
    ctrl->Terminate([&quittes] { ++quittes; });
    // Two in total: one question per pass, as the document was still edited after the first.
    EXPECT_EQ(lignes.size(), 2u);
    EXPECT_TRUE(EtatCorrecteur(0)->alertesTranslucides.empty()) << "no «Document original fermé»";
    EXPECT_TRUE(doc->EstFerme());
    EXPECT_EQ(quittes, 1);
    EXPECT_TRUE(ctrl->EstTermine());
    EXPECT_TRUE(ModuleCorrecteur(0)->detruite) << "the correctors closed at the end";
    EXPECT_FALSE(RevueDocumentsEnCours.load());
    // The application has already terminated, so a further call does not run its callback.
    ctrl->Terminate([&quittes] { ++quittes; });
    EXPECT_EQ(quittes, 1) << "once";
    // The responder refers to locals of this test and must not remain installed after it.
    MetsRepondeurAlerte(ancien);
}

TEST_F(CtrlAppTest, QuittingWithoutEditedDocumentsAsksNothing)
{
    CreeCtrl();
    ctrl->Lance();
    std::vector<int> lignes;
    // Would answer Annuler to any question. The quit going through therefore also shows that
    // nothing was asked.
    RepondeurAlerte ancien = MetsRepondeurAlerte([&](const DemandeAlerte& d) {
        lignes.push_back(d.noMessage);
        return DDialogue::kBoutonAnnuler;
    });
    journal.clear();
    int quittes = 0;
    ctrl->Terminate([&quittes] { ++quittes; });
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(quittes, 1);
    EXPECT_TRUE(ctrl->EstTermine());
    EXPECT_EQ(journal, (std::vector<std::string>{"EcrisPrefs, correctors 0"}));
    // Terminate has already written the settings, so this later notification adds no second entry.
    ctrl->ApplicationWillTerminate();
    EXPECT_EQ(journal.size(), 1u) << "the settings are written once";
    MetsRepondeurAlerte(ancien);
}

TEST_F(CtrlAppTest, TheMenusHaveNoUpdateItemAndNoPageLayout)
{
    // The builder is installed before the delegate wakes, as AwakeFromNib is what adjusts the
    // menus. The represented object carries the action's name, which identifies an item whatever
    // its title says.
    CtrlApp::InstalleConstructeurMenus([] {
        MenusApplication m;
        m.menuAide = std::make_shared<plat::ui::Menu>("Aide");
        m.menuAide->AjouteElement("Aide Elvorin%").MetsObjetRepresente(std::string("showHelp:"));
        m.menuAide->AjouteElement("-");
        m.menuAide->AjouteElement("Mises à jour…").MetsObjetRepresente(std::string("checkForUpdates:"));
        m.menuFichier = std::make_shared<plat::ui::Menu>("Fichier");
        m.menuFichier->AjouteElement("Mise en page…").MetsObjetRepresente(std::string("runPageLayout:"));
        m.menuFichier->AjouteElement("Imprimer…").MetsObjetRepresente(std::string("print:"));
        m.menuFenetre = std::make_shared<plat::ui::Menu>("Fenêtre");
        m.menuFenetre->AjouteElement("Ouvrage précédant");
        m.menuFenetre->AjouteElement("Ouvrage suivant");
        return m;
    });
    CreeCtrl();
    ctrl->AwakeFromNib();
    // Removes the test's builder at once, so that later tests get the program's own menus.
    CtrlApp::InstalleConstructeurMenus(nullptr);
    const MenusApplication& m = ctrl->Menus();
    // Three elements went in and one is left. The separator has to go with the update item, or the
    // menu would end on a bare line.
    ASSERT_EQ(m.menuAide->Elements().size(), 1u) << "the update item and its separator went";
    EXPECT_EQ(m.menuAide->Elements()[0]->Titre().find('%'), std::string::npos);
    ASSERT_EQ(m.menuFichier->Elements().size(), 1u);
    EXPECT_EQ(m.menuFichier->Elements()[0]->Titre(), "Imprimer…");
    // The items were built without shortcuts. U+F72C and U+F72D are the characters AppKit uses for
    // the Page Up and Page Down keys.
    EXPECT_EQ(m.menuFenetre->Elements()[0]->EquivalentClavier(), "\uF72C");
    EXPECT_EQ(m.menuFenetre->Elements()[1]->EquivalentClavier(), "\uF72D");
}

// The program's own Window menu spells its item «Ouvrage précédent» and
// gives it Page Up.
TEST_F(CtrlAppTest, TheWindowMenuReadsOuvragePrecedentWithPageUp)
{
    CreeCtrl();
    ctrl->AwakeFromNib();
    const MenusApplication& m = ctrl->Menus();
    ASSERT_NE(m.menuFenetre, nullptr);
    const plat::ui::ElementMenu* precedent = nullptr;
    for (const auto& e : m.menuFenetre->Elements()) {
        // Checked on every item, so the other spelling cannot remain beside the right one.
        EXPECT_NE(e->Titre(), "Ouvrage précédant");
        if (e->Titre() == "Ouvrage précédent") precedent = e.get();
    }
    ASSERT_NE(precedent, nullptr);
    EXPECT_EQ(precedent->EquivalentClavier(), "\uF72C");
}

// ---- Dock menu

TEST_F(CtrlAppTest, TheDockMenuOffersTheHiddenBarAndChoosingItShowsIt)
{
    CreeCtrl();
    ctrl->Lance();
    {
        // Writes the agent's own settings, not the application's, with the bar hidden in two
        // programs. The block ends after Synchronise, so the menu reads what is on disk.
        plat::DomainePreferences agent(CtrlApp::kIdentifiantAgent, dossier);
        agent.Mets("VisibleDans com.exemple.Texte", plat::ValeurPref::Entier(0));
        agent.Mets("VisibleDans com.exemple.Autre", plat::ValeurPref::Entier(0));
        ASSERT_TRUE(agent.Synchronise());
    }
    auto menu = ctrl->ApplicationDockMenu();
    // Three tools, one element after them and a single item for the bar: 5. The entry for
    // com.exemple.Autre adds nothing, as that program is not the active one.
    ASSERT_EQ(menu->Elements().size(), 5u);
    EXPECT_EQ(menu->Elements()[0]->Titre(), "Correcteur");
    EXPECT_EQ(menu->Elements()[1]->Titre(), "Dictionnaires");
    EXPECT_EQ(menu->Elements()[2]->Titre(), "Guides");
    EXPECT_EQ(menu->Elements()[4]->Titre(), "Afficher la barre Elvorin dans Texte");
    menu->Elements()[4]->Choisis();
    // A new domain object reads the file again, so the check is on what was saved. The value has
    // changed from the integer 0 to the boolean true.
    plat::DomainePreferences relu(CtrlApp::kIdentifiantAgent, dossier);
    ASSERT_NE(relu.Donne("VisibleDans com.exemple.Texte"), nullptr);
    EXPECT_EQ(*relu.Donne("VisibleDans com.exemple.Texte"), plat::ValeurPref::Booleen(true));
    // The bar shown: the plain menu.
    EXPECT_EQ(ctrl->ApplicationDockMenu()->Elements().size(), 3u);
    // Its dictionaries item takes the general pasteboard's word.
    plat::ui::PressePapiers::General().MetsChaine("cheval");
    ctrl->ApplicationDockMenu()->Elements()[1]->Choisis();
    ASSERT_FALSE(dictionnaires->appels.empty());
    // A search from position 0 that must match at 0 tests the beginning of the entry. The recorded
    // call may go on with " etat" or " sauve", which does not matter here.
    EXPECT_EQ(dictionnaires->appels.back().rfind("MontreMot cheval 1", 0), 0u) << dictionnaires->appels.back();
    // The general pasteboard is shared with the other tests, so the word is taken off it.
    plat::ui::PressePapiers::General().Vide();
}

// ---- Personal dictionary

TEST_F(CtrlAppTest, ExportingForEveryPlatformWritesBothFiles)
{
    CreeCtrl();
    ctrl->Lance();
    // Makes the editor through the fixture's maker, which is what fills echange.
    ASSERT_TRUE(ctrl->DonneAppli()->PrepareAjoutDico());
    ASSERT_NE(echange, nullptr);
    echange->fichier = "/tmp/dicos/Mots.txt";
    echange->format = IEchangeDicoPerso::kFormatToutesPlateformes;
    journal.clear();
    ctrl->DoCmdExporterDicoPerso();
    // For Mots.txt the first file gets "_LinMacWin" before its extension and format 3, the second
    // keeps the chosen name with format 0. The editor is opened once for both.
    EXPECT_EQ(journal, (std::vector<std::string>{"OuvreEditeur  4", "Exporte /tmp/dicos/Mots_LinMacWin.txt 3",
                                                 "Exporte /tmp/dicos/Mots.txt 0"}));
    journal.clear();
    echange->format = IEchangeDicoPerso::kFormatMac;
    ctrl->DoCmdExporterDicoPerso();
    EXPECT_EQ(journal, (std::vector<std::string>{"OuvreEditeur  4", "Exporte /tmp/dicos/Mots.txt 0"}));
    journal.clear();
    ctrl->DoCmdImporterDicoPerso();
    EXPECT_EQ(journal, (std::vector<std::string>{"OuvreEditeur  4", "Importe /tmp/dicos/Mots.txt"}));
    // Cancelled: nothing.
    journal.clear();
    // The empty path makes both choices answer false. Not even "OuvreEditeur" is noted, which
    // shows that the file is chosen before the editor opens.
    echange->fichier.clear();
    ctrl->DoCmdExporterDicoPerso();
    ctrl->DoCmdImporterDicoPerso();
    EXPECT_TRUE(journal.empty());
}

// ---- Validation

TEST_F(CtrlAppTest, TheMenuItemsFollowTheModalAndMainWindows)
{
    CreeCtrl();
    ctrl->Lance();
    const char* actions[] = {"doCmdCorrecteur:", "doCmdCopie:", "print:", "doCmdDictionnaire:", "showHelp:"};
    // A modal window disables the five actions, including the two that need no main window.
    modale = true;
    for (const char* a : actions) EXPECT_FALSE(ctrl->ValidateMenuItem(a)) << a;
    modale = false;
    struct Cas {
        const char* action;
        bool sansPrincipale;
    };
    // With neither a modal nor a main window, the dictionary and the help stay available, while
    // the three actions that work on a window are disabled.
    for (const Cas& c : {Cas{"doCmdCorrecteur:", false}, Cas{"doCmdCopie:", false}, Cas{"print:", false},
                         Cas{"doCmdDictionnaire:", true}, Cas{"showHelp:", true}})
        EXPECT_EQ(ctrl->ValidateMenuItem(c.action), c.sansPrincipale) << c.action;
    plat::ui::Fenetre fenetre;
    // The hook reads the field at each call, so the delegate sees the window without being made
    // again.
    principale = &fenetre;
    EXPECT_FALSE(ctrl->ValidateMenuItem("doCmdCorrecteur:")) << "no corrector visible";
    EXPECT_FALSE(ctrl->ValidateMenuItem("doCmdCopie:"));
    copie = true;
    EXPECT_TRUE(ctrl->ValidateMenuItem("doCmdCopie:"));
    // Printing needs just the main window, unlike the copy above, which also needs something to
    // copy.
    EXPECT_TRUE(ctrl->ValidateMenuItem("print:"));
}

// The works menu's «Guides» item holds one item per guide, its tag the
// guide's command: «Grammaire» opens the guides on its first article.
TEST_F(CtrlAppTest, TheGuidesSubmenuOpensEachGuideAtItsFirstArticle)
{
    CreeCtrl();
    ctrl->Lance();
    plat::ui::Menu* ouvrages = ctrl->MenuOuvrages();
    ASSERT_NE(ouvrages, nullptr);
    const plat::ui::ElementMenu* guidesItem = nullptr;
    for (const auto& e : ouvrages->Elements())
        if (e->Titre() == "Guides") guidesItem = e.get();
    ASSERT_NE(guidesItem, nullptr);
    ASSERT_NE(guidesItem->SousMenu(), nullptr);
    const auto& sous = guidesItem->SousMenu()->Elements();
    // A guide added to the menu or removed from it changes this number. The items below are found
    // by title, so their order is free.
    ASSERT_EQ(sous.size(), 12u);
    struct Cas {
        const char* titre;
        const char* article;
    };
    for (const Cas& c :
         {Cas{"Grammaire", "Article 317"}, Cas{"Lexique", "Article 268"}, Cas{"Favoris", "Article 935"}}) {
        plat::ui::ElementMenu* item = nullptr;
        for (const auto& e : sous)
            if (e->Titre() == c.titre) item = e.get();
        ASSERT_NE(item, nullptr) << c.titre;
        // Emptied before each choice, so that front() is the first call this item caused.
        guides->appels.clear();
        item->Choisis();
        ASSERT_FALSE(guides->appels.empty()) << c.titre;
        // The recorder adds the highlighted text after the number when there is some. An exact
        // "Article 317" thus also means that nothing is highlighted.
        EXPECT_EQ(guides->appels.front(), c.article);
    }
}

// ---- Documents of files

// «Ouvrir…» opens the chosen file as a document in front; «Enregistrer»
// and «Enregistrer sous…» act on it and are enabled while a document is on
// screen; a cancelled panel opens nothing, an unreadable file alerts.
TEST_F(CtrlAppTest, TheFileMenuOpensAndSavesDocuments)
{
    CreeCtrl();
    ctrl->Lance();
    EXPECT_FALSE(ctrl->ValidateMenuItem("saveDocument:")) << "no document on screen";
    const std::string chemin = dossier + "/lettre.txt";
    {
        std::ofstream f(chemin, std::ios::binary);
        f << "Un enfant.\n";
    }
    std::vector<plat::ui::PanneauFichier::Sorte> sortes;
    // The next answer of the file panel: a path is the user's choice, no value is a cancelled
    // panel. The responder reads it by reference, so changing it is enough between two commands.
    std::optional<std::string> reponse = chemin;
    auto ancien = plat::ui::PanneauFichier::MetsRepondeur(
        [&](const plat::ui::PanneauFichier::Demande& d, const plat::ui::PanneauFichier::Completion& fin) {
            sortes.push_back(d.sorte);
            fin(reponse);
        });
    std::vector<std::string> alertes;
    auto ancienRepondeur = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        alertes.push_back(a.Message());
        a.Boutons().front()->Clique();
    });
    ctrl->DoCmdOuvrir();
    TexoDocument* d = ctrl->DocumentActif();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->CheminFichier(), chemin);
    EXPECT_TRUE(d->Fenetre()->EstVisible());
    EXPECT_EQ(d->textView->Texte(), u"Un enfant.\n");
    EXPECT_TRUE(ctrl->ValidateMenuItem("saveDocument:"));
    EXPECT_TRUE(ctrl->ValidateMenuItem("saveDocumentAs:"));
    // The range runs from 3 up to but not including 9, the six letters of "enfant" in "Un
    // enfant.", and the result is "Un enfants.".
    ASSERT_TRUE(d->replaceTextRangeFrom(3, 9, "enfants"));
    // With false the document is written to its own path without a panel, as the list of panel
    // kinds checked below confirms.
    ctrl->DoCmdEnregistrer(false);
    EXPECT_FALSE(d->isDocumentEdited());
    // Reads the file itself again, so the check covers the bytes on disk and not the text of the
    // view.
    std::ifstream relu(chemin, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(relu), {}), "Un enfants.\n");
    reponse = dossier + "/copie.txt";
    ctrl->DoCmdEnregistrer(true);
    // After saving under another name the document follows the new file, so a later plain save
    // goes there.
    EXPECT_EQ(d->CheminFichier(), dossier + "/copie.txt");
    EXPECT_EQ(sortes, (std::vector<plat::ui::PanneauFichier::Sorte>{plat::ui::PanneauFichier::Sorte::Ouvrir,
                                                                    plat::ui::PanneauFichier::Sorte::Enregistrer}));
    // Cancelled: nothing opens; a file that is not there: the alert.
    const std::size_t documents = TexoDocument::Documents().size();
    reponse = std::nullopt;
    ctrl->DoCmdOuvrir();
    EXPECT_EQ(TexoDocument::Documents().size(), documents);
    EXPECT_TRUE(alertes.empty());
    // The alerts were still empty after the cancelled panel, so the one counted next comes from
    // this opening.
    EXPECT_EQ(ctrl->OuvreDocumentFichier(dossier + "/absent.txt"), nullptr);
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0], "Le document « absent.txt » n’a pas pu être ouvert.");
    plat::ui::Alerte::MetsRepondeur(ancienRepondeur);
    plat::ui::PanneauFichier::MetsRepondeur(ancien);
}

// Copy by default: the selected text of the key window's text view.
TEST_F(CtrlAppTest, CopyIsEnabledByASelectedTextOfTheKeyWindow)
{
    // Takes away the fixture's answers, so that the delegate falls back on its own way of finding
    // the selection.
    systeme.peutCopier = nullptr;
    systeme.copie = nullptr;
    CreeCtrl();
    ctrl->Lance();
    plat::ui::Fenetre fenetre;
    auto& vue = fenetre.VueContenu().AjouteNouvelle<DTextView>(plat::ui::Rect{0, 0, 200, 100});
    // The text has a carriage return inside, and the copy gives it back as a line feed.
    vue.replaceCharactersInRange(0, 0, u"Un\rdeux");
    fenetre.OrdonneDevant();
    // The default looks at the key window, so being in front is not enough.
    fenetre.DevientCle();
    principale = &fenetre;
    EXPECT_FALSE(ctrl->ValidateMenuItem("doCmdCopie:")) << "nothing selected";
    // Seven characters are the whole text: two, the carriage return and four.
    vue.MetsSelection(0, 7);
    EXPECT_TRUE(ctrl->ValidateMenuItem("doCmdCopie:"));
    ctrl->DoCmdCopie();
    EXPECT_EQ(plat::ui::PressePapiers::General().Chaine().value_or(""), "Un\ndeux");
    fenetre.Ferme();
}

// ---- The agent application

TEST_F(CtrlAppTest, AnotherInstallationsAgentIsKilledAndThisOneLaunched)
{
    agentPresent = CtrlApp::CheminAgent();
    // Four cases for the walk: 101 has the agent's identifier and another path, 102 is this
    // installation's own agent, 103 is a different program, 104 has the identifier but no path.
    processus[101] = {{"CFBundleIdentifier", CtrlApp::kIdentifiantAgent}, {"BundlePath", "/autre/AgentElvorin.app"}};
    processus[102] = {{"CFBundleIdentifier", CtrlApp::kIdentifiantAgent}, {"BundlePath", agentPresent}};
    processus[103] = {{"CFBundleIdentifier", "com.exemple.Texte"}, {"BundlePath", "/autre/Texte.app"}};
    processus[104] = {{"CFBundleIdentifier", CtrlApp::kIdentifiantAgent}};
    CreeCtrl();
    ctrl->InstalleEtLanceAgentElvorin();
    // One kill is expected. 102 matches the path, 103 lacks the identifier, and 104 cannot be
    // shown to come from elsewhere, so it is left running. The launch comes after the kill, and it
    // is asked for although 102 already runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"tue 101", "externe " + agentPresent}));
    // A missing agent bundle: nothing killed, nothing opened.
    agentPresent.clear();
    journal.clear();
    ctrl->InstalleEtLanceAgentElvorin();
    EXPECT_TRUE(journal.empty());
}

// ---- Help

TEST_F(CtrlAppTest, TheHelpItemsOpenTheirDocumentsAndCustomerServiceAsksFirst)
{
    CreeCtrl();
    ctrl->Lance();
    journal.clear();
    const std::string doc = CtrlApp::DossierDocumentation() + "/";
    ctrl->ShowHelp(702);
    ctrl->ShowHelp(0);
    ctrl->ShowHelp(714);
    ctrl->ShowHelp(9999);
    // Four calls give three entries, since 9999 belongs to no item. The read-me opens inside the
    // program, the manual and the folder outside it, and the read-me's file name does begin with a
    // space.
    EXPECT_EQ(journal, (std::vector<std::string>{"interne " + doc + " Lisez-moi.html", "externe " + doc + "Manuvel.pdf",
                                                 "externe " + CtrlApp::DossierDocumentation()}));
    // 710: the consent dialogue first; "Annuler" opens nothing.
    journal.clear();
    int nbMontres = 0;
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        ++nbMontres;
        // Presses the button by its title, so its place in the dialogue does not matter.
        if (plat::ui::Controle* b = a.ControleDeTitre("Annuler")) b->Clique();
    });
    ctrl->ShowHelp(710);
    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_EQ(nbMontres, 1);
    // The fixture gives 710 an address, so the missing "url" entry comes from the refusal and not
    // from an unknown page.
    EXPECT_TRUE(journal.empty());
}

// A Help item whose page this program cannot show is disabled with its
// reason: a document missing from the installed documentation, a page
// without an address; shown ones, and tags no item has, give none.
TEST_F(CtrlAppTest, AHelpItemWithoutItsDocumentOrAddressGivesItsReason)
{
    CreeCtrl();
    ctrl->Lance();
    const std::string absent = "Ce document n\u2019est pas install\u00e9.";
    // The existe hook finds one path, here a documentation file instead of the agent. Tag 704
    // therefore has its document, while 702, 0, 709 and 714 do not.
    agentPresent = CtrlApp::DossierDocumentation() + "/Raccourcis.html";
    struct Cas {
        long tag;
        std::string raison;
    } const cas[] = {
        {704, ""}, {702, absent}, {0, absent}, {709, absent}, {714, absent}, {706, ""}, {710, ""}, {9999, ""},
    };
    for (const Cas& c : cas) {
        // The help's own question and the general one for an action must agree, tag by tag.
        EXPECT_EQ(ctrl->RaisonAideIndisponible(c.tag), c.raison) << c.tag;
        EXPECT_EQ(ctrl->RaisonActionIndisponible("showHelp:", c.tag), c.raison) << c.tag;
    }
    // The tag means something for the help action alone: 702 lacks its document, yet printing with
    // that tag gives no reason.
    EXPECT_EQ(ctrl->RaisonActionIndisponible("print:", 702), "");
}

// Without addresses, the pages of the site, of comments and of support.
TEST_F(CtrlAppTest, AHelpPageWithoutAddressGivesItsReason)
{
    // Replaced before the delegate is made. An empty address stands for a page the program does
    // not know.
    systeme.adresse = [](int) { return std::string(); };
    CreeCtrl();
    ctrl->Lance();
    for (long tag : {706L, 710L, 711L})
        EXPECT_EQ(ctrl->RaisonAideIndisponible(tag), "Ce programme ne conna\u00eet pas l\u2019adresse de cette page.")
            << tag;
}

// ---- System services

class ServicesTest : public CtrlAppTest {
protected:
    // Sets up a front process that is not this application, but gives it the current process's
    // number. The services' question to the front host thus returns to this process, where the
    // handler installed by Repond can answer it.
    void SetUp() override
    {
        CtrlAppTest::SetUp();
        HorlogeFactice();
        CreeCtrl();
        ctrl->Lance();
        // The settings do not exist, so the launch opened a start-up tool; its calls are cleared
        // from the dictionaries' record.
        dictionnaires->appels.clear();
        TexoSystemServices::Instance().MetsProcessusDevant([] {
            return TexoSystemServices::ProcessusDevant{false, plat::ProcessSerialNumber{0, plat::kCurrentProcess}};
        });
        plat::ui::PressePapiers::Services().MetsChaine("maison");
    }
    void TearDown() override
    {
        // The handler table, the services object and the pasteboard are shared by the process, so
        // they are put back before the delegate goes.
        plat::TableGestionnairesAE::Retire(CodeQuatreCar("TePa"), CodeQuatreCar("SSrv"));
        TexoSystemServices::Instance().MetsProcessusDevant(nullptr);
        plat::ui::PressePapiers::Services().Vide();
        CtrlAppTest::TearDown();
    }
    // The front host's answer to the services question.
    void Repond(std::function<void(AppleEvent&)> f)
    {
        // The lambda keeps its own copy of f, as the handler is called after Repond has returned.
        plat::TableGestionnairesAE::Installe(CodeQuatreCar("TePa"), CodeQuatreCar("SSrv"),
                                             [f](const AppleEvent&, AppleEvent& r) {
                                                 f(r);
                                                 return plat::noErr;
                                             });
    }
};

// A reply with "txtr" tells the services that the host can be served in place. They then queue a
// request instead of showing the word at once, which is why the dictionaries stay silent until the
// clock moves.
TEST_F(ServicesTest, AFrontHostServedInPlaceGetsAModuRequest)
{
    Repond([](AppleEvent& r) { r.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Texte(plat::typeChar, "Texte")); });
    journal.clear();
    TexoSystemServices::Instance().Dictionnaires(plat::ui::PressePapiers::Services());
    EXPECT_TRUE(dictionnaires->appels.empty()) << "served on the next turn";
    EXPECT_EQ(DonneServeurRequetesExternes().DonneSorte(), 2);
    horloge->Avance(std::chrono::milliseconds(1));
    ASSERT_FALSE(dictionnaires->appels.empty());
    // The pasteboard's word is shown on tab 0.
    EXPECT_EQ(dictionnaires->appels.back().rfind("MontreMot maison 0", 0), 0u) << dictionnaires->appels.back();
    EXPECT_TRUE(journal.empty()) << "no working document";
}

// Without "txtr" no request is queued: the word is shown during the call itself, with the clock
// standing still. The code TSyn in the reply selects tab 2.
TEST_F(ServicesTest, AFrontHostWithoutTxtrGivesTheSubToolsTab)
{
    Repond([](AppleEvent& r) {
        r.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(plat::typeEnumerated, CodeQuatreCar("TSyn")));
    });
    TexoSystemServices::Instance().Dictionnaires(plat::ui::PressePapiers::Services());
    ASSERT_FALSE(dictionnaires->appels.empty());
    EXPECT_EQ(dictionnaires->appels.back().rfind("MontreMot maison 2", 0), 0u) << dictionnaires->appels.back();
}

// The default ProcessusDevant stands for this application. The tab then comes from the connector's
// hook, where TAnt gives 3. Had the host been asked, its "txtr" would have led to a queued request
// and the record would still be empty.
TEST_F(ServicesTest, WithThisApplicationInFrontTheInProcessConnectorGivesTheSubTool)
{
    TexoSystemServices::Instance().MetsProcessusDevant([] { return TexoSystemServices::ProcessusDevant{}; });
    // Even a host that would answer is not asked.
    Repond([](AppleEvent& r) { r.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Texte(plat::typeChar, "Texte")); });
    TexoSystemServices::Instance().MetsModuleCMPlugin([](plat::OSType) { return CodeQuatreCar("TAnt"); });
    TexoSystemServices::Instance().Dictionnaires(plat::ui::PressePapiers::Services());
    // Taken out before the checks, because an ASSERT that fails leaves the test at once and the
    // hook would stay in the shared object.
    TexoSystemServices::Instance().MetsModuleCMPlugin(nullptr);
    ASSERT_FALSE(dictionnaires->appels.empty());
    EXPECT_EQ(dictionnaires->appels.back().rfind("MontreMot maison 3", 0), 0u) << dictionnaires->appels.back();
    EXPECT_FALSE(ctrl->DemarrageProgramme());
}

TEST_F(ServicesTest, WithNothingQuestionableInFrontTheServicesUseThePasteboard)
{
    // No answer to the question: the pasteboard's text.
    TexoSystemServices::Instance().Guides(plat::ui::PressePapiers::Services());
    // No handler is installed, so the question gets no answer and the word "maison" set by SetUp
    // is used.
    ASSERT_FALSE(guides->appels.empty());
    EXPECT_EQ(guides->appels.back(), "Recherche maison");
    // An empty pasteboard gives an empty word: the saved one is shown.
    plat::ui::PressePapiers::Services().Vide();
    TexoSystemServices::Instance().Dictionnaires(plat::ui::PressePapiers::Services());
    ASSERT_FALSE(dictionnaires->appels.empty());
    // The recorder ends its entry with "sauve" when asked for the saved work, after tab 1.
    EXPECT_NE(dictionnaires->appels.back().find(" 1 sauve"), std::string::npos) << dictionnaires->appels.back();
    // The corrector service opens a working document on the pasteboard.
    journal.clear();
    TexoSystemServices::Instance().Correcteur(plat::ui::PressePapiers::Services());
    // The name "services" passed to the hook tells which pasteboard the document is opened on. The
    // hook returns null, and the service has to accept that.
    EXPECT_EQ(journal, (std::vector<std::string>{"document services"}));
    EXPECT_EQ(&TexoSystemServices::Instance(), &TexoSystemServices::Instance());
}

}  // namespace
}  // namespace appli_essai
