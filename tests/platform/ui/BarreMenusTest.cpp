// The menu bar's menus validated when they open, an item by its own
// target's validation, a window's context menus by its own validator,
// picking an item, and the page-layout panel's
// request without a back end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauMiseEnPage.h"

using plat::ui::BarreMenus;
using plat::ui::ElementMenu;
using plat::ui::Menu;

namespace {

// Shared by the tests below: an empty bar, a menu not yet placed in it, and the titles of the
// items picked, in order.
struct Barre : ::testing::Test {
    BarreMenus barre;
    std::shared_ptr<Menu> fichier = std::make_shared<Menu>("Fichier");
    std::vector<std::string> choisis;

    // The tests keep the returned reference while adding more items, so a Menu must not move its
    // items in memory as it grows.
    ElementMenu& Ajoute(Menu& m, const std::string& titre)
    {
        ElementMenu& e = m.AjouteElement(titre);
        // Reads the title when the item is picked, so a title changed by a validator would be the
        // one recorded.
        e.MetsAction([this](ElementMenu& x) { choisis.push_back(x.Titre()); });
        return e;
    }
};

}  // namespace

TEST_F(Barre, EachOpeningAsksTheValidatorForEveryItemAndItsSubmenuButNotTheSeparators)
{
    Ajoute(*fichier, "Imprimer");
    // The title «-» makes a separator. It still takes a place in Elements(), which is why Exporter
    // is at index 3 below, but the validator is not asked about it.
    fichier->AjouteElement("-");
    Ajoute(*fichier, "Tout fermer");
    auto sous = std::make_unique<Menu>("Exporter");
    Ajoute(*sous, "PDF");
    // The submenu now belongs to its item and sous is empty, so later checks reach it through the
    // item.
    fichier->AjouteElement("Exporter").MetsSousMenu(std::move(sous));
    // The null entry is dropped, leaving one menu.
    barre.MetsMenus({fichier, nullptr});
    ASSERT_EQ(barre.Menus().size(), 1u) << "no empty menu in the bar";
    std::vector<std::string> demandes;
    bool imprimer = false;
    // The answer for Imprimer is captured by reference, so changing the variable later changes
    // what the next opening finds.
    barre.MetsValidateur([&](ElementMenu& e, Menu& m) {
        demandes.push_back(m.Titre() + "/" + e.Titre());
        if (e.Titre() == "Imprimer") return imprimer;
        // A validator may also rename the item it is asked about, and the new title stays in the
        // menu after the opening.
        if (e.Titre() == "PDF") e.MetsTitre("PDF…");
        return true;
    });
    barre.Ouvre(*fichier);
    // An item is asked about before the items of its submenu, and the menu passed is the one that
    // directly holds the item: «Exporter/PDF», not «Fichier/PDF».
    EXPECT_EQ(demandes, (std::vector<std::string>{"Fichier/Imprimer", "Fichier/Tout fermer", "Fichier/Exporter",
                                                  "Exporter/PDF"}));
    EXPECT_FALSE(fichier->Elements()[0]->EstActif());
    EXPECT_EQ(fichier->Elements()[3]->SousMenu()->Elements()[0]->Titre(), "PDF…");
    EXPECT_EQ(barre.NombreOuvertures(), 1);
    EXPECT_EQ(barre.DernierOuvert(), fichier.get());
    // The next opening asks again: the state of the moment.
    imprimer = true;
    barre.Ouvre(*fichier);
    EXPECT_TRUE(fichier->Elements()[0]->EstActif());
    EXPECT_EQ(barre.NombreOuvertures(), 2);
}

TEST_F(Barre, PickingRunsOnlyAnEnabledItemWithAnAction)
{
    ElementMenu& oui = Ajoute(*fichier, "Oui");
    ElementMenu& non = Ajoute(*fichier, "Non");
    ElementMenu& rien = fichier->AjouteElement("Rien");
    // Non is refused by the validator, while Rien is enabled but has no action. Choisis answers
    // false for both, for these two different reasons.
    barre.MetsValidateur([](ElementMenu& e, Menu&) { return e.Titre() != "Non"; });
    barre.Ouvre(*fichier);
    EXPECT_TRUE(BarreMenus::Choisis(oui));
    EXPECT_FALSE(BarreMenus::Choisis(non));
    EXPECT_FALSE(BarreMenus::Choisis(rien));
    EXPECT_EQ(choisis, std::vector<std::string>{"Oui"});
}

