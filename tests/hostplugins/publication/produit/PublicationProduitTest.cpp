// The publishing plug-ins' menu items through the product: with no
// application running, the drawing plug-in's «Synonymes» item starts the
// registered application (a bundle of version 7.6 holding the built
// program) in the background and its journal records the request of
// version 100 for this host; the page-layout plug-in's «Correcteur» entry
// of the text context menu then reaches the same application with version
// 300.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hostplugins/publication/DynMnuDynamicMenu.h"
#include "hostplugins/publication/TexoActionComponentMC.h"
#include "settings/InfoMenuElvorin.h"
#include "tests/agent/programme/EssaiApplication.h"
#include "tests/hostplugins/publication/FauxDessin.h"
#include "tests/hostplugins/publication/FauxMiseEnPage.h"

namespace {

using essai_agent::Attends;

TEST(PublicationProduit, TheDrawingAndPageLayoutPluginsItemsOpenTheirToolsInTheApplication)
{
    essai_agent::DossierEssai dossier;
    dossier.PaquetApplication("Applications", "7.6.0");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    ASSERT_TRUE(dossier.ProcessusDesPaquets().empty());
    // The person's tools menu: the dictionaries in a sub-menu.
    char chemin[1024];
    ASSERT_TRUE(InfoMenuElvorin::DonneCheminFichierConfig(chemin, sizeof chemin));
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    {
        std::ofstream f(chemin, std::ios::binary);
        f << "300\r\n"
          << "1/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0/\r\n"
          << "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0/\r\n"
          << "1/oui/Guides/Elvorin - Guides/Guides//non//G0/\r\n"
          << "2/oui/Synonymes/Elvorin - Synonymes/Dictionnaire de synonymes/Dictionnaires/non//D2/\r\n";
    }
    const std::string moi = "psn:" + std::to_string(getpid());

    essai_publication::FauxHoteDessin dessin;
    ASSERT_EQ(dessin.Demarre(), 0);
    ASSERT_NE(dessin.Item("Synonymes"), 0u);
    EXPECT_EQ(dessin.Choisis("AI Menu", "AI Go", dessin.Item("Synonymes")), 0);
    ASSERT_TRUE(Attends([&] {
        return dossier.LisJournal().find("reponse Modu ----=ODic Ouvr=TSyn titr= mot = Vers=100 txtr=" + moi + "\n") !=
               std::string::npos;
    })) << dossier.LisJournal();
    ASSERT_EQ(dossier.ProcessusDesPaquets().size(), 1u) << "the registered application is started";

    essai_publication::FauxContexte miseEnPage;
    TexoActionComponentMC contextuel;
    miseEnPage.composant = &contextuel;
    DynMnuDynamicMenu().RebuildMenu(&miseEnPage);
    ASSERT_TRUE(miseEnPage.actions.Choisis(0xCB721));
    EXPECT_TRUE(Attends([&] {
        return dossier.LisJournal().find("reponse Modu ----=OCor Ouvr=null titr= mot = Vers=300 txtr=" + moi + "\n") !=
               std::string::npos;
    })) << dossier.LisJournal();
    EXPECT_EQ(dossier.ProcessusDesPaquets().size(), 1u) << "launched once";
    EXPECT_TRUE(dessin.basic.dialogues.vus.empty());
    EXPECT_TRUE(dessin.basic.base.alertes.empty());
}

}  // namespace
