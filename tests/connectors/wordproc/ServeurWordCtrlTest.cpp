// Requests of the word processor's later generations through the request
// server: the family's preparer builds the agent of kind 36 for the host
// versions [300, 400), finds it again by the active document's name, and
// runs the checks before the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "connectors/wordproc/TexteurWordCtrl.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

// The application's side: keeps the agents it is given and finds them by
// kind and document name.
class ServicesCtrl : public ServicesRequetes {
public:
    // The double owns every agent handed to ExecuteCommande and frees it here, so neither a test
    // nor the server may delete one.
    ~ServicesCtrl() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    void ExecuteCommande(AgentTexteur* agent, int sorte, int, const UniChaine&) override
    {
        commandes.push_back(sorte);
        // An agent found again through TrouveTexteur comes back here a second time; the search
        // keeps it from entering the list twice, which would make the destructor delete it twice.
        if (agent != nullptr && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
        // Set even when the agent is null, so a test can tell a command that ran without an agent
        // (commandes grows, dernier is null) from one that was dropped (commandes does not grow).
        dernier = agent;
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        for (AgentTexteur* a : agents) {
            // A null nom matches nothing and is tested before the comparison. Both kind and name
            // must agree, so an agent of kind 8 is not returned for a request of kind 36 on the
            // same document.
            if (a->monCodeTexteur == sorte && nom != nullptr && a->monNomDocument == nom) return a;
        }
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::vector<int> commandes;
    std::vector<AgentTexteur*> agents;
    AgentTexteur* dernier = nullptr;
};

// Stands in for the user in front of an alert: it records each message as UTF-8 and answers at
// once with reponse, which a test sets before sending the request.
class Reponses : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        const char* m = d.message.PreteCString(UniChaine::kCodageUTF8);
        // A std::string cannot be built from a null pointer, so a message with no C string is
        // recorded as empty and still counts as one alert.
        messages.push_back(m != nullptr ? m : "");
        return reponse;
    }
    std::vector<std::string> messages;
    TypesDialogue::typBoutonDlg reponse = TypesDialogue::kBoutonOK;
};

class ServeurCtrl : public essai::TraitementTexte {
protected:
    void SetUp() override
    {
        essai::TraitementTexte::SetUp();
        avant = InstalleServiceAlertes(&alertes);
        EnregistreFamilleWord();
        serveur.MetsServices(&services);
        Document(u"Carnet", u"Voici le carnet rouge.");
        Essai("vers", {{"valu", Texte(u"14.0")}});
    }
    void TearDown() override
    {
        // The earlier service goes back before the base is torn down; otherwise the installed
        // pointer would outlive alertes, which dies with the fixture.
        InstalleServiceAlertes(avant);
        essai::TraitementTexte::TearDown();
    }
    AppleEvent Demande(const char* id, long version)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, essai::C(id), cible);
        e.MetsParametre(essai::C("txtr"), AEDesc::Texte(plat::typeChar, "MSWD"));
        // The title is deliberately not the document's name: the agent is later expected to be
        // called "Carnet", so the name has to come from the host and not from the request.
        e.MetsParametre(essai::C("titr"), AEDesc::Texte(plat::typeChar, "titre"));
        e.MetsParametre(essai::C("Vers"), AEDesc::Entier32(static_cast<int32_t>(version)));
        return e;
    }
    void Sers(const char* id, long version)
    {
        // LisRequete comes first because it holds the request that SersRequete then carries out.
        serveur.LisRequete(essai::C(id), Demande(id, version));
        serveur.SersRequete();
    }
    void Regle(const char* cle, int32_t v)
    {
        StAppleEvent ae(essai::C("Test"), essai::C("regl"), maCible);
        ae.AjouteParametre(essai::C(cle), AEDesc::Entier32(v));
        EXPECT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, 400), plat::noErr);
    }
    // Asks the host for its present view, so a test can see whether a refused or accepted request
    // changed it.
    long Vue2385()
    {
        AEDesc r = Essai("vue ");
        return UtilAE::LisEntierDesc(*r.Parametre(essai::C("2385")));
    }

    Reponses alertes;
    ServiceAlertes* avant = nullptr;
    // Declared before serveur, hence destroyed after it: the server's pointer to the services
    // stays valid for as long as the server exists.
    ServicesCtrl services;
    ServeurRequetesExternes serveur;
};

TEST_F(ServeurCtrl, UneDemandeDeDictionnaireDonneLAgentDuDocument)
{
    // An empty selection at 11 falls inside "carnet", which covers [9, 15) in the text. After
    // InitPourOutils the host's selection is expected to be that whole word.
    Regle("sdeb", 11);
    Regle("sfin", 11);
    Sers("Dico", 350);
    ASSERT_EQ(services.agents.size(), 1u);
    auto* agent = dynamic_cast<TexteurWordCtrl*>(services.dernier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 36);
    EXPECT_EQ(agent->monNomDocument, "Carnet");
    EXPECT_EQ(agent->monLien.monAdresse.Type(), essai::C("psn "));
    EXPECT_EQ(agent->monPSN.lowLongOfPSN, static_cast<uint32_t>(monHote->Pid()));
    agent->InitPourOutils();
    EXPECT_EQ(Selection(), (std::pair<long, long>{9, 15}));
    agent->DonneMotSelectionne();
    EXPECT_EQ(agent->DonneDernierMot(), "carnet");
    // The same document again: the agent is found, none is made.
    Sers("Dico", 399);
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.dernier, agent);
    EXPECT_TRUE(alertes.messages.empty());
}

