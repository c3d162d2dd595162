// End to end, the fake hosts in other processes: the office suite's
// factory and document servers (tests/hotes/serveur-texte-oo), the
// browser's and the mail composer's text servers (tests/hotes/pair-*
// with --serveur-texte). The request server builds and finds their agents
// again; the corrector on the compiled lexicon shows the sample's
// detections and writes a correction back; a mail message corrected is
// recorded with the agent application.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/containers/ListeD.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/TexteurGoogleChrome.h"
#include "connectors/textservers/PreparateursServeursTexte.h"
#include "connectors/textservers/ProcessusHote.h"
#include "connectors/textservers/TexteurMozillaCtrl.h"
#include "connectors/textservers/TexteurOpenOffice2.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/hotes/LanceHote.h"

namespace {

using plat::CodeQuatreCar;
using plat::ValeurIPC;

// Drives the request server and the corrector against host processes that each test starts itself,
// then checks the outcome on both sides: the agent objects here, the journal and text there. One
// fixture sends a "Corr" event through ServeurRequetesExternes and inspects the agent handed to
// Services. The other attaches an agent directly to the corrector, applies one correction and
// reads the host back. The host has to run before an agent is built, and each test ends by making
// AnnuairePairs forget its server names, because another test may meet the same name in a new
// process.
std::string Exemple()
{
    return std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt";
}

// EXPECT_TRUE reports a failed send without stopping, so the caller then compares the text of a
// ValeurIPC that received no reply.
std::string Journal(const std::string& nom)
{
    ValeurIPC r;
    EXPECT_TRUE(EnvoieTexoProto(nom.c_str(), "essaiJournal", {}, &r));
    return r.EnUtf8();
}

std::u16string Texte(const std::string& nom)
{
    ValeurIPC r;
    EXPECT_TRUE(EnvoieTexoProto(nom.c_str(), "essaiTexte", {}, &r));
    return r.EnUtf16();
}

// Counts matches anywhere in the journal, not whole lines, so `ligne` should carry its final "\n":
// "with: 57 62 -2 19e\n" cannot match a longer replacement that merely begins with 19e.
int Compte(const std::string& journal, const std::string& ligne)
{
    int n = 0;
    for (size_t p = journal.find(ligne); p != std::string::npos; p = journal.find(ligne, p + 1)) ++n;
    return n;
}

// The process id makes the name unique to each launch: prefix "ElvorinFirefox" and pid 4242 give
// "ElvorinFirefox-4242-1".
std::string NomServeurHote(const char* prefixe, const essai::HoteLance& hote)
{
    return std::string(prefixe) + "-" + std::to_string(hote.Pid()) + "-1";
}

// ---- The request server

class Services : public ServicesRequetes {
public:
    // Services owns the agents it was handed. It is a fixture member, so they are deleted after
    // the test body has ended and its local HoteLance has been destroyed.
    ~Services() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    void ExecuteCommande(AgentTexteur* agent, int sorte, int, const UniChaine&) override
    {
        ++commandes;
        (void)sorte;
        // An agent that is found again comes through here a second time; storing it twice would
        // delete it twice. A null agent is not stored but still becomes `dernier`, which lets a
        // test see that none was built.
        if (agent != nullptr && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
        dernier = agent;
    }
    // As the application finds them: kinds 29 and 30 by connection name,
    // the others by document name.
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char* connexion) override
    {
        for (AgentTexteur* a : agents) {
            // The kind is compared before any name, so a Writer and a Calc document with the same
            // title keep separate agents.
            if (a->monCodeTexteur != sorte) continue;
            // With a connection name the title is ignored, even when it has changed; a null or
            // empty connection name falls back to the document name.
            if ((sorte == 29 || sorte == 30) && connexion != nullptr && *connexion != 0) {
                if (a->DonneNomTexteur() == connexion) return a;
            } else if (nom != nullptr && a->DonneNomDocument() == nom) {
                return a;
            }
        }
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::vector<AgentTexteur*> agents;
    AgentTexteur* dernier = nullptr;
    int commandes = 0;
};

// Answers every alert with OK at once, so no dialog waits for a user, and counts them.
class Alertes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte&) override
    {
        ++montrees;
        return TypesDialogue::kBoutonOK;
    }
    int montrees = 0;
};

class RequetesServeursTexte : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        // Both families are registered, the peers' first: under one browser signature, a text
        // server's name must select the text-server agent while other host names keep the peers'
        // behaviour.
        EnregistrePreparateursPairs();
        EnregistrePreparateursServeursTexte();
        ancien = InstalleServiceAlertes(&alertes);
        serveur.MetsServices(&services);
        // The lambda reads `signature` when it is called, so a test may change it after SetUp,
        // provided it does so before Corr.
        serveur.MetsSignatureDe([this](const plat::ProcessSerialNumber&) { return signature; });
    }
    // Puts the previous service back before the member `alertes` is destroyed; otherwise the
    // installed pointer would outlive its object.
    void TearDown() override { InstalleServiceAlertes(ancien); }
    void Corr(const std::string& hote, const std::string& titre)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar("Corr"), cible);
        e.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Texte(plat::typeChar, hote));
        e.MetsParametre(CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, titre));
        // Each connector's own version: the office suite's 400, the
        // browser's 300.
        e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(signature == CodeQuatreCar("OOo2") ? 400 : 300));
        // Analysing the event and serving the request are two steps; the tests look at `services`
        // only once both have run.
        serveur.AnalyseRequeteExterne(CodeQuatreCar("Corr"), e);
        serveur.SersRequeteExterne();
    }

    Alertes alertes;
    ServiceAlertes* ancien = nullptr;
    Services services;
    // Declared after `services`, hence destroyed before it: the request server never holds a
    // pointer to a destroyed Services.
    ServeurRequetesExternes serveur;
    plat::OSType signature = CodeQuatreCar("OOo2");
};

