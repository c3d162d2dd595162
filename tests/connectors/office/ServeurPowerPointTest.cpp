// The later presentation program's requests through the request server with
// its preparer registered: a request of version [300, 400) from a program
// of the 2008 or 2011 generation runs on the agent of the presentation its
// active window names, and the same window finds that agent again; a view no
// command may be called from shows its message and the command goes on
// without the presentation; another version, or an older generation, is
// refused and builds none. The older program's requests, of versions 1200
// to 1299, run on the agent of its add-in's macros found by their title.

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
#include "connectors/office/TexteurPowerPoint.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "tests/connectors/office/PresentationArbres.h"

namespace {

using namespace presentation_arbres;

class Services : public ServicesRequetes {
public:
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot) override
    {
        std::string ligne = std::to_string(sorte) + " " + std::to_string(numero);
        if (agent == nullptr) ligne += " seul, mot " + std::string(mot.PreteCString(UniChaine::kCodageUTF8));
        if (auto* pp = dynamic_cast<TexteurPowerPoint2008*>(agent)) {
            // What the corrector would read of the presentation.
            if (sorte == 1 && pp->InitPourCorrecteur()) {
                UniChaine t;
                pp->DonneBloc(0, pp->maFinDocument, t);
                ligne += " agent " + std::string(t.PreteCString(UniChaine::kCodageUTF8));
            } else {
                ligne += " agent";
            }
            if (std::none_of(agents.begin(), agents.end(), [agent](const auto& a) { return a.get() == agent; }))
                agents.emplace_back(agent);
        } else if (dynamic_cast<TexteurPowerPoint*>(agent) != nullptr) {
            ligne += " ancien " + agent->DonneNomDocument();
            if (std::none_of(agents.begin(), agents.end(), [agent](const auto& a) { return a.get() == agent; }))
                agents.emplace_back(agent);
        }
        journal.push_back(ligne);
    }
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

class ServeurPowerPoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancien = InstalleServiceAlertes(&alertes);
        EnregistreFamillePowerPoint();
        serveur.MetsServices(&services);
        serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("PPT3"); });
    }
    void TearDown() override { InstalleServiceAlertes(ancien); }
    // A request as the program sends it (the server reads the sender from
    // the event's address).
    void Envoie(const Presentation& programme, const char* id, int version, const char* titre = nullptr)
    {
        AEDesc adresse;
        UtilAE::CreeAdresseClient(programme.Psn(), adresse);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar(id), adresse);
        e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(version));
        e.MetsParametre(plat::CodeQuatreCar("mot "), AEDesc::Texte(plat::typeChar, "chat"));
        if (titre != nullptr) e.MetsParametre(plat::CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, titre));
        serveur.AnalyseRequeteExterne(plat::CodeQuatreCar(id), e);
        serveur.SersRequeteExterne();
    }
    static Programme Cours(int vue = 9)
    {
        Programme p;
        p.nom = "Cours.pptx";
        p.vue = vue;
        p.diapos = {Diapo(1, 256, {FormeTexte("Titre", "Le 19ème siècle.")}),
                    Diapo(2, 257, {FormeTexte("Titre", "Les chat dorment.")})};
        p.selection.diapos = {p.diapos[0]};
        return p;
    }

    Alertes alertes;
    ServiceAlertes* ancien = nullptr;
    Services services;
    ServeurRequetesExternes serveur;
};

TEST_F(ServeurPowerPoint, ARequestRunsOnTheAgentOfThePresentationItsWindowNames)
{
    Presentation programme("14.2");
    programme.Arbre(Application(Cours()));
    Envoie(programme, "Corr", 350);
    ASSERT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.agents[0]->DonneNomDocument(), "Cours.pptx");
    EXPECT_EQ(services.agents[0]->monCodeTexteur, TexteurPowerPoint2008::kCodeTexteur);
    ASSERT_EQ(services.journal.size(), 1u);
    EXPECT_EQ(services.journal[0], "1 0 agent Le 19ème siècle.Les chat dorment.");
    // The same window: its agent again, no other built.
    Envoie(programme, "Dico", 399);
    EXPECT_EQ(services.agents.size(), 1u);
    ASSERT_EQ(services.journal.size(), 2u);
    EXPECT_NE(services.journal[1].find(" agent"), std::string::npos) << services.journal[1];
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_F(ServeurPowerPoint, TheSorterShowsItsMessageAndTheCommandGoesOnWithoutThePresentation)
{
    Presentation programme("12.3");
    programme.Arbre(Application(Cours(7)));
    Envoie(programme, "Corr", 300);
    ASSERT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(alertes.vues[0], "L’affichage «Trieuse de diapositives» ne permet pas d’appeler Elvorin.");
    for (const std::string& ligne : services.journal) EXPECT_EQ(ligne.find(" agent"), std::string::npos) << ligne;
    EXPECT_TRUE(services.agents.empty());
}

