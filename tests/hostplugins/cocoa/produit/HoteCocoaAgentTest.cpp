// The module's floating-bar item through real processes: `hote-cocoa`, in
// a bundle of its own, offers the agent's bar once the agent stored its
// setting for that bundle; choosing the item flips the setting and, no
// agent running, starts the registered agent program in the background,
// which answers the reopen event on its event port; the next choice
// reaches the running agent without starting another.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "agent/DefautsAgent.h"
#include "base/io/DossierPreferences.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/agent/programme/EssaiApplication.h"
#include "tests/hotes/DisProgramme.h"

namespace {

namespace fs = std::filesystem;
using essai::Dis;
using essai_agent::Attends;
using plat::CodeQuatreCar;
using plat::DescripteurAE;
using plat::ValeurIPC;

// The agent's bundle in the test's applications folder: the built one's
// information, its program a hard link to the built one.
std::string PaquetAgent(const essai_agent::DossierEssai& dossier)
{
    const fs::path construit = fs::path(ELVORIN_AGENT).parent_path().parent_path();
    const std::string p = dossier.Chemin() + "/Applications/AgentElvorin.app";
    fs::create_directories(p + "/Contents/MacOS");
    fs::copy_file(construit / "Info.plist", p + "/Contents/Info.plist");
    std::error_code ec;
    fs::create_hard_link(ELVORIN_AGENT, p + "/Contents/MacOS/elvorin-agent", ec);
    if (ec) fs::copy_file(ELVORIN_AGENT, p + "/Contents/MacOS/elvorin-agent");
    return p;
}

// The agent's setting of the bar for the host; -1 when it has none.
int BarreVisible(const std::string& cle)
{
    plat::DomainePreferences agent(agent::kDomaineAgent, DonneCheminDossierPreferences());
    agent.Synchronise();
    const plat::ValeurPref* v = agent.Donne(cle);
    if (v == nullptr || !v->EstNombre()) return -1;
    return v->DonneBooleen() ? 1 : 0;
}

TEST(HoteCocoaAgent, TheBarsItemStartsTheRegisteredAgentWhichAnswersTheReopenEvent)
{
    essai_agent::DossierEssai dossier;
    PaquetAgent(dossier);
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    const std::string hoteApp = dossier.Chemin() + "/Hote.app";
    fs::create_directories(hoteApp);
    std::ofstream(hoteApp + "/Info.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                              "<key>CFBundleIdentifier</key><string>org.essai.HoteCocoa</string>"
                                              "</dict></plist>";
    const std::string cle = std::string(agent::kPrefixeVisibleDans) + "org.essai.HoteCocoa";
    {
        plat::DomainePreferences agent(agent::kDomaineAgent, DonneCheminDossierPreferences());
        agent.Mets(cle, plat::ValeurPref::Booleen(false));
        ASSERT_TRUE(agent.Synchronise());
    }
    const std::string controle = "essai-hote-cocoa-agent-" + std::to_string(getpid());
    essai::HoteLance hote(ELVORIN_HOTE_COCOA,
                          {"--texte", ELVORIN_TEXTE_EXEMPLE, "--controle", controle, "--paquet", hoteApp});

    const std::string menu = Dis(controle, "essaiMenu").EnUtf8();
    EXPECT_NE(menu.find("\nAfficher la barre Elvorin\n"), std::string::npos) << menu;
    ASSERT_TRUE(dossier.ProcessusDesPaquets().empty());
    ASSERT_TRUE(Dis(controle, "essaiChoisis:", {ValeurIPC::Utf8("Afficher la barre Elvorin")}).EnBooleen());
    EXPECT_EQ(BarreVisible(cle), 1);
    std::vector<pid_t> agents;
    ASSERT_TRUE(Attends([&] { return (agents = dossier.ProcessusDesPaquets()).size() == 1; }))
        << "the registered agent is started";
    EXPECT_NE(essai_agent::DossierEssai::Arguments(agents[0]).find(" --arriere-plan"), std::string::npos)
        << essai_agent::DossierEssai::Arguments(agents[0]);
    // It serves the reopen event on its event port.
    DescripteurAE rouvre = DescripteurAE::Evenement(CodeQuatreCar("aevt"), CodeQuatreCar("rapp"),
                                                    plat::EnvoiAE::AdresseProcessus(agents[0]));
    DescripteurAE reponse;
    EXPECT_EQ(plat::EnvoiAE::Envoie(rouvre, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600), 0);
    EXPECT_EQ(reponse.Parametre(plat::keyErrorNumber), nullptr);

    // The agent runs: the next choice reaches it, none other is started.
    const std::string ensuite = Dis(controle, "essaiMenu").EnUtf8();
    EXPECT_NE(ensuite.find("\nMasquer la barre Elvorin\n"), std::string::npos) << ensuite;
    ASSERT_TRUE(Dis(controle, "essaiChoisis:", {ValeurIPC::Utf8("Masquer la barre Elvorin")}).EnBooleen());
    EXPECT_EQ(BarreVisible(cle), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(dossier.ProcessusDesPaquets(), agents);
    Dis(controle, "essaiQuitte");
}

}  // namespace