TEST_F(RequetesServeursTexte, AnOfficeDocumentsAgentIsBuiltFoundAgainAndFoundGone)
{
    essai::HoteLance oo(ELVORIN_SERVEUR_TEXTE_OO, {"--texte", Exemple()});
    Corr("OpenOfficeWriter", "texte.odt");
    ASSERT_EQ(services.commandes, 1);
    auto* agent = dynamic_cast<TexteurOpenOffice2*>(services.dernier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 35);
    EXPECT_EQ(agent->DonneNomDocument(), "texte.odt");
    ASSERT_NE(agent->DonneConnexion(), nullptr);
    EXPECT_EQ(agent->DonneConnexion()->DonneNom(), "ElvorinOpenOffice1");
    EXPECT_EQ(Journal("ServeurTexoOo"), "creeInterfaceTexteurOpenOfficeWriter\n");
    EXPECT_FALSE(agent->DocEstMort());
    // The same document: the same agent, no new server.
    Corr("OpenOfficeWriter", "texte.odt");
    EXPECT_EQ(services.commandes, 2);
    EXPECT_EQ(services.dernier, agent);
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(Journal("ServeurTexoOo"), "creeInterfaceTexteurOpenOfficeWriter\n");
    // A Calc document: another kind, another server.
    Corr("OpenOfficeCalc", "tableau.ods");
    auto* calc = dynamic_cast<TexteurOpenOffice2*>(services.dernier);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->monCodeTexteur, 32);
    EXPECT_EQ(calc->DonneConnexion()->DonneNom(), "ElvorinOpenOffice2");
    // The document closed in the host: gone at the next call.
    ASSERT_TRUE(EnvoieTexoProto("ServeurTexoOo", "essaiFermeDocument:", {ValeurIPC::Entier32(1)}));
    // Document 1 is the one behind ElvorinOpenOffice1. The Calc agent, on ElvorinOpenOffice2, must
    // stay alive, which shows that closing concerns one document and not the whole host.
    EXPECT_TRUE(agent->DocEstMort());
    EXPECT_FALSE(calc->DocEstMort());
    // Office server names are numbered from 1 in each host, so the next test gets
    // ElvorinOpenOffice1 from another process and must not reach this one's entry.
    for (const char* n : {"ServeurTexoOo", "ElvorinOpenOffice1", "ElvorinOpenOffice2"}) AnnuairePairs::Oublie(n);
}

TEST_F(RequetesServeursTexte, TheBrowsersAgentIsKnownByItsServersName)
{
    essai::HoteLance nav(ELVORIN_PAIR_NAVIGATEUR, {"--nom", "essai-nav-serveur", "--serveur-texte", "ElvorinFirefox",
                                                   "--texte", Exemple(), "--titre", "Le carnet de Paul"});
    const std::string nom = NomServeurHote("ElvorinFirefox", nav);
    // Set before Corr, since the signature decides both the preparer and the version sent: 300
    // here instead of 400.
    signature = CodeQuatreCar("MOZB");
    Corr(nom, "Le carnet");
    auto* agent = dynamic_cast<TexteurMozillaCtrl*>(services.dernier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 30);
    EXPECT_EQ(agent->DonneNomTexteur(), nom);
    // The agent keeps the title given in the request, not the host's own "Le carnet de Paul".
    EXPECT_EQ(agent->DonneNomDocument(), "Le carnet");
    EXPECT_FALSE(agent->DocEstMort());
    Corr(nom, "Un autre titre");
    EXPECT_EQ(services.dernier, agent);
    EXPECT_EQ(services.agents.size(), 1u);
    AnnuairePairs::Oublie(nom);
}

// ---- The corrector

struct Enregistrement {
    std::string id, texte;
    int fois = 0;
};
// Global because the corrector's side creates the AgentApplicationEssai through the factory and
// the test never holds that object. SetUp clears it between tests.
Enregistrement gEnregistre;

class AgentApplicationEssai final : public InterfaceAgentElvorin {
public:
    void EnregistreCorrectionDuTexteur(const UniChaine& id, const UniChaine& texte) override
    {
        gEnregistre.id = id.PreteCString(UniChaine::kCodageUTF8);
        gEnregistre.texte = texte.PreteCString(UniChaine::kCodageUTF8);
        ++gEnregistre.fois;
    }
};

