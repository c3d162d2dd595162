// The publishing programs' requests through the request server with their
// preparers registered: the agent of the front document's name is built
// and initialised for the layout program and its copy editor, found again
// by that name, and none is built without a front document (the corrector
// then says it must be called from a document).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/publishing/FamillesPublication.h"
#include "connectors/publishing/TexteurIllustratorCS.h"
#include "connectors/publishing/TexteurInCopy.h"
#include "connectors/publishing/TexteurInDesign.h"
#include "connectors/publishing/TexteurQuark.h"
#include "tests/connectors/publishing/DocumentsMiseEnPage.h"

namespace {

using namespace documents_mise_en_page;

// Stands in for the application behind the server. It logs each command as one line, such as "1 0
// agent 19 Le 19ème carnet.", and owns the agents it is given, so the tests can count how many
// were built.
class Services : public ServicesRequetes {
public:
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine&) override
    {
        std::string ligne = std::to_string(sorte) + " " + std::to_string(numero);
        if (agent != nullptr) {
            ligne += " agent " + std::to_string(agent->monCodeTexteur);
            // Only kind 1 prepares the agent and reads its whole text. InitPourCorrecteur must
            // succeed first, since the end of the document is read right after it.
            if (sorte == 1 && agent->InitPourCorrecteur()) {
                UniChaine t;
                agent->DonneBloc(0, agent->maFinDocument, t);
                ligne += " " + std::string(t.PreteCString(UniChaine::kCodageUTF8));
            }
            // An agent found again by TrouveTexteur comes back here as a pointer already owned.
            // Adding it twice would delete it twice, so it is adopted only on first sight.
            bool connu = false;
            for (const auto& a : agents) connu = connu || a.get() == agent;
            if (!connu) agents.emplace_back(agent);
        }
        journal.push_back(ligne);
    }
    // Both the program's code and the document's name must match, and a null name finds nothing.
    // The pointer returned stays owned by agents.
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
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

// Answers each alert with OK at once and keeps its text, so a test neither waits for a user nor
// misses a message.
class Alertes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        vues.push_back(d.message.PreteCString(UniChaine::kCodageUTF8));
        return TypesDialogue::kBoutonOK;
    }
    std::vector<std::string> vues;
};

class ServeurMiseEnPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service is global. The former one is kept and put back in TearDown, otherwise the
        // global pointer would outlive this fixture's member.
        ancien = InstalleServiceAlertes(&alertes);
        EnregistreFamillesPublication();
        serveur.MetsServices(&services);
    }
    void TearDown() override { InstalleServiceAlertes(ancien); }
    // Plays a request from the program without a real sending: the event carries the program's
    // address, is analysed in this process and then served. Both steps are needed in that order,
    // as the second takes no argument and works on what the first read. Corr and Dico get the same
    // parameters.
    void Envoie(const MiseEnPage& programme, const char* id)
    {
        AEDesc adresse;
        UtilAE::CreeAdresseClient(programme.Psn(), adresse);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar(id), adresse);
        e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(300));
        e.MetsParametre(plat::CodeQuatreCar("mot "), AEDesc::Texte(plat::typeChar, "chat"));
        serveur.AnalyseRequeteExterne(plat::CodeQuatreCar(id), e);
        serveur.SersRequeteExterne();
    }
    // The smallest publication with text to read: one story, placed on one page.
    static Publication Revue()
    {
        Publication p;
        p.stories = {{"Le 19ème carnet.", 101}};
        p.pages = {{1}};
        return p;
    }

    Alertes alertes;
    ServiceAlertes* ancien = nullptr;
    Services services;
    // Declared last and so destroyed first, while the services it points to still exist.
    ServeurRequetesExternes serveur;
};

