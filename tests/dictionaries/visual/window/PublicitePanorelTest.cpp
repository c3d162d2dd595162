// The promotion panel beside the plate view: its place in the view's
// superview when shown and hidden, the side panel's height, the banner's
// button and the module's information page.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/ConteneurPublicitePanorel.h"
#include "dictionaries/visual/window/EcranPanorel.h"
#include "dictionaries/visual/window/IncitatifPanorel.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"

namespace {

using plat::ui::Rect;
using plat::ui::Vue;

// The tab's layout: a superview holding two views and the plate view.
class PubliciteTest : public ::testing::Test {
protected:
    // The plate view goes in last, at index 2 of three. Showing the panel depends on that count,
    // and the tests then find the side container at index 3 and the banner at index 4.
    void SetUp() override
    {
        onglet.AjouteNouvelle<Vue>(Rect{0, 0, 900, 20});
        onglet.AjouteNouvelle<Vue>(Rect{0, 580, 900, 20});
        ecran = &onglet.AjouteNouvelle<EcranPanorel>(kCadre);
    }
    // The module's address is static, so it outlives the fixture. Emptying it gives the next test
    // its starting point, a banner button that is inactive.
    void TearDown() override { EcranPanorel::MetsAdresseInfoModule(""); }

    // Fills the gap between the two strips: it starts at 20, under the first, and ends at 20 + 560
    // = 580, where the second begins.
    static constexpr Rect kCadre{0, 20, 900, 560};
    Vue onglet{Rect{0, 0, 900, 600}};
    EcranPanorel* ecran = nullptr;
};

TEST_F(PubliciteTest, MontreeLePanneauEtLeBandeauPrennentLeurPlace)
{
    ecran->afficherPublicite();
    ASSERT_EQ(onglet.SousVues().size(), 5u);
    // The cast also checks the order of insertion: the side container must come before the banner,
    // which is read at index 4 below.
    auto* conteneur = dynamic_cast<ConteneurPublicitePanorel*>(onglet.SousVues()[3].get());
    ASSERT_NE(conteneur, nullptr);
    EXPECT_EQ(conteneur->ecranPanorel(), ecran);
    // Opaque: its whole ground is painted white, nothing under it shows.
    plat::ui::ContexteDessin dessin;
    const Rect bornes{0, 0, conteneur->Cadre().largeur, conteneur->Cadre().hauteur};
    conteneur->Dessine(dessin, bornes);
    ASSERT_EQ(dessin.Liste().size(), 1u);
    EXPECT_EQ(dessin.Liste()[0].genre, plat::ui::ElementAffichage::Remplis);
    EXPECT_EQ(dessin.Liste()[0].couleur, plat::ui::Couleur::Blanc());
    const Vue& bandeau = *onglet.SousVues()[4];
    // Side width and banner height. With them the plate shrinks from {0, 20, 900, 560} to {0, 56,
    // 700, 524}, the banner takes {0, 20, 900, 36} across the full width, and the container takes
    // {700, 56, 200, 524}.
    const double sw = 200, bh = 36;
    EXPECT_EQ(ecran->Cadre(), (Rect{0, 20 + bh, 900 - sw, 560 - bh}));
    EXPECT_EQ(bandeau.Cadre(), (Rect{0, 20, 900, bh}));
    EXPECT_EQ(conteneur->Cadre(), (Rect{900 - sw, 20 + bh, sw, 560 - bh}));
    // The side panel: at its x, at a height from the plate's.
    ASSERT_EQ(conteneur->SousVues().size(), 1u);
    const Rect s = conteneur->SousVues()[0]->Cadre();
    // The plate's drawn height is limited by the view's height or by its width over the aspect
    // ratio. Here ch is 524 and 700 / 1.287912 is about 543.5, so d is 524. The panel's y is then
    // round(524 - (230.56 + 85)) = 208.
    const double ch = 560 - bh, d = std::min(ch, (900 - sw) / 1.287912);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, std::round(ch - (std::round(d) * 0.44 + 0.5 * 170)));
    EXPECT_EQ(s.largeur, sw);

    // Shown again: the superview no longer holds three views, nothing.
    ecran->afficherPublicite();
    EXPECT_EQ(onglet.SousVues().size(), 5u);

    // Hiding takes out both added views and gives the plate its full frame back. The second call
    // finds three views and must not enlarge the plate again.
    ecran->cacherPublicite();
    EXPECT_EQ(onglet.SousVues().size(), 3u);
    EXPECT_EQ(ecran->Cadre(), kCadre);
    ecran->cacherPublicite();
    EXPECT_EQ(onglet.SousVues().size(), 3u);
    EXPECT_EQ(ecran->Cadre(), kCadre);
}

TEST_F(PubliciteTest, RienSansLaMiseEnPageDeLOnglet)
{
    EcranPanorel seul(kCadre);
    seul.afficherPublicite();  // no superview
    seul.cacherPublicite();
    EXPECT_EQ(seul.Cadre(), kCadre);
    // Has a superview, but with two views instead of three, so showing must add nothing.
    Vue deux{Rect{0, 0, 900, 600}};
    deux.AjouteNouvelle<Vue>(Rect{});
    auto& e = deux.AjouteNouvelle<EcranPanorel>(kCadre);
    e.afficherPublicite();
    EXPECT_EQ(deux.SousVues().size(), 2u);
    // Five views that are not the panel are left alone.
    onglet.AjouteNouvelle<Vue>(Rect{});
    // Brings the count to five, the same as when the panel is shown. Hiding must therefore look at
    // what the views are, or it would remove two unrelated ones and enlarge the plate.
    onglet.AjouteNouvelle<Vue>(Rect{});
    ecran->cacherPublicite();
    EXPECT_EQ(onglet.SousVues().size(), 5u);
    EXPECT_EQ(ecran->Cadre(), kCadre);
}

