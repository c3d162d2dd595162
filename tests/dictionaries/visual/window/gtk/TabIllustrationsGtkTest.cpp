// The visual dictionary's tab in a window on a virtual display, over the
// synthetic set: the thumbnails of «chat» under their header (picture
// panorel-vignettes.png in the test's build folder), a label chosen in a
// thumbnail's menu highlighting its sub-image, a real double click opening
// the plate page (panorel-plaque-onglet.png), next and previous moving
// between the plates, and a word without illustration (panorel-sans-
// donnees-onglet.png); the model's tree equal at each step to that of the
// same steps without a display.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "dictionaries/visual/window/VignetteView.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/PairGtk.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using plat::ui::Point;
using plat::ui::Rect;

// A controller built with a null argument and fed by hand: the word and the count go straight into
// the inherited members, so the tab has something to show without a search being run.
class CtrlEssai : public CtrlIllustrations {
public:
    CtrlEssai() : CtrlIllustrations(nullptr) {}
    void MetsMot(const char* canon, std::int32_t nb)
    {
        // The record is filled first and its canonical form written afterwards, as the two text
        // pointers passed here are null. snprintf bounds the copy by the field's size and ends it
        // with a zero, so a longer word would be cut short.
        monMotResultat.RemplisMotResultat(12, canon, 0, nullptr, nullptr);
        std::snprintf(monMotResultat.fCanon, sizeof monMotResultat.fCanon, "%s", canon);
        // The count is set apart from mesIllustrations: a test that wants thumbnails must fill
        // both, as with 4 and the four numbers 1001, 1002, 1003 and 1005.
        monNbResultats = nb;
    }
};

class TabIllustrationsGtk : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test touches a window when the
    // display can't be opened.
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
    std::string Image(const char* nom) const { return std::string(ELVORIN_DOSSIER_ESSAI) + "/" + nom; }

    // Held by the fixture, hence built before SetUp and destroyed after the test body: the
    // synthetic set stays installed for the whole life of the tab and of its twin.
    panorel::essai::DonneesSynthetiquesInstallees donnees;
};

// The same steps without a display: the model's tree at each step.
struct Jumeau {
    // Follows the order of the real test: word and count, list, afficheToi, then the view handed
    // over to the window. The window is never brought to the front, so the first drawing is asked
    // for by hand.
    Jumeau()
    {
        ctrl.MetsMot("chat", 4);
        ctrl.mesIllustrations = {1001, 1002, 1003, 1005};
        tab.afficheToi(&ctrl);
        fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
        Dessine();
    }
    // Stands in for the painting a shown window gets from its loop. It must be called again after
    // each group of steps, before Arbre is compared.
    void Dessine()
    {
        plat::ui::ContexteDessin c;
        tab.view()->DessineTout(c);
    }
    std::string Arbre() const { return plat::ui::DumpArbre(*tab.view()); }

