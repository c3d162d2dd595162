// The module's host through the product: the host's context menu holds the
// tools after a separator and none of them once closed; its corrector item
// for the whole document starts the registered application in the
// background, whose corrector reads the host's text through the text relay
// under the module's connection name and finds its faults.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "connectors/core/TableRelaisCocoa.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/agent/programme/EssaiApplication.h"
#include "tests/hotes/DisProgramme.h"

namespace {

using essai::Dis;
using essai_agent::Attends;
using plat::ValeurIPC;

TEST(HoteCocoaProduit, TheHostsMenuOpensTheCorrectorOnItsTextThroughTheRelay)
{
    essai_agent::DossierEssai dossier;
    dossier.PaquetApplication("Applications", "7.6.0");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    const std::string controle = "essai-hote-cocoa-" + std::to_string(getpid());
    essai::HoteLance hote(ELVORIN_HOTE_COCOA,
                          {"--texte", ELVORIN_TEXTE_EXEMPLE, "--controle", controle, "--titre", "Carnet"});

    const std::string menu = Dis(controle, "essaiMenu").EnUtf8();
    EXPECT_EQ(menu.rfind("Copier\nColler\n-\nElvorin - Correcteur (document entier)\n", 0), 0u) << menu;
    EXPECT_NE(menu.find("\n--\nCopier\nColler\n"), std::string::npos) << menu;
    EXPECT_EQ(menu.substr(menu.find("\n--\n")), "\n--\nCopier\nColler\n") << menu;

    ASSERT_TRUE(Dis(controle, "essaiChoisis:", {ValeurIPC::Utf8("Correcteur (document entier)")}).EnBooleen());
    ASSERT_TRUE(Attends([&] { return dossier.ProcessusDesPaquets().size() == 1; }))
        << "the registered application is started";
    ASSERT_TRUE(Attends([&] {
        const std::string j = dossier.LisJournal();
        return j.find("reponse Modu ----=OCor Ouvr=null") != std::string::npos;
    })) << dossier.LisJournal();
    // The connection's name and the title go as UTF-8 (which the journal
    // names by their type).
    const std::string requete = dossier.LisJournal();
    EXPECT_NE(requete.find("reponse Modu ----=OCor Ouvr=null Vers=316 txtr=?utf8 titr=?utf8\n"), std::string::npos)
        << requete;

    // The corrector on the host's text, read through the relay: the faults
    // of the file at their places (à, the hour, the numeral, the unknown
    // word).
    EXPECT_TRUE(Attends([&] {
        return dossier.LisJournal().find(
                   "correcteurs=1 ouverts=1 texteurs=1 fins=1 detections=27-28/7 42-47/7 "
                   "57-62/7 73-85/4\n") != std::string::npos;
    })) << dossier.LisJournal();
    Dis(controle, "essaiQuitte");
}

// A page-layout document of two boxes: the corrector for the whole
// document reads both boxes as one text (the first one's end counted as
// one position), and finds the faults of each.
TEST(HoteCocoaProduit, TheCorrectorReadsBothBoxesOfAPageLayoutDocument)
{
    essai_agent::DossierEssai dossier;
    dossier.PaquetApplication("Applications", "7.6.0");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    const std::string premiere = dossier.Chemin() + "/premiere.txt";
    const std::string seconde = dossier.Chemin() + "/seconde.txt";
    std::ofstream(premiere) << "Hier soir, Paul est arrivé a la gare vers 10 pm.";
    std::ofstream(seconde) << "Il avait son 19ème carnet de zibroulettes.";
    const std::string controle = "essai-hote-cocoa-boites-" + std::to_string(getpid());
    essai::HoteLance hote(ELVORIN_HOTE_COCOA, {"--texte", premiere, "--seconde-boite", seconde, "--controle", controle,
                                               "--titre", "Carnet"});

    // A selection in the box in editing: that box, not the whole document.
    ASSERT_TRUE(Dis(controle, "essaiSelectionne:", {ValeurIPC::Entier32(11), ValeurIPC::Entier32(4)}).EnBooleen());
    std::string menu = Dis(controle, "essaiMenu").EnUtf8();
    EXPECT_EQ(menu.rfind("Copier\nColler\n-\nElvorin - Correcteur\n", 0), 0u) << menu;
    ASSERT_TRUE(Dis(controle, "essaiSelectionne:", {ValeurIPC::Entier32(0), ValeurIPC::Entier32(0)}).EnBooleen());
    menu = Dis(controle, "essaiMenu").EnUtf8();
    EXPECT_EQ(menu.rfind("Copier\nColler\n-\nElvorin - Correcteur (document entier)\n", 0), 0u) << menu;
    ASSERT_TRUE(Dis(controle, "essaiChoisis:", {ValeurIPC::Utf8("Correcteur (document entier)")}).EnBooleen());
    ASSERT_TRUE(Attends([&] { return dossier.ProcessusDesPaquets().size() == 1; }))
        << "the registered application is started";
    // The faults of both boxes: the second box's after the first one's
    // end (positions of the corrector's display, where the second box is a
    // paragraph of its own after a blank line).
    EXPECT_TRUE(Attends([&] {
        return dossier.LisJournal().find("detections=27-28/7 42-47/7 64-69/7 80-92/4\n") != std::string::npos;
    })) << dossier.LisJournal();

    // What the application reads under the module's name: each box and its
    // separator; the first box ends at 49, the second is the last.
    const std::string nom = Dis(controle, "essaiNomConnexion").EnUtf8();
    EXPECT_EQ(Dis(nom, relais::kTextLength).EnEntier32(), 92);
    EXPECT_EQ(Dis(nom, relais::kTextRangeFrom, {ValeurIPC::Entier32(0), ValeurIPC::Entier32(92)}).EnUtf16(),
              u"Hier soir, Paul est arrivé a la gare vers 10 pm.\rIl avait son 19ème carnet de zibroulettes.\r");
    EXPECT_EQ(Dis(nom, relais::kPosFinBoite, {ValeurIPC::Entier32(3)}).EnEntier32(), 49);
    EXPECT_EQ(Dis(nom, relais::kPosFinBoite, {ValeurIPC::Entier32(60)}).EnEntier32(), -1);
    Dis(controle, "essaiQuitte");
}

}  // namespace
