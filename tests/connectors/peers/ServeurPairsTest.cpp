// The request server with the browsers' and the mail client's preparers:
// a request from the browser peer builds the agent when it is served,
// opens its link and takes the title; a second request of the same title
// finds it again; the mail client's agent is known by its host name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ImplTexteurThunderbird.h"
#include "connectors/peers/ReponsePair.h"
#include "connectors/peers/TexteurGoogleChrome.h"
#include "tests/hotes/LanceHote.h"

namespace {

using plat::CodeQuatreCar;
using plat::ValeurIPC;

// The application's side: the agents it was given, found again by kind and
// title, or by host name for the mail client.
class ServicesEssai : public ServicesRequetes {
public:
    // The agents handed to ExecuteCommande belong to this object. The list holds an agent once,
    // however many commands name it, so none is deleted twice.
    ~ServicesEssai() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    void ExecuteCommande(AgentTexteur* agent, int sorte, int, const UniChaine&) override
    {
        commandes.push_back(sorte);
        if (agent != nullptr && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
        // Set even when agent is null, so dernier tells what the latest command received, while
        // the list takes real agents alone.
        dernier = agent;
    }
    // The kind must match first; then either the host name or the title is enough, and a null key
    // is skipped. Null tells the server that it has to build an agent.
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char* connexion) override
    {
        for (AgentTexteur* a : agents) {
            if (a->monCodeTexteur != sorte) continue;
            if (connexion != nullptr && a->DonneNomTexteur() == connexion) return a;
            if (nom != nullptr && a->monNom == nom) return a;
        }
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine& id) override { fermes.push_back(id.PreteCString()); }
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::vector<int> commandes;
    std::vector<AgentTexteur*> agents;
    std::vector<std::string> fermes;
    AgentTexteur* dernier = nullptr;
};

// Builds the event a peer would send, addressed to this very process. "txtr" carries the peer's
// name or, for the mail client, the message's host name; an empty title leaves "titr" out
// altogether instead of sending an empty one.
AppleEvent Requete(const char* id, const std::string& hote, const std::string& titre, int version)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
    e.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Texte(plat::typeChar, hote));
    if (!titre.empty()) e.MetsParametre(CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, titre));
    e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(version));
    return e;
}

std::string Journal(const std::string& nom)
{
    ValeurIPC r;
    EXPECT_TRUE(AnnuairePairs::Envoie(nom, "essaiJournal", {}, &r));
    return r.EnUtf8();
}

class ServeurPairsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        // Asked for once the services folder is ready, in the same order as the fixture of the
        // other peer tests.
        ReponsePair::Donne();
        EnregistrePreparateursPairs();
        serveur.MetsServices(&services);
        // The lambda reads signature when it is called, so a test can change the sender's
        // signature after SetUp.
        serveur.MetsSignatureDe([this](const plat::ProcessSerialNumber&) { return signature; });
    }
    // Declared before serveur, which keeps its address, and so destroyed after it.
    ServicesEssai services;
    ServeurRequetesExternes serveur;
    plat::OSType signature = CodeQuatreCar("essa");
};