    // The same frame as the test's window, since a different size could lay the views out
    // differently and make the two trees differ.
    plat::ui::Fenetre fenetre{Rect{40, 40, 679, 500}};
    TabIllustrations tab;
    CtrlEssai ctrl;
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
    // Built from the same word and the same list before the real window is shown. From here on, a
    // step made on the tab must be repeated on the twin, or the next comparison of the trees
    // fails.
    Jumeau jumeau;
    fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));
    auto* vue = dynamic_cast<VignetteView*>(tab.vignettes().vueDeLIndex(0));
    ASSERT_NE(vue, nullptr);
    // Both conditions are needed further on: the image must be linked for the picture, and the
    // menu must exist before an entry is chosen in it.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue->imageEstLiee() && vue->boutonSelection().menu(); }))
        << "the thumbnails are drawn";
    const TabIllustrations::TexteEntete entete = tab.texteEntete();
    // debutEmphase is where the emphasised word starts: «Illustrations de » has 17 characters, so
    // cutting at 17 leaves «chat» alone.
    EXPECT_EQ(entete.texte.substr(0, entete.debutEmphase), "Illustrations de ");
    EXPECT_EQ(entete.texte.substr(entete.debutEmphase), "chat");
    ASSERT_TRUE(essai_ecran::Capture(fenetre, Image("panorel-vignettes.png")));
    EXPECT_EQ(plat::ui::DumpArbre(*tab.view()), jumeau.Arbre()) << "the thumbnails page";
    // A label of the menu: «chien», its sub-image highlighted.
    auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(tab.vignettes().donnees()[0]);
    // A copy, taken before the choice, because choosing a label changes the name of the item's
    // image.
    const std::string simple = item->image().nom;
    // The title and the image name change within this call, so they are checked at once; the plate
    // opens later, from the loop, and has to be waited for.
    vue->boutonSelection().choisisIndex(6);
    EXPECT_EQ(vue->boutonSelection().titleOfSelectedItem(), "chien");
    EXPECT_NE(item->image().nom, simple);
    // The label's plate opens once the menu has closed; Return goes back.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab.estModeEcran(); }));
    // The menu's entry 6 reaches the controller as label 5: the two numbers are not
    // interchangeable.
    EXPECT_EQ(ctrl.monEtiquetteChoisie, 5u);
    ASSERT_TRUE(tab.view()->Touche("Return"));
    ASSERT_TRUE(tab.estModeVignettes());
    {
        auto* v = dynamic_cast<VignetteView*>(jumeau.tab.vignettes().vueDeLIndex(0));
        ASSERT_NE(v, nullptr);
        v->boutonSelection().choisisIndex(6);
        // The twin's plate also opens from the loop, so the loop is turned for 20 ms before Return
        // is sent; without it, Return would come before the page it has to leave.
        plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(20));
        jumeau.tab.view()->Touche("Return");
        jumeau.Dessine();
    }
    EXPECT_EQ(plat::ui::DumpArbre(*tab.view()), jumeau.Arbre()) << "a label chosen, and back";
    // A real double click on the second thumbnail's image.
    auto* deuxieme = dynamic_cast<VignetteView*>(tab.vignettes().vueDeLIndex(1));
    ASSERT_NE(deuxieme, nullptr);
    // The click is sent in the window's coordinates, so the image's own bounds are converted
    // first; 20 units in from the corner falls on the image.
    const Rect image = deuxieme->vueImage().VersFenetre(deuxieme->vueImage().Limites());
    ASSERT_TRUE(x.Clique(fenetre, Point{image.x + 20, image.y + 20}, 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab.estModeEcran(); })) << "the plate page";
    // The second thumbnail has index 1, which gives both the plate IdEcran(1, 0) and the choice 1
    // noted by the controller.
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(1, 0));
    EXPECT_EQ(ctrl.maVignetteChoisie, 1);
    // The tool tips show that the plate has been laid out; a picture taken as soon as the mode
    // changes could come too early.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !tab.ecranPanorel().ToolTips().empty(); }));
    ASSERT_TRUE(essai_ecran::Capture(fenetre, Image("panorel-plaque-onglet.png")));
    {
        auto* v = dynamic_cast<VignetteView*>(jumeau.tab.vignettes().vueDeLIndex(1));
        ASSERT_NE(v, nullptr);
        // The twin has no X server to send it events, so the double click is played as two presses
        // counted 1 and 2, at a point given directly to the view.
        v->mouseDown(Point{30, 28}, 1);
        v->mouseDown(Point{30, 28}, 2);
        jumeau.Dessine();
    }
    EXPECT_EQ(plat::ui::DumpArbre(*tab.view()), jumeau.Arbre()) << "the plate page";
    // Next and previous move between the plates.
    tab.boutonSuivant().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(2, 0));
    tab.boutonSuivant().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(3, 0));
    tab.boutonPrecedent().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(2, 0));
    // The twin starts from the same plate 1 and makes the same moves, 1, 2, 3, 2, with a single
    // drawing at the end as only the final tree is compared.
    for (int k = 0; k < 2; ++k) jumeau.tab.boutonSuivant().Clique();
    jumeau.tab.boutonPrecedent().Clique();
    jumeau.Dessine();
    essai_ecran::Laisse(std::chrono::milliseconds(200));
    EXPECT_EQ(plat::ui::DumpArbre(*tab.view()), jumeau.Arbre()) << "after next and previous";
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
    // Unlike the test above, the view is in a window already shown when afficheToi runs, so the
    // message has to appear in a tab that is on screen.
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));
    tab.afficheToi(&ctrl);
    EXPECT_TRUE(tab.alerteAffichee());
    // The word comes from the record filled by MetsMot, while the count of 0 selects the message.
    EXPECT_EQ(tab.titre(), "Aucune illustration pour <b>chat</b>");
    // The capture itself is the condition waited for: it is tried again until a picture can be
    // taken.
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return essai_ecran::Capture(fenetre, Image("panorel-sans-donnees-onglet.png")); }));
    fenetre.Ferme();
}

}  // namespace
