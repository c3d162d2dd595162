// A corrector request of the word processor through the request server:
// the family's preparer builds the older agent for host version 1450 and
// refuses the versions outside [1400, 1500).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

// The application's side: keeps the agents it is given and finds them by
// kind and document name.
class ServicesWord : public ServicesRequetes {
public:
    // Agents received by ExecuteCommande belong to this double until here. The list holds each of
    // them once, so each is deleted once.
    ~ServicesWord() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    void ExecuteCommande(AgentTexteur* agent, int sorte, int, const UniChaine&) override
    {
        commandes.push_back(sorte);
        if (agent != nullptr && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
        // Overwritten on each command, with null too: it describes the latest command and not the
        // latest agent made.
        dernier = agent;
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        for (AgentTexteur* a : agents) {
            // This is the lookup that lets a second request reuse an agent: same kind, same
            // document name. A null name finds nothing.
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

// Runs the requests with the family registered and the services attached, and with no alert
// service of its own, as the tests here expect no message.
class ServeurWord : public essai::TraitementTexte {
protected:
    void SetUp() override
    {
        essai::TraitementTexte::SetUp();
        EnregistreFamilleWord();
        serveur.MetsServices(&services);
    }
    // A 'Corr' request of the word processor's connector for a document.
    AppleEvent Demande(long version, const char* titre)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, essai::C("Corr"), cible);
        e.MetsParametre(essai::C("txtr"), AEDesc::Texte(plat::typeChar, "MSWD"));
        // Here the title is chosen by the test, along with the version; both are set before the
        // event is handed to LisRequete.
        e.MetsParametre(essai::C("titr"), AEDesc::Texte(plat::typeChar, titre));
        e.MetsParametre(essai::C("Vers"), AEDesc::Entier32(static_cast<int32_t>(version)));
        return e;
    }
    ServicesWord services;
    ServeurRequetesExternes serveur;
};

TEST_F(ServeurWord, UneDemandeDeVersion1450DonneLAgentDuDocument)
{
    serveur.LisRequete(essai::C("Corr"), Demande(1450, "Carnet"));
    // The family and the acceptance are known as soon as the request is read, before SersRequete
    // builds or looks up an agent.
    EXPECT_EQ(serveur.DonneFamille(), word::kSignature);
    EXPECT_TRUE(serveur.RequeteAcceptee());
    serveur.SersRequete();
    ASSERT_EQ(services.agents.size(), 1u);
    auto* agent = dynamic_cast<TexteurWord*>(services.dernier);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 8);
    EXPECT_EQ(agent->monNomDocument, "Carnet");
    // The agent addresses the host by process serial number, and the low half of that number is
    // the process id of the fake host.
    EXPECT_EQ(agent->monAdresseWord.Type(), essai::C("psn "));
    EXPECT_EQ(agent->monPSN.lowLongOfPSN, static_cast<uint32_t>(monHote->Pid()));
    // The same document again: the agent is found, none is made.
    serveur.LisRequete(essai::C("Corr"), Demande(1499, "Carnet"));
    serveur.SersRequete();
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.dernier, agent);
}

TEST_F(ServeurWord, LesAutresVersionsNOntPasDAgent)
{
    // The two nearest values outside the half-open range: 1399 is one below its start, and 1500 is
    // its excluded end. Serving a refused request must leave both dernier and the list untouched.
    for (long version : {1399L, 1500L}) {
        serveur.LisRequete(essai::C("Corr"), Demande(version, "Carnet"));
        EXPECT_FALSE(serveur.RequeteAcceptee()) << version;
        serveur.SersRequete();
        EXPECT_EQ(services.dernier, nullptr) << version;
    }
    EXPECT_TRUE(services.agents.empty());
}

}  // namespace