class CorrecteurServeurTexte : public hote_essai::CorrecteurHote {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        CorrecteurHote::SetUp();
        gEnregistre = {};
        MetsFabriqueInterfaceAgent([] { return new AgentApplicationEssai; });
        // Replaces the hook that brings a host to the front with one that does nothing; TearDown
        // undoes this with Reinitialise.
        ProcessusHote::sAmeneDevant = [](const plat::ProcessSerialNumber&) {};
    }
    void TearDown() override
    {
        // Closing comes first: it still uses the attached agent and may record a mail message
        // through the agent factory, so both must exist until it returns.
        Ferme();
        monAgent.reset();
        MetsFabriqueInterfaceAgent(nullptr);
        ProcessusHote::Reinitialise();
        CorrecteurHote::TearDown();
    }
    void Montre(std::unique_ptr<AgentTexteur> a)
    {
        // The fixture takes ownership before attaching, because the controller receives only a raw
        // pointer. The text comes from the agent, hence the empty Prepare. A failed ASSERT leaves
        // this helper only, not the calling test.
        monAgent = std::move(a);
        Prepare("");
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(monAgent.get()));
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        // AllerADetection takes a relative move: from display 1 to display 3 it is 2. The token is
        // the one covering `position` in that display.
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        ctrl->CalculeCommandes();
    }
    // The sample's four detections; Corriger on «19ème» writes «19e».
    void CorrigeLeCarnet(const std::string& nomServeur)
    {
        ASSERT_EQ(fen_essai::Rangees(*etat).size(), 4u);
        // In the sample, «19ème» starts at unit 57 and its five units end before 62. «19e» has
        // three, so the message carries 57 62 and a delta of 3 − 5 = −2.
        Sur(57);
        ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
        const std::string journal = Journal(nomServeur);
        EXPECT_EQ(Compte(journal, "corrigeDansTexteur:to:delta:with: 57 62 -2 19e\n"), 1) << journal;
        // The journal proves that the message arrived once; the text proves that the host applied
        // it.
        EXPECT_NE(Texte(nomServeur).find(u"son 19e carnet"), std::u16string::npos);
    }

    std::unique_ptr<AgentTexteur> monAgent;
};

TEST_F(CorrecteurServeurTexte, AnOfficeDocumentIsCorrectedInPlace)
{
    essai::HoteLance oo(ELVORIN_SERVEUR_TEXTE_OO, {"--texte", Exemple()});
    auto agent = std::make_unique<TexteurOpenOffice2>(35);
    agent->Initialise(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, "texte.odt");
    ASSERT_NE(agent->DonneConnexion(), nullptr);
    ASSERT_EQ(agent->DonneConnexion()->DonneNom(), "ElvorinOpenOffice1");
    // The local `agent` is empty after the move; from here on the fixture holds it.
    Montre(std::move(agent));
    CorrigeLeCarnet("ElvorinOpenOffice1");
    for (const char* n : {"ServeurTexoOo", "ElvorinOpenOffice1"}) AnnuairePairs::Oublie(n);
}

TEST_F(CorrecteurServeurTexte, ABrowsersTextIsCorrectedInPlace)
{
    essai::HoteLance nav(ELVORIN_PAIR_NAVIGATEUR,
                         {"--nom", "essai-nav-correcteur", "--serveur-texte", "ElvorinFirefox", "--texte", Exemple()});
    const std::string nom = NomServeurHote("ElvorinFirefox", nav);
    // Unlike the office agent, which gets its server's name while initialising, this one is given
    // the name of a running server at construction.
    auto agent = std::make_unique<TexteurMozillaCtrl>(30, UniChaine(nom, UniChaine::kCodageUTF8));
    agent->Initialise(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, "page");
    Montre(std::move(agent));
    CorrigeLeCarnet(nom);
    AnnuairePairs::Oublie(nom);
}

TEST_F(CorrecteurServeurTexte, AMailMessageIsRecordedWhenTheCorrectorCloses)
{
    essai::HoteLance courriel(ELVORIN_PAIR_COURRIELLEUR, {"--nom", "essai-courriel-correcteur", "--serveur-texte",
                                                          "ElvorinThunderbird", "--texte", Exemple()});
    const std::string nom = NomServeurHote("ElvorinThunderbird", courriel);
    auto agent = std::make_unique<TexteurMozillaCtrl>(29, UniChaine(nom, UniChaine::kCodageUTF8));
    agent->Initialise(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, "message");
    Montre(std::move(agent));
    CorrigeLeCarnet(nom);
    // Closed explicitly while the host still runs, because recording is what this test checks;
    // TearDown closes again after `courriel` is gone.
    Ferme();
    // Closing may record more than once. Each record overwrites the last, so the id and text below
    // are those of the final one.
    EXPECT_GE(gEnregistre.fois, 1);
    EXPECT_EQ(gEnregistre.id, nom);
    // Only «19ème» has changed; the sample's other three detections were not acted on and stay as
    // written.
    EXPECT_EQ(gEnregistre.texte,
              "Hier soir, Paul est arrivé a la gare vers 10 pm avec son 19e carnet de zibroulettes.\n");
    AnnuairePairs::Oublie(nom);
}

}  // namespace
