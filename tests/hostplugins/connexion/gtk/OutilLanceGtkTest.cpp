// A text host asks for the corrector on its text while no application
// runs, as a person's click in a connector's menu does: the application
// registered in the applications folder (a bundle of version 7.6 holding
// the built program) is started in the background, its event port
// appears, its journal holds the request with the host's server name, and
// its corrector window opens on screen over the host's three paragraphs,
// read through the host's text server. The picture stays in the test's
// build folder (outil-lance.png).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/DossierServicesIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/agent/programme/EssaiApplication.h"
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/hotes/DisProgramme.h"

namespace {

using essai::Dis;
using essai_agent::Attends;
using plat::ValeurIPC;

// The corrector's window: its name begins with the corrector's and holds
// the host's title.
Window FenetreCorrecteur(Display* d, const std::string& titre)
{
    for (const auto& [w, nom] : essai_ecran::FenetresNommees(d))
        if (nom.rfind("Elvorin - Correcteur", 0) == 0 && nom.find(titre) != std::string::npos) return w;
    return 0;
}

std::string NomsFenetres(Display* d)
{
    std::string noms;
    for (const auto& f : essai_ecran::FenetresNommees(d)) noms += "«" + f.second + "» ";
    return noms;
}

constexpr const char* kTexte =
    "Le comité se réunit jeudi matin pour examiner le budget de l'année prochaine. Les membres on reçu "
    "les documents la semaine dernière.\n\n"
    "Chaque service présentera ses besoins en personnel et en matériel. Les demandes seront classées par "
    "ordre de priorité avant la séance.\n\n"
    "Le compte rendu sera envoyé a tous les participants dans les trois jours qui suivent la réunion.\n";

TEST(OutilLanceGtk, TheCorrectorAskedByATextHostStartsTheApplicationAndOpensOnTheHostsText)
{
    essai_agent::DossierEssai dossier;
    const std::string paquet = dossier.PaquetApplication("Applications", "7.6.0");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    const std::string images = std::string(ELVORIN_DOSSIER_ESSAI) + "/outil-lance";
    std::filesystem::remove_all(images);
    std::filesystem::create_directories(images);
    const std::string fichier = dossier.Chemin() + "/texte.txt";
    std::ofstream(fichier) << kTexte;
    ASSERT_TRUE(dossier.ProcessusDesPaquets().empty());

    // The host's server name: a text of the text family (over 50
    // characters).
    const std::string id = "essai-outil-lance-" + std::to_string(getpid()) + "-texte-de-l-hote-de-texte-des-essais";
    essai::HoteLance hote(ELVORIN_HOTE_TEXTE, {"--id", id, "--texte", fichier, "--titre", "Budget"});
    ASSERT_TRUE(Dis(id, "essaiLanceOutil:", {ValeurIPC::Entier32(300)}).EnBooleen());

    // The application started in the background from the bundle, its port
    // open.
    std::vector<pid_t> lances;
    ASSERT_TRUE(Attends([&] { return (lances = dossier.ProcessusDesPaquets()).size() == 1; }))
        << "the registered application is started";
    EXPECT_NE(essai_agent::DossierEssai::Arguments(lances[0]).find(" --arriere-plan "), std::string::npos)
        << essai_agent::DossierEssai::Arguments(lances[0]);
    EXPECT_TRUE(Attends([&] {
        return std::filesystem::exists(plat::DossierServicesIPC::Chemin(plat::PortEvenementsAE::NomPort(lances[0])));
    })) << "its event port";
    ASSERT_TRUE(Attends([&] { return Dis(id, "essaiJournal").EnUtf8().find("outil demande\n") != std::string::npos; }))
        << Dis(id, "essaiJournal").EnUtf8();
    EXPECT_TRUE(Attends([&] {
        return dossier.LisJournal().find("reponse Modu ----=OCor Ouvr=null titr=Budget mot = Vers=300 txtr=" + id +
                                         "\n") != std::string::npos;
    })) << dossier.LisJournal();

    // The corrector on the host's text, its analysis gone through it.
    EXPECT_TRUE(Attends([&] {
        const std::string j = dossier.LisJournal();
        return j.find("correcteurs=1") != std::string::npos && j.find("detections=") != std::string::npos;
    })) << dossier.LisJournal();
    const std::string journalHote = Dis(id, "essaiJournal").EnUtf8();
    EXPECT_NE(journalHote.find("textRangeFrom:to: "), std::string::npos) << journalHote;

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    Window fenetre = 0;
    const bool trouvee = Attends([&] { return (fenetre = FenetreCorrecteur(d, "Budget")) != 0; });
    if (!trouvee) essai_ecran::CaptureX(d, DefaultRootWindow(d), images + "/ecran.png");
    ASSERT_TRUE(trouvee) << NomsFenetres(d) << " (the screen in ecran.png)";
    XRaiseWindow(d, fenetre);
    XFlush(d);
    usleep(1500000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, fenetre, images + "/outil-lance.png"));
    EXPECT_EQ(dossier.ProcessusDesPaquets().size(), 1u) << "launched once";
}

}  // namespace