TEST_F(ServeurPowerPoint, AnotherVersionOrAnOlderGenerationBuildsNoAgent)
{
    struct Cas {
        const char* bundle;
        int version;
    };
    for (const Cas& c : {Cas{"14.2", 299}, Cas{"14.2", 400}, Cas{"14.2", 1250}, Cas{"11.5", 350}}) {
        Presentation programme(c.bundle);
        programme.Arbre(Application(Cours()));
        Envoie(programme, "Corr", c.version);
        EXPECT_TRUE(services.agents.empty()) << c.bundle << " " << c.version;
        for (const std::string& ligne : services.journal)
            EXPECT_EQ(ligne.find(" agent"), std::string::npos) << c.bundle << " " << c.version;
    }
}

TEST_F(ServeurPowerPoint, TheOlderProgramsRequestRunsOnTheAgentOfItsTitle)
{
    Presentation programme("11.5");
    programme.Arbre(Application(Cours()));
    Envoie(programme, "Corr", 1250, "Cours.ppt");
    ASSERT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.agents[0]->monCodeTexteur, TexteurPowerPoint::kCodeTexteur);
    EXPECT_NE(dynamic_cast<TexteurPowerPoint*>(services.agents[0].get()), nullptr);
    ASSERT_EQ(services.journal.size(), 1u);
    EXPECT_EQ(services.journal[0], "1 0 ancien Cours.ppt");
    // Building it asks the program nothing: its macros run for a command.
    EXPECT_TRUE(programme.Macros().empty());
    // The same title finds it again, another one builds another agent.
    Envoie(programme, "Dico", 1299, "Cours.ppt");
    EXPECT_EQ(services.agents.size(), 1u);
    Envoie(programme, "Dico", 1200, "Autre.ppt");
    ASSERT_EQ(services.agents.size(), 2u);
    EXPECT_EQ(services.agents[1]->DonneNomDocument(), "Autre.ppt");
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_F(ServeurPowerPoint, EachGenerationTakesItsOwnVersions)
{
    struct Cas {
        const char* bundle;
        int version;
        int code;  // 0: refused
    };
    for (const Cas& c : {Cas{"11.5", 1200, 18}, Cas{"11.5", 1299, 18}, Cas{"11.5", 1199, 0}, Cas{"11.5", 1300, 0},
                         Cas{"11.5", 350, 0}, Cas{"12.3", 1250, 0}, Cas{"14.2", 1250, 0}, Cas{"12.3", 300, 38}}) {
        services.agents.clear();
        services.journal.clear();
        alertes.vues.clear();
        Presentation programme(c.bundle);
        programme.Arbre(Application(Cours()));
        Envoie(programme, "Corr", c.version, "Cours.pptx");
        if (c.code == 0) {
            EXPECT_TRUE(services.agents.empty()) << c.bundle << " " << c.version;
            // The refusal's alert.
            EXPECT_EQ(alertes.vues.size(), 1u) << c.bundle << " " << c.version;
        } else {
            ASSERT_EQ(services.agents.size(), 1u) << c.bundle << " " << c.version;
            EXPECT_EQ(services.agents[0]->monCodeTexteur, c.code) << c.bundle << " " << c.version;
        }
    }
}

// A command refused by the program's view runs without the presentation:
// the corrector has no host to open on (the application opens none
// without one), a tool opens on the request's word; the agent built for
// the request goes.
TEST_F(ServeurPowerPoint, ARefusedCommandRunsWithoutThePresentationOnTheRequestsWord)
{
    struct Cas {
        int vue;
        int panneau;
        long diaporamas;
        const char* message;
    };
    const Cas cas[] = {
        {9, 1, 1, "L’affichage «Diaporama» ne permet pas d’appeler Elvorin."},
        {7, 1, 0, "L’affichage «Trieuse de diapositives» ne permet pas d’appeler Elvorin."},
        {9, 3, 0, "Cet outil ne peut pas être appelé de ce panneau. Voulez-vous passer en affichage «Commentaires»?"},
    };
    for (const Cas& c : cas) {
        for (const char* id : {"Corr", "Dico"}) {
            services.journal.clear();
            alertes.vues.clear();
            Presentation programme("14.2");
            Programme p = Cours(c.vue);
            p.panneau = c.panneau;
            p.nbDiaporamas = c.diaporamas;
            programme.Arbre(Application(p));
            Envoie(programme, id, 350);
            ASSERT_EQ(alertes.vues.size(), 1u) << c.message << " " << id;
            EXPECT_EQ(alertes.vues[0], c.message) << id;
            ASSERT_EQ(services.journal.size(), 1u) << c.message << " " << id;
            EXPECT_EQ(services.journal[0], std::string(id) == "Corr" ? "1 0 seul, mot " : "2 1 seul, mot chat")
                << c.message;
            EXPECT_TRUE(services.agents.empty()) << c.message << " " << id;
            EXPECT_EQ(serveur.DonneTexteurPrepare(), nullptr);
        }
    }
}

}  // namespace
