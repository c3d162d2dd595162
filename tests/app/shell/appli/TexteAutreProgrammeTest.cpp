// A text held by another program, corrected from end to end: the fake text
// host asks for the corrector with its identifier; the application object
// of this process opens it on the host's text through the built-in
// plug-in, writes a correction back, brings the same corrector forward for
// a second request, and reports the document's going once the host quit.
// A mail message's corrected text is recorded with the fake agent
// application when its corrector closes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/shell/CtrlApp.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/app/shell/appli/AppliEssai.h"
#include "tests/hotes/DisProgramme.h"
#include "tests/hotes/LanceHote.h"

namespace appli_essai {
namespace {

using essai::Dis;
using plat::ValeurIPC;

const std::string kIdentifiant = "com.exemple.editeur-de-textes.fenetre-2.vue-texte-principale-58";
const std::string kIdentifiantCourriel = "Mail-com.exemple.courrier.message-en-cours-de-redaction-17";

std::string Fichier()
{
    return std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt";
}

// The bytes are read unconverted, so accented letters stay in the file's own encoding. A file that
// cannot be opened gives an empty string.
std::string TexteExemple()
{
    std::ifstream f(Fichier(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Counts occurrences of a piece of text, not whole lines: "reponse " matches every reply whatever
// follows it. A caller that needs the end of the line to match puts the line feed in the argument.
int Compte(const std::string& journal, const std::string& ligne)
{
    int n = 0;
    for (auto p = journal.find(ligne); p != std::string::npos; p = journal.find(ligne, p + 1)) ++n;
    return n;
}

// The host is another process, while the corrector runs in this one. The tests therefore act on
// one side, turn the run loop where an answer is awaited, and read the host's state and journal
// through Dis.
class TexteAutreProgramme : public AppliTest {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        AppliTest::SetUp();
        systeme.splash = [](const std::function<void()>& chargement) { chargement(); };
        systeme.existe = [](const std::string&) { return false; };
        systeme.parcoursProcessus = [](const auto&, const auto&) {};
        systeme.tueProcessus = [](const plat::ProcessSerialNumber&) { return 0; };
        systeme.ouvreDocumentExterne = [](const std::string&) {};
        systeme.ouvreDocumentInterne = [](const std::string&) {};
        systeme.ouvreURL = [](const std::string&) {};
        systeme.documentationVisible = [](const std::string&) { return false; };
        systeme.fenetreModale = [] { return false; };
        systeme.fenetrePrincipale = [] { return static_cast<plat::ui::Fenetre*>(nullptr); };
        systeme.peutCopier = [] { return false; };
        systeme.dossierPreferences = [this] { return dossier; };
        systeme.applicationActive = [] {
            return std::make_pair(std::string("com.exemple.Texte"), std::string("Texte"));
        };
        systeme.adresse = [](int tag) { return "http://exemple.org/" + std::to_string(tag); };
        // The port is open on this thread's loop before any host is started, so a request from the
        // host finds it ready.
        ASSERT_TRUE(plat::PortEvenementsAE::Ouvre(plat::Boucle::Courante()));
        // The default preferences are written to the folder that the dossierPreferences hook
        // returns, and this is done before Lance.
        PrefsEssai prefs(journal, dossier);
        prefs.MetsValeursParDefaut();
        ASSERT_TRUE(prefs.EcrisPrefs());
        ctrl = std::make_unique<CtrlApp>(systeme, fabriques);
        ctrl->Lance();
        // The pointer is borrowed from ctrl after the launch and must not be used once ctrl is
        // reset.
        a = ctrl->DonneAppli();
        ASSERT_NE(a, nullptr);
    }
    void TearDown() override
    {
        // Correctors are closed first, while the controller, the port and the host still exist.
        // The null tests matter because TearDown also runs after a failed assertion in SetUp, when
        // ctrl may not have been made.
        if (ctrl != nullptr && ctrl->DonneAppli() != nullptr) ctrl->DonneAppli()->FermeTout(nullptr);
        ctrl.reset();
        plat::PortEvenementsAE::Ferme();
        hote.reset();
        AppliTest::TearDown();
    }
    void LanceHote(const std::string& id)
    {
        // The identifier is stored because the later calls to Dis use it to address this host.
        identifiant = id;
        hote = std::make_unique<essai::HoteLance>(ELVORIN_HOTE_TEXTE,
                                                  std::vector<std::string>{"--id", id, "--texte", Fichier()});
    }
    std::string JournalHote() { return Dis(identifiant, "essaiJournal").EnUtf8(); }
    // The host sends 'Corr'; its reply came.
    void DemandeCorrecteur()
    {
        // The count before the request makes the wait work for a second request too: with one
        // reply already in the journal, it ends at two.
        const int avant = Compte(JournalHote(), "reponse ");
        ASSERT_TRUE(Dis(identifiant, "essaiCorr:", {ValeurIPC::Entier32(getpid())}).EnBooleen());
        // This process answers the request itself, so it has to turn its loop; waiting without
        // doing so would leave the host without a reply.
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return Compte(JournalHote(), "reponse ") > avant; },
                                                          std::chrono::seconds(20)));
        // The reply carries nothing.
        EXPECT_EQ(Compte(JournalHote(), "reponse erreur 0 parametres 0\n"), avant + 1) << JournalHote();
    }
    // The corrector open on the host's text with its detections.
    void AttendsCorrecteur()
    {
        // The corrector must exist before index 0 can be consulted, hence two waits: a short one
        // for the opening and a long one for the analysis.
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([this] { return a->DonneNbCorrecteurs() == 1; },
                                                          std::chrono::seconds(20)));
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
            [this] { return EtatCorrecteur(0)->detections.size() >= 4 && Correcteur(0)->DonneNbFinsAnalyse() > 0; },
            std::chrono::seconds(120)));
    }
    // Makes the detection at this position current and computes its commands, the state a test
    // needs before it applies a correction. The text position is first turned into a display, then
    // into a distance from the current display.
    void Sur(std::int32_t position)
    {
        CtrlCorrecteur* c = Correcteur(0);
        Affichage* aff = c->TrouveAffichage(position);
        ASSERT_NE(aff, nullptr);
        std::int32_t index = 0;
        c->TrouveAffichage(position, &index);
        c->AllerADetection(index - c->monIndexAffichage, aff->DonneJetonAPosition(position), false);
        ASSERT_TRUE(c->jAiUneDetectionCourante);
        c->CalculeCommandes();
    }

    CtrlApp::Systeme systeme;
    std::unique_ptr<CtrlApp> ctrl;
    AppliElvorin* a = nullptr;
    std::string identifiant;
    std::unique_ptr<essai::HoteLance> hote;
};