TEST_F(Barre, AContextMenuIsValidatedByItsWindowsValidatorElseByTheBars)
{
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 100, 100});
    plat::ui::Fenetre autre(plat::ui::Rect{0, 0, 100, 100});
    Menu menu("Correcteur");
    ElementMenu& e = Ajoute(menu, "Corriger ce cas");
    barre.MetsValidateur([](ElementMenu&, Menu&) { return true; });
    // Accepts only the title «Autre», so it refuses this item while the bar's validator accepts
    // it. The state after opening therefore tells which of the two was asked.
    barre.MetsValidateurFenetre(&f, [](ElementMenu& x, Menu&) { return x.Titre() == "Autre"; });
    barre.OuvreContextuel(menu, &f);
    EXPECT_FALSE(e.EstActif());
    barre.OuvreContextuel(menu, &autre);
    EXPECT_TRUE(e.EstActif());
    // Taken out with the window's controller.
    barre.MetsValidateurFenetre(&f, {});
    barre.OuvreContextuel(menu, &f);
    EXPECT_TRUE(e.EstActif());
    // Without any validator every item is enabled.
    barre.MetsValidateur({});
    // Disables the item by hand first; otherwise it would already be enabled from the opening
    // before, and the last check would prove nothing.
    e.Valide([](const ElementMenu&) { return false; });
    barre.OuvreContextuel(menu, nullptr);
    EXPECT_TRUE(e.EstActif());
}

TEST_F(Barre, AnItemWithATargetOfItsOwnIsValidatedByItAndTheOthersByTheBar)
{
    ElementMenu& fenetre = Ajoute(*fichier, "Agrandir");
    ElementMenu& appli = Ajoute(*fichier, "Tout fermer");
    bool agrandir = false;
    // With a validation of its own, the item is no longer submitted to the bar's validator, whose
    // list of questions holds just the other item.
    fenetre.MetsValidationCible([&](const ElementMenu&) { return agrandir; });
    std::vector<std::string> demandes;
    barre.MetsValidateur([&](ElementMenu& e, Menu&) {
        demandes.push_back(e.Titre());
        return true;
    });
    barre.Ouvre(*fichier);
    EXPECT_FALSE(fenetre.EstActif());
    EXPECT_TRUE(appli.EstActif());
    EXPECT_EQ(demandes, std::vector<std::string>{"Tout fermer"});
    EXPECT_FALSE(BarreMenus::Choisis(fenetre));
    // The answer is read only at an opening, so the menu must be opened again before the item can
    // be picked.
    agrandir = true;
    barre.Ouvre(*fichier);
    EXPECT_TRUE(BarreMenus::Choisis(fenetre));
    EXPECT_EQ(choisis, std::vector<std::string>{"Agrandir"});
    // In a context menu too.
    agrandir = false;
    // The bar's validator is still in place and would answer true, so a disabled item shows that
    // its own target was asked.
    barre.OuvreContextuel(*fichier, nullptr);
    EXPECT_FALSE(fenetre.EstActif());
}

TEST_F(Barre, ReplacingTheMenusCountsAGeneration)
{
    // Compared with a starting value, so the test does not depend on where the count begins.
    // Emptying the bar counts as a replacement too.
    const unsigned g = barre.Generation();
    barre.MetsMenus({fichier});
    barre.MetsMenus({});
    EXPECT_EQ(barre.Generation(), g + 2);
    EXPECT_TRUE(barre.Menus().empty());
}

TEST(PanneauMiseEnPage, WithoutBackEndTheRequestIsCountedAndAnsweredUnchanged)
{
    plat::ui::Fenetre f(plat::ui::Rect{0, 0, 100, 100});
    plat::ui::InfoImpression info = plat::ui::InfoImpression::PapierDeTest();
    // The count belongs to the class and not to one panel, so other tests may already have raised
    // it; only the difference is checked.
    const int avant = plat::ui::PanneauMiseEnPage::NombreDemandes();
    int fins = 0;
    // Starts at true so that the false found afterwards must come from the callback, which has run
    // by the time Montre returns.
    bool accepte = true;
    plat::ui::PanneauMiseEnPage::Montre(info, &f, [&](bool oui) {
        ++fins;
        accepte = oui;
    });
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::NombreDemandes(), avant + 1);
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::DerniereFenetre(), &f);
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(accepte);
    EXPECT_EQ(info.papier.largeur, 595);
    EXPECT_EQ(info.margeHaut, 72);
    // An installed panel is given the information and the window.
    plat::ui::InfoImpression* vue = nullptr;
    // Installe hands back the panel that was there before. It must be restored at the end, because
    // this one refers to local variables that disappear with the test.
    auto ancien = plat::ui::PanneauMiseEnPage::Installe(
        [&](plat::ui::InfoImpression& i, const plat::ui::Fenetre*, plat::ui::PanneauMiseEnPage::Fin fin) {
            vue = &i;
            i.margeHaut = 36;
            fin(true);
        });
    plat::ui::PanneauMiseEnPage::Montre(info, &f, [&](bool oui) { accepte = oui; });
    // The panel works on the caller's own object, not on a copy, so the margin it changes from 72
    // to 36 is seen here directly.
    EXPECT_EQ(vue, &info);
    EXPECT_TRUE(accepte);
    EXPECT_EQ(info.margeHaut, 36);
    plat::ui::PanneauMiseEnPage::Installe(std::move(ancien));
}