TEST_F(ServeurMiseEnPage, EachProgramGetsTheAgentOfItsFrontDocumentFoundAgainByName)
{
    struct Cas {
        const char* signature;
        int code;
    };
    for (const Cas& c : {Cas{"InDn", 19}, Cas{"InCd", 39}}) {
        services.journal.clear();
        // Frees the previous program's agents. Without this the next program would find the count
        // already at 1 and agents[0] would still carry code 19.
        services.agents.clear();
        MiseEnPage programme(c.signature);
        programme.Arbre(Arbre(Revue()));
        Envoie(programme, "Corr");
        ASSERT_EQ(services.agents.size(), 1u) << c.signature;
        EXPECT_EQ(services.agents[0]->DonneNomDocument(), kNomDocument);
        ASSERT_EQ(services.journal.size(), 1u);
        EXPECT_EQ(services.journal[0], "1 0 agent " + std::to_string(c.code) + " Le 19ème carnet.");
        // A second request for the same document: the server must come back to the existing agent,
        // so the count stays at 1 while the journal gains a line.
        Envoie(programme, "Dico");
        EXPECT_EQ(services.agents.size(), 1u) << c.signature;
        ASSERT_EQ(services.journal.size(), 2u);
        // Only the agent's part of the line is checked; the kind and number of this command are
        // left open.
        EXPECT_NE(services.journal[1].find(" agent " + std::to_string(c.code)), std::string::npos);
    }
    // After the loop, the remaining agent is the one built for InCd. Its program has already gone
    // out of scope, so just the class is examined and nothing is asked of the host.
    const bool inDesign = dynamic_cast<TexteurInCopy*>(services.agents[0].get()) != nullptr;
    EXPECT_TRUE(inDesign);
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_F(ServeurMiseEnPage, TheBoxChainProgramGetsTheAgentOfItsFrontDocument)
{
    MiseEnPage programme("XPR3");
    // The tree is written out by hand here. The text sits under the document's TXTB, in the pcnt
    // of its cflo, while the TXTB under sprd carries only a PVBX holding the type code null.
    programme.Arbre(Objet(
        {{"docu",
          Elements({Objet(
              {{"pnam", Texte("Gazette")},
               {"TXTB", Elements({Objet({{"cflo", Elements({Objet({{"pcnt", Texte("Le 19ème carnet.")}})})}})})},
               {"sprd",
                Elements({Objet(
                    {{"TXTB", Elements({Objet({{"PVBX", AEDesc::Code(plat::typeType,
                                                                     plat::CodeQuatreCar("null"))}})})}})})}})})}}));
    Envoie(programme, "Corr");
    ASSERT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.agents[0]->DonneNomDocument(), "Gazette");
    ASSERT_EQ(services.journal.size(), 1u);
    EXPECT_EQ(services.journal[0], "1 0 agent 17 Le 19ème carnet.");
    // Again a second request with the same document name, which must not add an agent. The cast
    // then confirms the class built for this signature.
    Envoie(programme, "Dico");
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_NE(dynamic_cast<TexteurQuark*>(services.agents[0].get()), nullptr);
}

TEST_F(ServeurMiseEnPage, TheDrawingProgramGetsANewAgentForEveryRequestAndNoneWithoutADocument)
{
    MiseEnPage programme("ART5");
    // The story's pST0 is a specifier leading back to the story itself, first story of the first
    // document, so the agent can reach it from the object it was given.
    const AEDesc article =
        Objet({{"pCNT", Texte("Le 19ème carnet.")}, {"pST0", ParIndex("cSTO", 1, ParIndex("docu", 1, Application()))}});
    programme.Arbre(Objet({{"docu", Elements({Objet({{"pnam", Texte("Affiche")}, {"cSTO", Elements({article})}})})}}));
    Envoie(programme, "Corr");
    Envoie(programme, "Corr");
    // Two equal requests give two agents, although TrouveTexteur would match the first one by code
    // 27 and the name Affiche. This is the contrast with the other programs, which keep one.
    ASSERT_EQ(services.agents.size(), 2u);
    for (const auto& a : services.agents) {
        EXPECT_NE(dynamic_cast<TexteurIllustratorCS*>(a.get()), nullptr);
        EXPECT_EQ(a->DonneNomDocument(), "Affiche");
    }
    ASSERT_EQ(services.journal.size(), 2u);
    EXPECT_EQ(services.journal[0], "1 0 agent 27 Le 19ème carnet.");
    EXPECT_TRUE(alertes.vues.empty());

    // The same running program now has an empty list of documents. The two agents already built
    // stay in the list, so a count still at 2 means that none was added.
    programme.Arbre(Objet({{"docu", Elements({})}}));
    Envoie(programme, "Corr");
    EXPECT_EQ(services.agents.size(), 2u);
    ASSERT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(alertes.vues[0], "Vous devez appeler Elvorin à partir d’un document Illustrator.");
    // The tools get no alert.
    Envoie(programme, "Dico");
    // The count of alerts is unchanged from the Corr request above: Dico without a document ends
    // silently, and builds no agent either.
    EXPECT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(services.agents.size(), 2u);
}

TEST_F(ServeurMiseEnPage, WithoutAFrontDocumentNoAgentIsBuilt)
{
    MiseEnPage programme("InDn");
    Publication p = Revue();
    // The program runs and answers, but its tree shows no open document. The empty agent list
    // shows that the server stopped before calling ExecuteCommande with an agent.
    p.documentOuvert = false;
    programme.Arbre(Arbre(p));
    Envoie(programme, "Corr");
    EXPECT_TRUE(services.agents.empty());
    ASSERT_EQ(alertes.vues.size(), 1u);
    // The message names the calling program, so the wording has to follow the family and differs
    // from the one in the previous test.
    EXPECT_EQ(alertes.vues[0], "Vous devez appeler Elvorin à partir d’un document InDesign.");
}

}  // namespace
