// The documentation window in WebKit on a virtual display: the page's title
// read by script evaluation, a link followed and Back returning.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/FenNouveautes.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

// Writes two small linked pages, opens the first in a FenNouveautes and moves between them,
// reading document.title after each step to tell which page is loaded. The WebKit engine is
// installed before the window is built, and the factory is cleared after the inner block has
// destroyed the window.
TEST(DocumentationGtk, LeTitreDeLaPageEstLuParScriptEtUnLienPuisRetour)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/documentation";
    std::filesystem::create_directories(dossier);
    // The temporary stream is destroyed at the end of the statement, so the page is flushed and
    // closed before the window reads it.
    std::ofstream(dossier + "/guide.html") << "<html><head><title>Guide des essais</title></head><body><p>Le guide. "
                                              "<a href='annexe.html'>L’annexe</a></p></body></html>";
    std::ofstream(dossier + "/annexe.html")
        << "<html><head><title>Annexe des essais</title></head><body><p>Fin.</p></body></html>";
    {
        FenNouveautes fen(dossier + "/guide.html");
        fen.ShowWindow();
        ASSERT_NE(fen.Fenetre(), nullptr);
        ASSERT_NE(fen.VueWeb(), nullptr);
        // With another engine behind the view the cast gives null and the test stops here.
        ASSERT_NE(dynamic_cast<plat::web::webkit::MoteurWebKit*>(&fen.VueWeb()->Moteur()), nullptr);
        ASSERT_TRUE(essai_ecran::AttendsFenetre(*fen.Fenetre()));
        EXPECT_EQ(fen.VueWeb()->EvalueScript("document.title"), "Guide des essais");
        // Index 0 is the one link of guide.html, whose relative address leads to annexe.html in
        // the same folder.
        fen.VueWeb()->CliqueLien(0);
        EXPECT_EQ(fen.VueWeb()->EvalueScript("document.title"), "Annexe des essais");
        ASSERT_TRUE(fen.VueWeb()->PeutReculer());
        fen.VueWeb()->Recule();
        EXPECT_EQ(fen.VueWeb()->EvalueScript("document.title"), "Guide des essais");
        fen.Fenetre()->Ferme();
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}
