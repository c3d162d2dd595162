// The window's own stack of article tabs: a work's tab is added once,
// selected with the current text factor and given the work; the note gives
// its room back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "platform/ui/VueOnglets.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/fenetre/PileEssai.h"

namespace {

using namespace ouvrages_essai;

class TabEssai : public TabOuvrages {
public:
    TabEssai() : TabOuvrages("defs", "Définitions", std::make_unique<plat::ui::Vue>()) {}
    void prendsOuvrage(CtrlDictionnaires* ctrl) override
    {
        ouvrages.push_back(ctrl != nullptr ? static_cast<int>(ctrl->DonneTypeDictionnaire()) : -1);
    }
    std::vector<int> ouvrages;
};

TEST(PileArticles, TheActiveWorksTabIsAddedSelectedAndGivenTheWork)
{
    fenetre_essai::ReglagesEssai reglages;
    AppliEnregistreuse appli;
    FenBibliotheque fen;
    FenDictionnairesCocoa& cocoa = *fen.DonneFenCocoa();
    PileOngletsArticles* pile = cocoa.pileArticles();
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(cocoa.pileOuvragesCocoa(), pile);
    auto tab = std::make_unique<TabEssai>();
    TabEssai* defs = tab.get();
    pile->pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    // The works join the stack again (as at loading).
    cocoa.listeOuvragesDelegue().prendsCtrlOuvrages(&fen.DonneCtrlBibliotheque()->DonneOuvrages());
    OngletOuvrage* onglet = pile->afficheurPourTypeDico(TexoDefs::kDefinitions);
    ASSERT_NE(onglet, nullptr);
    EXPECT_EQ(pile->afficheurPourTypeDico(TexoDefs::kLocutions), onglet);
    EXPECT_TRUE(pile->contientOnglet(onglet));
    // The definitions' tab, the synonyms', the word lists', the
    // encyclopedia's and the conjugation's (the window's own): the
    // definitions tab replaced left the stack with its view.
    EXPECT_EQ(pile->pile().view()->NombreOnglets(), 5);
    EXPECT_NE(pile->afficheurPourTypeDico(TexoDefs::kJokers), nullptr);
    OngletOuvrage* synonymes = pile->afficheurPourTypeDico(TexoDefs::kSynonymes);
    ASSERT_NE(synonymes, nullptr);
    EXPECT_EQ(pile->afficheurPourTypeDico(TexoDefs::kAntonymes), synonymes);
    ASSERT_NE(pile->pile().tabWikipedia(), nullptr);
    EXPECT_GE(pile->pile().view()->IndexDeVue(*pile->pile().tabWikipedia()->view()), 0);
    OngletOuvrage* conjugaison = pile->afficheurPourTypeDico(TexoDefs::kConjugaison);
    ASSERT_NE(conjugaison, nullptr);
    EXPECT_TRUE(pile->contientOnglet(conjugaison));
    cocoa.zoomAugmenter();
    fen.Consulte(U("zibroulettes"), nullptr, TexoDefs::kDefinitions, false);
    EXPECT_EQ(pile->ongletChoisi(), onglet);
    EXPECT_EQ(pile->pile().selectedTabViewItem(), defs);
    ASSERT_FALSE(defs->ouvrages.empty());
    EXPECT_TRUE(defs->ouvrages.back() == TexoDefs::kDefinitions || defs->ouvrages.back() == TexoDefs::kMotInconnu);
    EXPECT_NEAR(pile->facteurTexte(), cocoa.facteurTexte(), 1e-9);
    EXPECT_GT(pile->facteurTexte(), 1.0);
    // A type without tab has none.
    EXPECT_EQ(pile->afficheurPourTypeDico(TexoDefs::kDefinitionsSecondaires), nullptr);
}

}  // namespace