TEST_F(TexteAutreProgramme, TheTextIsCorrectedInItsProgramAndItsGoingIsToldOnce)
{
    LanceHote(kIdentifiant);
    DemandeCorrecteur();
    AttendsCorrecteur();
    EXPECT_EQ(EtatCorrecteur(0)->detections.size(), 4u);
    EXPECT_EQ(EtatCorrecteur(0)->Texte().substr(0, 10), TexteExemple().substr(0, 10));
    // Corriger on «19ème».
    Sur(57);
    Correcteur(0)->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    const std::u16string texte = Dis(identifiant, "essaiTexte").EnUtf16();
    EXPECT_NE(texte.find(u"son 19e carnet"), std::u16string::npos);
    // The host is asked to replace units 57 up to but not including 62, the five of the word, with
    // three. Exactly one such line shows that the correction was written once.
    EXPECT_EQ(Compte(JournalHote(), "replaceTextRangeFrom:to:with: 57 62 19e\n"), 1) << JournalHote();
    // A second request brings the same corrector forward.
    const int avant = EtatCorrecteur(0)->nbPremierPlan + ModuleCorrecteur(0)->nbMontre;
    DemandeCorrecteur();
    // Either counter may rise when the corrector comes forward, so their sum is watched.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [&] { return EtatCorrecteur(0)->nbPremierPlan + ModuleCorrecteur(0)->nbMontre > avant; },
        std::chrono::seconds(10)));
    // Both counts stay at one: the second request with the same identifier reused the corrector
    // and its text link.
    EXPECT_EQ(a->DonneNbCorrecteurs(), 1);
    EXPECT_EQ(a->DonneNbTexteurs(), 1);
    // The host quits: the next activation tells it once, and the text is
    // read-only.
    hote.reset();
    // The end of the host alone shows no alert; it appears only after the activation and Reprends
    // below.
    EXPECT_TRUE(EtatCorrecteur(0)->alertesTranslucides.empty());
    ctrl->ApplicationWillBecomeActive();
    Correcteur(0)->Reprends();
    ASSERT_EQ(EtatCorrecteur(0)->alertesTranslucides.size(), 1u);
    EXPECT_EQ(EtatCorrecteur(0)->alertesTranslucides[0], "Document original fermé|");
    EXPECT_FALSE(EtatCorrecteur(0)->editable);
    // Resuming again must leave the list at one alert.
    Correcteur(0)->Reprends();
    EXPECT_EQ(EtatCorrecteur(0)->alertesTranslucides.size(), 1u);
}

TEST_F(TexteAutreProgramme, AMailMessagesCorrectedTextIsRecordedWhenItsCorrectorCloses)
{
    // The agent is started before the corrector so that it is there to receive the record at
    // closing. Being local, it ends before TearDown.
    essai::HoteLance agent(ELVORIN_AGENT_ELVORIN);
    LanceHote(kIdentifiantCourriel);
    DemandeCorrecteur();
    AttendsCorrecteur();
    EXPECT_TRUE(Dis("PaletteElvorin", "essaiJournal").EnUtf8().empty()) << "nothing recorded before";
    Sur(57);
    Correcteur(0)->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    Correcteur(0)->FermeCorrecteur(true);
    // The loop turns until the corrector is gone or ten seconds have passed, and only then is the
    // agent's journal read.
    plat::Boucle::Courante().TourneJusqua([this] { return a->DonneNbCorrecteurs() == 0; }, std::chrono::seconds(10));
    const std::string journal = Dis("PaletteElvorin", "essaiJournal").EnUtf8();
    // The text is read back from the host, so the record is compared with what the message really
    // holds. It is then converted to UTF-8, the form in which the journal is read.
    const std::u16string texte = Dis(identifiant, "essaiTexte").EnUtf16();
    const std::string corrige =
        UniChaine(reinterpret_cast<const UniChar*>(texte.data()), static_cast<int>(texte.size()))
            .PreteCString(UniChaine::kCodageUTF8);
    EXPECT_NE(corrige.find("son 19e carnet"), std::string::npos);
    EXPECT_EQ(Compte(journal, "enregistreCorrectionDuTexteur:texte: " + kIdentifiantCourriel + " | " + corrige), 1)
        << journal;
}

}  // namespace
}  // namespace appli_essai
