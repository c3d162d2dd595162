// The mail program's tools requests through the request server with the
// program's preparer registered: a request of version [400, 500) runs on
// the agent of the window it names, with its word, and the same window
// finds that agent again; another version is refused and builds none; the
// corrector builds none.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/TexteurOutlook.h"

namespace {

using plat::CodeQuatreCar;

// Plays the application's side: it keeps the agents it is handed and offers them again by name,
// which is how a second request for the same window can find the first one's agent.
class Services : public ServicesRequetes {
public:
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot) override
    {
        std::string ligne =
            std::to_string(sorte) + " " + std::to_string(numero) + " " + mot.PreteCString(UniChaine::kCodageUTF8);
        // The cast gives null for a missing agent as well as for one of another type, so the "
        // agent" mark appears only when this program's agent ran the command. The tests search for
        // that mark.
        if (auto* outlook = dynamic_cast<TexteurOutlook*>(agent)) {
            ligne += std::string(" agent ") + outlook->DonneMotSelectionne();
            // The list owns its agents. A reused agent arrives here a second time, and adding it
            // again would make two owners delete the same object.
            if (std::none_of(agents.begin(), agents.end(), [agent](const auto& a) { return a.get() == agent; }))
                agents.emplace_back(agent);
        }
        journal.push_back(ligne);
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        // Both the host code and the document name must match; a null name finds nothing.
        for (const auto& a : agents)
            if (a->monCodeTexteur == sorte && nom != nullptr && a->DonneNomDocument() == nom) return a.get();
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::vector<std::string> journal;
    std::vector<std::unique_ptr<AgentTexteur>> agents;
};

class Silence : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte&) override
    {
        ++nb;
        return TypesDialogue::kBoutonOK;
    }
    int nb = 0;
};

// Sets up the server with this program's family registered and every sender taken for the mail
// program. The alert service is a member, so TearDown puts the former one back before that member
// is destroyed.
class ServeurOutlook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancien = InstalleServiceAlertes(&alertes);
        EnregistreFamilleOutlook();
        serveur.MetsServices(&services);
        serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return CodeQuatreCar("OPIM"); });
    }
    void TearDown() override { InstalleServiceAlertes(ancien); }
    // Sends and serves one request in a single step, so the journal is up to date on return. The
    // window title given here is the name under which the agent is later looked up.
    void Envoie(const char* id, int version, const char* fenetre, const char* mot)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
        e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(version));
        e.MetsParametre(CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, fenetre));
        e.MetsParametre(CodeQuatreCar("mot "), AEDesc::Texte(plat::typeChar, mot));
        serveur.AnalyseRequeteExterne(CodeQuatreCar(id), e);
        serveur.SersRequeteExterne();
    }

    Silence alertes;
    ServiceAlertes* ancien = nullptr;
    Services services;
    ServeurRequetesExternes serveur;
};

TEST_F(ServeurOutlook, AToolsRequestRunsOnTheAgentOfItsWindow)
{
    // 450 lies inside the accepted range, and "maison" must travel from the event to the agent's
    // selected word.
    Envoie("Syno", 450, "Message", "maison");
    ASSERT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.agents[0]->DonneNomDocument(), "Message");
    EXPECT_EQ(services.agents[0]->monCodeTexteur, TexteurOutlook::kCodeTexteur);
    ASSERT_EQ(services.journal.size(), 1u);
    EXPECT_NE(services.journal[0].find("agent maison"), std::string::npos) << services.journal[0];
    // The same window: its agent again, no other built.
    Envoie("Dico", 499, "Message", "chat");
    // 499 is the last accepted version. A count still at 1 shows that the agent came from
    // TrouveTexteur and was not built anew.
    EXPECT_EQ(services.agents.size(), 1u);
    ASSERT_EQ(services.journal.size(), 2u);
    EXPECT_NE(services.journal[1].find(" agent"), std::string::npos) << services.journal[1];
}

TEST_F(ServeurOutlook, AnotherVersionOrTheCorrectorBuildsNoAgent)
{
    // 399 and 500 lie just outside the range on either side: the lower bound is 400 and the upper
    // one is excluded.
    for (int version : {300, 399, 500}) Envoie("Syno", version, "Message", "maison");
    // The version is an accepted one here, so it is the corrector command itself that leads to no
    // agent.
    Envoie("Corr", 450, "Message", "");
    EXPECT_TRUE(services.agents.empty());
    // Commands may still have run, but none with an agent; a request that ran nothing leaves no
    // line to check.
    for (const std::string& ligne : services.journal) EXPECT_EQ(ligne.find(" agent"), std::string::npos) << ligne;
}

}  // namespace
