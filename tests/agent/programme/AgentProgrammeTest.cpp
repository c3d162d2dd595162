// The program elvorin-agent as a process of its own, reached by the
// connectors' client as the connectors reach it: its records, the mail
// checks with the real engine, the tool requests it passes to the
// application (launched from a temporary application folder), the
// installation state it prints, and its end: a second agent leaves the
// first alone, SIGTERM takes the name down.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>

#include "agent/SurveillanceProcessus.h"
#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/core/InterfaceAgentElvorinMac.h"
#include "tests/agent/programme/EssaiApplication.h"

namespace {

using essai_agent::Attends;
using essai_agent::DossierEssai;
using essai_agent::Processus;

UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

class Agent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(AgentElvorinEstValideMac()) << "no agent before the test's";
        Demarre();
    }
    void Demarre()
    {
        agent = std::make_unique<Processus>(ELVORIN_AGENT, std::vector<std::string>{}, dossier.Chemin() + "/erreurs");
        ASSERT_GT(agent->Pid(), 0);
        ASSERT_TRUE(Attends([] { return AgentElvorinEstValideMac(); })) << Erreurs();
    }
    std::string Erreurs() const { return essai_agent::LisFichier(dossier.Chemin() + "/erreurs"); }

    DossierEssai dossier;
    std::unique_ptr<Processus> agent;
};

TEST_F(Agent, TheClientKeepsItsRecordsInTheAgent)
{
    InterfaceAgentElvorinMac client(dossier.Chemin() + "/maison");
    EXPECT_TRUE(client.EstValide());
    EXPECT_FALSE(client.DonneSiCourrielEstTraitee(U("m-1")));
    client.EnregistreCourrielTraitee(U("m-1"));
    EXPECT_TRUE(client.DonneSiCourrielEstTraitee(U("m-1")));
    client.EnregistreCorrectionDuTexteur(U("t-é"), U("Le texte à l’été."));
    EXPECT_TRUE(client.DonneSiCorrectionAEteDemandee(U("t-é")));
    EXPECT_EQ(client.DonneTexteDerniereCorrection(U("t-é")), U("Le texte à l’été."));
    EXPECT_EQ(client.DonneTexteDerniereCorrection(U("T-É")).Longueur(), 0);
    client.DesenregistreCorrectionDuTexteur(U("t-é"));
    EXPECT_FALSE(client.DonneSiCorrectionAEteDemandee(U("t-é")));
    for (int i = 2; i <= 51; ++i) EnregistreCourrielTraiteeMac(U(("m-" + std::to_string(i)).c_str()));
    EXPECT_FALSE(DonneSiCourrielEstTraiteeMac(U("m-1")));
    EXPECT_TRUE(DonneSiCourrielEstTraiteeMac(U("m-51")));
    EXPECT_FALSE(CorrectionAutomatiqueEstActiveeMac());
    EXPECT_FALSE(DetectionPiecesManquantesEstActiveeMac());
}

TEST_F(Agent, TheMailChecksRunTheEngine)
{
    UniChaine mention = U("avant");
    EXPECT_TRUE(DetecteInterventionPourTexteCourrielMac(U("Les enfants mange une pomme."), mention, false));
    EXPECT_FALSE(DetecteInterventionPourTexteCourrielMac(U("Les enfants mangent une pomme."), mention, false));
    // The quick check seeks the attachment mention alone.
    EXPECT_FALSE(DetecteInterventionPourTexteCourrielMac(U("Les enfants mange une pomme."), mention, true));
    EXPECT_FALSE(DetecteInterventionPourTexteCourrielMac(U("Les enfants mangent une pomme."), mention, true));
    // No words announcing an attachment are known to the engine yet: the
    // announced file needs nothing.
    EXPECT_FALSE(DetecteInterventionPourTexteCourrielMac(U("Veuillez trouver ci-joint le rapport."), mention, true));
    EXPECT_EQ(DetecteMentionPiecesJointesMac("Veuillez trouver ci-joint le rapport.").Longueur(), 0);
    EXPECT_TRUE(ContientLangueTraiteeMac(
        U("Le comité se réunira demain matin pour examiner les propositions. Chacun pourra y donner son avis.")));
    EXPECT_FALSE(ContientLangueTraiteeMac(U("The committee will meet tomorrow morning.")));
}

TEST_F(Agent, TheToolRequestsReachTheApplicationItLaunches)
{
    dossier.PaquetApplication("Applications", "7.3");
    // The application folders are the agent's environment's: a new agent.
    agent->Attends(SIGTERM);
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    Demarre();
    EXPECT_EQ(DonneEtatInstallationElvorinMac(), 0);
    LanceOuvrageElvorinMac(U("Definitions"), 3, U("Le titre"), U(""));
    const std::string attendu =
        "reponse Modu ----=ODic Ouvr=TDef titr=Le titre mot = Vers=3 txtr=psn:" + std::to_string(agent->Pid()) + "\n";
    EXPECT_TRUE(Attends([&] { return dossier.LisJournal().find(attendu) != std::string::npos; }))
        << dossier.LisJournal() << Erreurs();
    FermeModuleDuCourrielMac(U("m-7"));
    EXPECT_TRUE(Attends([&] { return dossier.LisJournal().find("reponse FeMC idCo=m-7\n") != std::string::npos; }))
        << dossier.LisJournal();
    ASSERT_EQ(dossier.ProcessusDesPaquets().size(), 1u);
}