TEST_F(PubliciteTest, LeConteneurSuitLeBordDroitEtLaHauteur)
{
    ecran->afficherPublicite();
    auto& conteneur = static_cast<ConteneurPublicitePanorel&>(*onglet.SousVues()[3]);
    const Rect avant = conteneur.Cadre();
    onglet.MetsCadre(Rect{0, 0, 1000, 500});
    // The container gets the superview's old size and works from the difference: 1000 - 900 moves
    // x from 700 to 800, and 500 - 600 cuts the height from 524 to 424. Its width and y stay.
    conteneur.resizeWithOldSuperviewSize(plat::ui::Taille{900, 600});
    EXPECT_EQ(conteneur.Cadre(), (Rect{avant.x + 100, avant.y, avant.largeur, avant.hauteur - 100}));
    // The side panel is placed again from the new height. With ch at 424, the height is the limit
    // while the plate is at least about 546 wide, which gives round(424 - (186.56 + 85)) = 152.
    const double ch = avant.hauteur - 100, d = std::min(ch, ecran->Cadre().largeur / 1.287912);
    EXPECT_EQ(conteneur.SousVues()[0]->Cadre().y, std::round(ch - (std::round(d) * 0.44 + 85)));
    // Its drawing: white over the dirty rectangle.
    plat::ui::ContexteDessin c;
    conteneur.Dessine(c, Rect{0, 0, 10, 10});
    ASSERT_EQ(c.Liste().size(), 1u);
}

TEST(PubliciteBouton, LePremierBoutonEnProfondeur)
{
    Vue racine;
    EXPECT_EQ(EcranPanorel::trouveUnBoutonDansLaVue(racine), nullptr);
    // This branch hides a button two levels down, behind a label, while the root also has a direct
    // button after it. A breadth-first search would return the root's button and fail the test.
    auto& boite = racine.AjouteNouvelle<Vue>(Rect{});
    boite.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, Rect{});
    auto& profond =
        boite.AjouteNouvelle<Vue>(Rect{}).AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton, Rect{});
    racine.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton, Rect{});
    EXPECT_EQ(EcranPanorel::trouveUnBoutonDansLaVue(racine), &profond) << "depth first, in order";
    auto bandeau = IncitatifPanorel2();
    plat::ui::Controle* bouton = EcranPanorel::trouveUnBoutonDansLaVue(*bandeau);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->Titre(), "En savoir plus…");
    EXPECT_EQ(EcranPanorel::trouveUnBoutonDansLaVue(*IncitatifPanorel()), nullptr);
}

TEST_F(PubliciteTest, LaPageDuModuleSuitLeReglage)
{
    std::vector<std::string> ouvertes;
    // Records the addresses instead of opening a browser. The lambda refers to a local vector, so
    // the previous opener is put back at the end of the test.
    plat::OuvreurURL avant = plat::MetsOuvreurURL([&](const std::string& url) {
        ouvertes.push_back(url);
        return true;
    });
    ecran->afficherPublicite();
    plat::ui::Controle* bouton = EcranPanorel::trouveUnBoutonDansLaVue(*onglet.SousVues()[4]);
    ASSERT_NE(bouton, nullptr);
    EXPECT_FALSE(bouton->EstActif()) << "no address set";
    bouton->Clique();
    // Calls the action directly, past the inactive button, to check that the method itself opens
    // nothing when the address is empty.
    ecran->enSavoirPlusModule();
    EXPECT_TRUE(ouvertes.empty());
    ecran->cacherPublicite();

    // Set while the panel is hidden, because the button's state is checked on a banner shown
    // afterwards. The button is looked up again since the earlier one belonged to the banner that
    // was taken out.
    EcranPanorel::MetsAdresseInfoModule("https://exemple.org/module-visuel");
    ecran->afficherPublicite();
    bouton = EcranPanorel::trouveUnBoutonDansLaVue(*onglet.SousVues()[4]);
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(bouton->EstActif());
    bouton->Clique();
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"https://exemple.org/module-visuel"}));
    plat::MetsOuvreurURL(avant);
}

TEST_F(PubliciteTest, LaPlancheMontreLePanneauSelonLeModule)
{
    panorel::essai::DonneesSynthetiquesInstallees donnees;
    ASSERT_TRUE(DonneDonneesPanorel()->ModuleEstDisponible());
    ecran->afficherEcran(panorel::IdEcran(1, 0), 0);
    EXPECT_EQ(onglet.SousVues().size(), 3u);
    // Removing the file is not enough: the data already loaded must also be released, so that the
    // next DonneDonneesPanorel looks at the folder again and finds no module.
    std::filesystem::remove(donnees.Dossier().Module() + "/ModulePanorel.psi");
    panorel::LibereDonneesPanorel();
    ASSERT_FALSE(DonneDonneesPanorel()->ModuleEstDisponible());
    // Asks for the same plate as before, so the panel has to appear even though the plate does not
    // change. The request after it finds the panel in place and must not add a second one.
    ecran->afficherEcran(panorel::IdEcran(1, 0), 0);
    EXPECT_EQ(onglet.SousVues().size(), 5u) << "every request shows the panel";
    ecran->afficherEcranPourRequete(3, 0);
    EXPECT_EQ(onglet.SousVues().size(), 5u);
}

}  // namespace
