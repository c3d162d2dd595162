// The visual dictionary's tab in a window on a virtual display, over the
// synthetic set: the thumbnails of «chat» under their header (picture
// panorel-vignettes.png in the test's build folder), a label chosen in a
// thumbnail's menu highlighting its sub-image, a real double click opening
// the plate page (panorel-plaque-onglet.png), next and previous moving
// between the plates, and a word without illustration (panorel-sans-
// donnees-onglet.png).

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "dictionaries/visual/window/VignetteView.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/PairGtk.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using plat::ui::Point;
using plat::ui::Rect;

class CtrlEssai : public CtrlIllustrations {
public:
    CtrlEssai() : CtrlIllustrations(nullptr) {}
    void MetsMot(const char* canon, std::int32_t nb)
    {
        monMotResultat.RemplisMotResultat(12, canon, 0, nullptr, nullptr);
        std::snprintf(monMotResultat.fCanon, sizeof monMotResultat.fCanon, "%s", canon);
        monNbResultats = nb;
    }
};

class TabIllustrationsGtk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
    std::string Image(const char* nom) const { return std::string(ELVORIN_DOSSIER_ESSAI) + "/" + nom; }

    panorel::essai::DonneesSynthetiquesInstallees donnees;
};

TEST_F(TabIllustrationsGtk, LesVignettesDuChatPuisSaPlancheParUnDoubleClic)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    plat::ui::Fenetre fenetre(Rect{40, 40, 679, 500});
    fenetre.MetsTitre("Illustrations de chat");
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 4);
    ctrl.mesIllustrations = {1001, 1002, 1003, 1005};
    tab.afficheToi(&ctrl);
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));
    auto* vue = dynamic_cast<VignetteView*>(tab.vignettes().vueDeLIndex(0));
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue->imageEstLiee() && vue->boutonSelection().menu(); }))
        << "the thumbnails are drawn";
    const TabIllustrations::TexteEntete entete = tab.texteEntete();
    EXPECT_EQ(entete.texte.substr(0, entete.debutEmphase), "Illustrations de ");
    EXPECT_EQ(entete.texte.substr(entete.debutEmphase), "chat");
    ASSERT_TRUE(essai_ecran::Capture(fenetre, Image("panorel-vignettes.png")));
    // A label of the menu: «chien», its sub-image highlighted.
    auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(tab.vignettes().donnees()[0]);
    const std::string simple = item->image().nom;
    vue->boutonSelection().choisisIndex(6);
    EXPECT_EQ(vue->boutonSelection().titleOfSelectedItem(), "chien");
    EXPECT_NE(item->image().nom, simple);
    // The label's plate opens once the menu has closed; Return goes back.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab.estModeEcran(); }));
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 5u);
    ASSERT_TRUE(tab.view()->Touche("Return"));
    ASSERT_TRUE(tab.estModeVignettes());
    // A real double click on the second thumbnail's image.
    auto* deuxieme = dynamic_cast<VignetteView*>(tab.vignettes().vueDeLIndex(1));
    ASSERT_NE(deuxieme, nullptr);
    const Rect image = deuxieme->vueImage().VersFenetre(deuxieme->vueImage().Limites());
    ASSERT_TRUE(x.Clique(fenetre, Point{image.x + 20, image.y + 20}, 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab.estModeEcran(); })) << "the plate page";
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(1, 0));
    EXPECT_EQ(ctrl.maVignetteChoisie, 1);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !tab.ecranPanorel().ToolTips().empty(); }));
    ASSERT_TRUE(essai_ecran::Capture(fenetre, Image("panorel-plaque-onglet.png")));
    // Next and previous move between the plates.
    tab.boutonSuivant().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(2, 0));
    tab.boutonSuivant().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(3, 0));
    tab.boutonPrecedent().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(2, 0));
    fenetre.Ferme();
}

TEST_F(TabIllustrationsGtk, UnMotSansIllustration)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    plat::ui::Fenetre fenetre(Rect{40, 40, 679, 500});
    fenetre.MetsTitre("Aucune illustration");
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 0);
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));
    tab.afficheToi(&ctrl);
    EXPECT_TRUE(tab.alerteAffichee());
    EXPECT_EQ(tab.titre(), "Aucune illustration pour <b>chat</b>");
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return essai_ecran::Capture(fenetre, Image("panorel-sans-donnees-onglet.png")); }));
    fenetre.Ferme();
}

}  // namespace