TEST_F(Agent, ASecondAgentReopensTheFirstAndEnds)
{
    Processus second(ELVORIN_AGENT, {}, dossier.Chemin() + "/erreurs-second");
    EXPECT_EQ(second.Attends(), 0);
    EXPECT_EQ(essai_agent::LisFichier(dossier.Chemin() + "/erreurs-second"), "");
    EnregistreCourrielTraiteeMac(U("m-1"));
    EXPECT_TRUE(DonneSiCourrielEstTraiteeMac(U("m-1"))) << "the first still serves";
}

TEST_F(Agent, TheFirstStartWritesItsSessionEntriesAndLogsNoModule)
{
    const std::string maison = dossier.Chemin() + "/maison";
    const std::string demarrage = essai_agent::LisFichier(maison + "/autostart/elvorin-agent.desktop");
    EXPECT_NE(demarrage.find("Exec="), std::string::npos) << demarrage;
    EXPECT_NE(demarrage.find("AgentElvorin.app/Contents/MacOS/elvorin-agent"), std::string::npos) << demarrage;
    const std::string lanceur = essai_agent::LisFichier(maison + "/applications/elvorin-agent.desktop");
    EXPECT_NE(lanceur.find("[Desktop Action correcteur]\nName=Correcteur\nExec="), std::string::npos) << lanceur;
    EXPECT_NE(lanceur.find("--commande 12\n"), std::string::npos) << lanceur;
    ASSERT_TRUE(Attends([&] { return Erreurs().find("Initialisation du moteur linguistique") != std::string::npos; }))
        << Erreurs();
    EXPECT_NE(Erreurs().find("Aucun module Elvorin - Assistant MC.osax valide n'a été trouvé"), std::string::npos);
    EXPECT_NE(Erreurs().find("Aucun module menu contextuel valide n'a été trouvé"), std::string::npos);
    EXPECT_NE(Erreurs().find("lancé depuis "), std::string::npos);
}

TEST_F(Agent, TheCorrectorActionStartsTheApplicationAndQuitEndsTheAgent)
{
    dossier.PaquetApplication("Applications", "7.3");
    agent->Attends(SIGTERM);
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    Demarre();
    Processus action(ELVORIN_AGENT, {"--commande", "0"}, dossier.Chemin() + "/erreurs-action");
    EXPECT_EQ(action.Attends(), 0);
    EXPECT_TRUE(Attends([&] { return dossier.LisJournal().find("reponse Modu ----=OCor") != std::string::npos; }))
        << dossier.LisJournal() << Erreurs();
    Processus quitte(ELVORIN_AGENT, {"--quitte"}, dossier.Chemin() + "/erreurs-quitte");
    EXPECT_EQ(quitte.Attends(), 0);
    EXPECT_EQ(agent->Attends(), 0);
    EXPECT_FALSE(AgentElvorinEstValideMac()) << "its service is gone";
    EXPECT_NE(Erreurs().find("on quitte"), std::string::npos) << Erreurs();
    Processus sansAgent(ELVORIN_AGENT, {"--quitte"}, dossier.Chemin() + "/erreurs-quitte");
    EXPECT_EQ(sansAgent.Attends(), 3);
    Processus mauvaise(ELVORIN_AGENT, {"--commande", "99"}, dossier.Chemin() + "/erreurs-quitte");
    EXPECT_EQ(mauvaise.Attends(), 1);
}

TEST_F(Agent, TheWatchSeesTheAgentAsAnApplication)
{
    bool vu = false;
    for (const auto& app : agent::ReleveApplications()) {
        if (app.Pid() != agent->Pid()) continue;
        vu = true;
        EXPECT_EQ(app.identifiant, "org.elvorin.AgentElvorin");
        EXPECT_NE(app.chemin.find("AgentElvorin.app"), std::string::npos) << app.chemin;
    }
    EXPECT_TRUE(vu);
    // A scan reads no more processes than it is allowed.
    EXPECT_LE(agent::ReleveApplications(1).size(), 1u);
}

TEST_F(Agent, SigtermTakesTheNameDown)
{
    EXPECT_EQ(agent->Attends(SIGTERM), 0);
    EXPECT_FALSE(AgentElvorinEstValideMac());
    EXPECT_FALSE(DonneSiCourrielEstTraiteeMac(U("m-1")));
    // A new agent starts with empty records.
    Demarre();
    EXPECT_FALSE(DonneSiCourrielEstTraiteeMac(U("m-1")));
}

TEST(AgentEtat, ThePrintedInstallationState)
{
    DossierEssai dossier;
    struct Cas {
        std::string applications;
        std::string etat;
    };
    dossier.PaquetApplication("Anciennes", "6.2");
    for (const Cas& c : {Cas{ELVORIN_APPLICATIONS_CONSTRUITES, "0\n"}, Cas{dossier.Chemin() + "/vide", "3\n"},
                         Cas{dossier.Chemin() + "/Anciennes", "1\n"}}) {
        setenv("ELVORIN_APPLICATIONS", c.applications.c_str(), 1);
        Processus etat(ELVORIN_AGENT, {"--etat"}, dossier.Chemin() + "/erreurs-etat");
        EXPECT_EQ(etat.Attends(), 0);
        EXPECT_EQ(etat.Sortie(), c.etat) << c.applications;
    }
}

}  // namespace
