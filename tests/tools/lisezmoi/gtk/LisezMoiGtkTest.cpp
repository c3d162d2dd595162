// The read-me window in WebKit on a virtual display: the bundle's read-me
// of several paragraphs shown at 0.75 with no base URL, the title from the
// bundle's strings, a new-window link sent to the URL opener, and nothing
// shown without the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/Navigateur.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"
#include "tools/lisezmoi/PanneauLisezMoiWebKit.h"

namespace {

namespace fs = std::filesystem;

TEST(LisezMoiGtk, LisezMoiAffichePuisLienVersLeNavigateur)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    const fs::path paquet = fs::path(ELVORIN_DOSSIER_ESSAI) / "LisezMoi";
    fs::create_directories(paquet / "Resources/fr.lproj");
    std::ofstream(paquet / "Resources/fr.lproj/Localizable.strings") << "\"TitrePanneau\" = \"Lisez-moi\";\n";
    std::ofstream(paquet / "Resources/Lisez-moi.html")
        << "<html><head><meta charset='utf-8'><title>Notes de version 7.6.1</title></head><body>"
           "<h1>Elvorin 7.6.1</h1><p>Cette version corrige l’accord du participe passé après « être » "
           "dans les phrases longues.</p><p>Le dictionnaire compte désormais les mots de la réforme "
           "de 1990 ; les anciennes graphies restent admises.</p><p>Les nouveautés sont décrites sur "
           "<a id='site' href='https://elvorin.example/notes' target='_blank'>le site</a>.</p></body></html>";
    std::vector<std::string> ouvertes;
    auto ancien = plat::MetsOuvreurURL([&](const std::string& url) {
        ouvertes.push_back(url);
        return true;
    });
    {
        outils::PanneauLisezMoiWebKit panneau(paquet.string());
        EXPECT_EQ(panneau.title(), "Lisez-moi");
        EXPECT_TRUE(panneau.shouldExitPane());
        ASSERT_TRUE(panneau.didEnterPane());
        panneau.Fenetre().OrdonneDevant();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(panneau.Fenetre()));
        plat::web::VueWeb& web = panneau.monWebView();
        ASSERT_TRUE(
            essai_ecran::AttendsQue([&] { return web.EvalueScript("document.title") == "Notes de version 7.6.1"; }));
        EXPECT_DOUBLE_EQ(web.MultiplicateurTexte(), 0.75);
        EXPECT_EQ(web.EvalueScript("document.querySelectorAll('p').length"), "3");
        // No base URL: the page is of no site of ours.
        EXPECT_EQ(web.EvalueScript("document.baseURI.startsWith('file:')"), "false");
        essai_ecran::Laisse(std::chrono::milliseconds(300));
        EXPECT_TRUE(essai_ecran::Capture(panneau.Fenetre(), std::string(ELVORIN_DOSSIER_ESSAI) + "/lisez-moi.png"));
        web.CliqueLien(0);
        EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !ouvertes.empty(); }));
        EXPECT_EQ(ouvertes, std::vector<std::string>{"https://elvorin.example/notes"});
        EXPECT_EQ(web.EvalueScript("document.title"), "Notes de version 7.6.1");
        panneau.Fenetre().Ferme();
    }
    // Without the read-me, nothing is loaded.
    fs::remove(paquet / "Resources/Lisez-moi.html");
    {
        outils::PanneauLisezMoiWebKit panneau(paquet.string());
        EXPECT_FALSE(panneau.didEnterPane());
    }
    plat::MetsOuvreurURL(ancien);
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