TEST_F(ServeurCtrl, LesVersionsDeLaFamille)
{
    struct Cas {
        long version;
        bool acceptee;
        int code;
    };
    // The values sit on both sides of the bounds: 300 and 399 are the ends of the later range, 400
    // and 1399 lie just outside the two ranges. 1450 belongs to the same family but gives the
    // older agent, kind 8.
    const Cas cas[] = {{300, true, 36}, {399, true, 36}, {1450, true, 8},
                       {150, false, 0}, {400, false, 0}, {1399, false, 0}};
    for (const Cas& c : cas) {
        serveur.LisRequete(essai::C("Dico"), Demande("Dico", c.version));
        EXPECT_EQ(serveur.RequeteAcceptee(), c.acceptee) << c.version;
        // Cleared for each case, so the agent left by the case before cannot satisfy the check
        // below.
        services.dernier = nullptr;
        serveur.SersRequete();
        if (c.acceptee) {
            ASSERT_NE(services.dernier, nullptr) << c.version;
            EXPECT_EQ(services.dernier->monCodeTexteur, c.code) << c.version;
        }
    }
}

TEST_F(ServeurCtrl, LaVue5RefuseLeCorrecteurEtSertLeDictionnaire)
{
    Regle("2385", 5);
    // In view 5 the corrector request still reaches the application, but with a null agent and one
    // alert. The dictionary request that follows gets its agent and adds no alert, so the count
    // stays at 1.
    Sers("Corr", 350);
    ASSERT_EQ(services.commandes.size(), 1u);
    EXPECT_EQ(services.dernier, nullptr);
    EXPECT_TRUE(services.agents.empty());
    ASSERT_EQ(alertes.messages.size(), 1u);
    EXPECT_EQ(alertes.messages[0], "Elvorin ne peut être appelé depuis cette vue.");
    Sers("Dico", 350);
    ASSERT_EQ(services.commandes.size(), 2u);
    EXPECT_NE(services.dernier, nullptr);
    EXPECT_EQ(alertes.messages.size(), 1u);
}

TEST_F(ServeurCtrl, LeBlocNotesRefuseAbandonneLaDemande)
{
    Regle("2385", 7);
    alertes.reponse = TypesDialogue::kBoutonNon;
    Sers("Corr", 350);
    // Answering no drops the request before ExecuteCommande, unlike view 5 where the command
    // arrives without an agent. The view also stays at 7, since the host is changed after a yes
    // and not before.
    EXPECT_TRUE(services.commandes.empty());
    EXPECT_TRUE(services.agents.empty());
    EXPECT_EQ(alertes.messages.size(), 1u);
    EXPECT_EQ(Vue2385(), 7);
    // Accepted: the normal view, and the corrector runs with the agent.
    alertes.reponse = TypesDialogue::kBoutonOui;
    Sers("Corr", 350);
    ASSERT_EQ(services.commandes.size(), 1u);
    EXPECT_NE(services.dernier, nullptr);
    EXPECT_EQ(Vue2385(), 1);
    // Refused for the agent found again: the application keeps it.
    Regle("2385", 7);
    alertes.reponse = TypesDialogue::kBoutonNon;
    Sers("Corr", 350);
    EXPECT_EQ(services.commandes.size(), 1u);
    ASSERT_EQ(services.agents.size(), 1u);
    // Reading the name through the list also shows that the refusal did not delete an agent the
    // application owns; the destructor will still free it.
    EXPECT_EQ(services.agents[0]->monNomDocument, "Carnet");
}

TEST_F(ServeurCtrl, SansNomDeDocumentEn2011)
{
    // The host gives no name: no document at all for the name request.
    Regle("vide", 1);
    // Without a name both requests run with a null agent. The dictionary one stays silent, while
    // the corrector one adds the alert, so the messages go from 0 to 1 as the commands go from 1
    // to 2.
    Sers("Dico", 350);
    ASSERT_EQ(services.commandes.size(), 1u);
    EXPECT_EQ(services.dernier, nullptr);
    EXPECT_TRUE(alertes.messages.empty());
    Sers("Corr", 350);
    ASSERT_EQ(services.commandes.size(), 2u);
    EXPECT_EQ(services.dernier, nullptr);
    ASSERT_EQ(alertes.messages.size(), 1u);
    EXPECT_EQ(alertes.messages[0], "Il n'y a pas de document ouvert dans Word.");
}

}  // namespace
