// The plate view in a window on a virtual display, as a person uses it: the
// plate of «chat» of the synthetic set drawn by the back end (its JPEG
// decoded), a real click on a label box drawing that label's bubble
// (picture panorel-plaque.png in the test's build folder), and the pointing
// hand over the label boxes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/EcranPanorel.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/PairGtk.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using plat::ui::Point;
using plat::ui::Rect;

class EcranPanorelGtk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
    panorel::essai::DonneesSynthetiquesInstallees donnees;
};

TEST_F(EcranPanorelGtk, UnClicSurUneEtiquetteDessineSaBulle)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    plat::ui::Fenetre fenetre(Rect{40, 40, 640, 440});
    fenetre.MetsTitre("Planche du chat");
    auto& vue = fenetre.VueContenu().AjouteNouvelle<EcranPanorel>(Rect{0, 0, 640, 440});
    vue.afficherEcran(panorel::IdEcran(1, 0), 0);
    fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !vue.ToolTips().empty(); })) << "the plate is drawn";
    // The box of «griffe» (label 7).
    Rect boite;
    for (const EcranPanorel::ToolTip& t : vue.ToolTips())
        if (t.idEtiquette == 7) boite = t.rect;
    ASSERT_FALSE(boite.EstVide());
    const Point centre{boite.x + boite.largeur / 2, boite.y + boite.hauteur / 2};
    ASSERT_TRUE(x.Clique(fenetre, centre));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue.etiquetteSelectionnee() == 7; }));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !vue.BulleSelection().EstVide(); }));
    EXPECT_FALSE(vue.NomEtiquette().EstCachee());
    EXPECT_EQ(vue.NomEtiquette().Titre(), "griffe");
    // The bubble's pale yellow in the picture.
    const std::string png = std::string(ELVORIN_DOSSIER_ESSAI) + "/panorel-plaque.png";
    const Rect bulle = vue.BulleSelection();
    Rect dans;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return essai_ecran::Capture(fenetre, png) &&
               essai_ecran::DansLaCapture(fenetre, Rect{bulle.x + 2, bulle.y + bulle.hauteur - 4, 2, 2}, dans);
    }));
    EXPECT_EQ(essai_ecran::PixelsSombres(png, dans), 0) << "the bubble's fill, no dark pixel";
    // The pointing hand over the label boxes outside the bubble.
    for (const EcranPanorel::ToolTip& t : vue.ToolTips()) {
        const Point p{t.rect.x + 1, t.rect.y + 1};
        if (!bulle.Contient(p)) {
            EXPECT_EQ(vue.Curseur(p), plat::ui::Vue::kCurseurMain);
        }
    }
    fenetre.Ferme();
}

}  // namespace
