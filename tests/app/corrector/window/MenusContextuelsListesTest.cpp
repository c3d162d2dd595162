// The detection lists' context menus: a row's is the window's menu of
// kind 1, the empty area's the one of kind 3, the list becoming the first
// responder; a menu popped up over the window is validated by the window's
// controller as it opens; the page-layout command asks the platform's
// panel over the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TableViewCorr.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"

namespace {

using fenetre_essai::FenetreCorrecteur;
using plat::ui::Menu;
using C = CtrlCorrecteur;

class MenusListes : public FenetreCorrecteur {
protected:
    void Actifs(std::uint32_t a)
    {
        ctrl.mesCommandesActives = a;
        cocoa->setActifs(a);
    }
    static std::vector<std::string> Titres(const Menu& m)
    {
        std::vector<std::string> v;
        for (const auto& e : m.Elements()) v.push_back(e->Titre());
        return v;
    }
    PrefsInstallees reglages;
};

}  // namespace

TEST_F(MenusListes, ARowGivesTheWindowsMenuOfKindOneAndTheEmptyAreaKindThree)
{
    CorrectionDetectionsView* liste = cocoa->correctionDetectionsView();
    ASSERT_NE(liste, nullptr);
    TableViewCorr* table = liste->tableDetections();
    ASSERT_NE(table, nullptr);
    Actifs(C::kCmdCorriger | C::kCmdCasSeul | C::kCmdOteChoixCas);
    // A row: the row menu, its «Rechercher…» only there.
    std::optional<Menu*> rangee = liste->tableViewMenuForTableColumn(*table, nullptr, 0);
    ASSERT_TRUE(rangee.has_value());
    ASSERT_EQ(*rangee, &FenCorrecteurCocoa::menuContextuelPartage());
    const std::vector<std::string> titres = Titres(**rangee);
    ASSERT_FALSE(titres.empty());
    EXPECT_EQ(titres.front(), "Corriger ce cas");
    EXPECT_NE(std::find(titres.begin(), titres.end(), "Rechercher…"), titres.end());
    plat::ui::Fenetre* f = cocoa->window();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PremierRepondeur(), table) << "the list takes the keys";
    // The empty area (the list has no row): only «Afficher toutes les
    // détections», and nothing once that command is not active.
    ASSERT_EQ(table->NombreLignes(), 0);
    Menu* vide = table->MenuContextuelEnPoint(plat::ui::Point{10, 10});
    ASSERT_EQ(vide, &FenCorrecteurCocoa::menuContextuelPartage());
    EXPECT_EQ(Titres(*vide), std::vector<std::string>{"Afficher toutes les détections"});
    Actifs(C::kCmdCorriger | C::kCmdCasSeul);
    EXPECT_TRUE(Titres(*table->MenuContextuelEnPoint(plat::ui::Point{10, 10})).empty());
    EXPECT_EQ(liste->Compte("menuContextuel1"), 1);
    EXPECT_EQ(liste->Compte("menuContextuel3"), 2);
}

TEST_F(MenusListes, AContextMenuOverTheWindowIsValidatedByItsControllerWhenItOpens)
{
    Actifs(C::kCmdCorriger | C::kCmdCasSeul | C::kCmdIgnorer);
    Menu* m = cocoa->donneMenuContextuel(0);
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->Elements().size(), 2u);
    plat::ui::ElementMenu& corriger = *m->Elements()[0];
    ASSERT_EQ(corriger.Titre(), "Corriger ce cas");
    // Correct no longer active by the time the menu opens: disabled.
    ctrl.mesCommandesActives = C::kCmdIgnorer | C::kCmdCasSeul;
    plat::ui::BarreMenus::Principale().OuvreContextuel(*m, cocoa->window());
    EXPECT_FALSE(corriger.EstActif());
    EXPECT_FALSE(plat::ui::BarreMenus::Choisis(corriger));
    ctrl.mesCommandesActives = C::kCmdCorriger | C::kCmdCasSeul;
    plat::ui::BarreMenus::Principale().OuvreContextuel(*m, cocoa->window());
    EXPECT_TRUE(corriger.EstActif());
}

TEST_F(MenusListes, ThePageLayoutCommandAsksThePanelOverTheWindowWhilePrintingIsPossible)
{
    const int avant = plat::ui::PanneauMiseEnPage::NombreDemandes();
    fen->MetsImpressionActive(false);
    cocoa->runPageLayout();
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::NombreDemandes(), avant);
    fen->MetsImpressionActive(true);
    cocoa->runPageLayout();
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::NombreDemandes(), avant + 1);
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::DerniereFenetre(), cocoa->window());
    EXPECT_EQ(cocoa->nbMisesEnPage(), 1);
}