TEST_F(ServeurPairsTest, UneRequeteDuNavigateurFaitSonAgentEtLeRetrouve)
{
    essai::HoteLance pair(ELVORIN_PAIR_NAVIGATEUR, {"--titre", "Notes du jour"});
    const std::string nom = ImplTexteurGoogleChrome::kNomPairChrome;
    AppleEvent e = Requete("Corr", nom, "Notes du jour", 150);
    serveur.LisRequete(CodeQuatreCar("Corr"), e);
    EXPECT_TRUE(serveur.RequeteAcceptee());
    // Nothing is built while the event is handled.
    EXPECT_EQ(Journal(nom), "");
    // LisRequete has just recorded the request; the agent is made here, and the peer gets its
    // first messages.
    serveur.SersRequete();
    ASSERT_EQ(services.agents.size(), 1u);
    auto* agent = dynamic_cast<TexteurGoogleChrome*>(services.dernier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 41);
    EXPECT_EQ(agent->monNomDocument, "Notes du jour");
    EXPECT_EQ(agent->DonneNomTexteur(), nom);
    const std::string journal = Journal(nom);
    EXPECT_NE(journal.find("donneTitreDoc\n"), std::string::npos) << journal;
    // The two entries must follow each other directly: the identifier the peer answers, com-1, is
    // what initialiseTexteur: sends back to it.
    EXPECT_NE(journal.find("donneCommunicationID\ninitialiseTexteur: com-1\n"), std::string::npos) << journal;

    // The same title again: the agent is found, none is made.
    serveur.LisRequete(CodeQuatreCar("Corr"), e);
    serveur.SersRequete();
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.dernier, agent);
    // Both requests reach ExecuteCommande with the same command, the second one with the agent
    // found by TrouveTexteur.
    EXPECT_EQ(services.commandes, (std::vector<int>{1, 1}));
    AnnuairePairs::Oublie(nom);
}

TEST_F(ServeurPairsTest, UneVersionRefuseeNeFaitPasDAgent)
{
    // The version is the reason for the refusal under test: 250 here, where the browser request
    // above passed with 150. No peer is launched, as none should be spoken to.
    AppleEvent e = Requete("Dico", ImplTexteurGoogleChrome::kNomPairChrome, "", 250);
    serveur.LisRequete(CodeQuatreCar("Dico"), e);
    EXPECT_FALSE(serveur.RequeteAcceptee());
    // Serving after a refusal must do nothing: the refused request was not kept.
    serveur.SersRequete();
    EXPECT_TRUE(services.agents.empty());
}

TEST_F(ServeurPairsTest, LeMessageDuCourrielleurEstConnuParSonNomDHote)
{
    // Launched without --nom, so it registers under ImplTexteurThunderbird::kNomPair; the host
    // name in the event designates the message, not the server to reach.
    essai::HoteLance pair(ELVORIN_PAIR_COURRIELLEUR);
    // Must be set before LisRequete: the sender's signature lets the server take "txtr" as a
    // message's host name, since that name matches no known peer.
    signature = CodeQuatreCar("MOZM");
    const std::string hote = "fenetre-message-4";
    AppleEvent e = Requete("Corr", hote, "Brouillon", 350);
    serveur.LisRequete(CodeQuatreCar("Corr"), e);
    EXPECT_TRUE(serveur.RequeteAcceptee());
    serveur.SersRequete();
    ASSERT_EQ(services.agents.size(), 1u);
    // The mail client's agent has the same class as the browser's; its code, 29 instead of 41, and
    // monEstCourriel tell them apart.
    auto* agent = dynamic_cast<TexteurGoogleChrome*>(services.dernier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 29);
    EXPECT_TRUE(agent->monEstCourriel);
    EXPECT_EQ(agent->DonneNomTexteur(), hote);
    EXPECT_EQ(agent->DonneIdTexteur(), hote);
    // The same event again: the host name alone must lead back to the agent, and the list stays at
    // one.
    serveur.LisRequete(CodeQuatreCar("Corr"), e);
    serveur.SersRequete();
    EXPECT_EQ(services.agents.size(), 1u);

    // The mail client closes the corrector of that message.
    AEDesc cible;
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    AppleEvent f = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar("FeMC"), cible);
    f.MetsParametre(CodeQuatreCar("idCo"), AEDesc::Texte(plat::typeChar, agent->DonneIdTexteur()));
    // Closing also takes two steps, reading the identifier and then serving it, and
    // FermeCorrecteurDuCourriel is expected to receive the host name unchanged.
    serveur.LisIdCourriel(CodeQuatreCar("FeMC"), f);
    serveur.SersIdCourriel();
    EXPECT_EQ(services.fermes, (std::vector<std::string>{hote}));
    // The directory knows the peer by its server name, so that name is forgotten here and not the
    // message's host name.
    AnnuairePairs::Oublie(ImplTexteurThunderbird::kNomPair);
}

}  // namespace
