// Tests of the tab view: its tabs and their views, the chosen one shown
// and the others hidden, a choice refused for no such tab, a tab removed,
// the row of tabs and its clicks, the tree dump's line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueOnglets.h"

namespace {

using namespace plat::ui;

// Three tabs in a 300 by 200 view, with what the tests need to look behind it: the three views and
// the indexes the observer was told, in order.
struct Pile {
    Pile() : vue(Rect{0, 0, 300, 200})
    {
        // Set before the tabs are added, so that the choice made by adding the first one is
        // recorded too: a test starts with choix at {0}.
        vue.MetsObservateur([this](VueOnglets&, int i) { choix.push_back(i); });
        for (const char* id : {"definitions", "synonymes", "conjugaison"})
            vues.push_back(&vue.AjouteOnglet(id, std::string("« ") + id + " »", std::make_unique<Vue>()));
    }
    VueOnglets vue;
    // Borrowed: the tab view owns the views. Once RetireOnglet's result is dropped, the pointer at
    // that place dangles.
    std::vector<Vue*> vues;
    std::vector<int> choix;
};

TEST(VueOnglets, ShowsTheChosenTabsViewAndHidesTheOthers)
{
    Pile p;
    EXPECT_EQ(p.vue.NombreOnglets(), 3);
    EXPECT_EQ(p.vue.IndexChoisi(), 0) << "the first tab added is chosen";
    EXPECT_EQ(p.choix, (std::vector<int>{0}));
    EXPECT_FALSE(p.vues[0]->EstCachee());
    EXPECT_TRUE(p.vues[1]->EstCachee());
    EXPECT_EQ(p.vues[1]->Cadre(), (Rect{0, 0, 300, 200})) << "no tabs shown: the whole bounds";
    EXPECT_TRUE(p.vue.ChoisisOnglet("conjugaison"));
    EXPECT_EQ(p.vue.IndexChoisi(), 2);
    EXPECT_TRUE(p.vues[0]->EstCachee());
    EXPECT_FALSE(p.vues[2]->EstCachee());
    EXPECT_EQ(p.vue.IndexDeVue(*p.vues[1]), 1);
    // The chosen one again: no change to tell.
    EXPECT_TRUE(p.vue.ChoisisOnglet(2));
    // Choosing the tab already chosen succeeds but is not told again, hence one 2 only.
    EXPECT_EQ(p.choix, (std::vector<int>{0, 2}));
}

TEST(VueOnglets, RefusesATabThatIsNotThere)
{
    Pile p;
    // Just past the last tab, below the first, and far out: each leaves the choice on tab 0 and
    // tells the observer nothing.
    for (int index : {3, -1, 100}) {
        EXPECT_FALSE(p.vue.ChoisisOnglet(index)) << index;
        EXPECT_EQ(p.vue.IndexChoisi(), 0);
    }
    EXPECT_FALSE(p.vue.ChoisisOnglet("anagrammes"));
    EXPECT_EQ(p.vue.VueOnglet(3), nullptr);
    EXPECT_EQ(p.vue.LibelleOnglet(-1), "");
    EXPECT_EQ(p.vue.RetireOnglet(3), nullptr);
    EXPECT_EQ(p.choix, (std::vector<int>{0}));
    VueOnglets vide;
    EXPECT_EQ(vide.IndexChoisi(), -1);
    // The chosen index, then the number of tabs: -1 stands for no choice.
    EXPECT_EQ(vide.ValeurArbre(), "-1/0");
}

TEST(VueOnglets, RemovingTheChosenTabShowsTheOneBeforeOrAfter)
{
    Pile p;
    p.vue.ChoisisOnglet(2);
    std::unique_ptr<Vue> rendue = p.vue.RetireOnglet(2);
    // Ownership comes back to the caller: the very view that was added, now without a parent.
    ASSERT_EQ(rendue.get(), p.vues[2]);
    EXPECT_EQ(rendue->SuperVue(), nullptr);
    EXPECT_EQ(p.vue.IndexChoisi(), 1);
    EXPECT_FALSE(p.vues[1]->EstCachee());
    // Removing one before the chosen tab keeps the same tab chosen.
    p.vue.RetireOnglet(0);
    // The index drops from 1 to 0 because a tab before it went; the tab is still "synonymes", so
    // the observer is not told.
    EXPECT_EQ(p.vue.IndexChoisi(), 0);
    EXPECT_EQ(p.vue.IdentifiantOnglet(0), "synonymes");
    p.vue.RetireOnglet(0);
    EXPECT_EQ(p.vue.IndexChoisi(), -1);
    // 0 from the first tab added, 2 chosen, 1 from removing tab 2. Emptying the view adds no
    // entry, though the index becomes -1.
    EXPECT_EQ(p.choix, (std::vector<int>{0, 2, 1}));
}

TEST(VueOnglets, TheRowOfTabsTakesItsHeightAndItsClicks)
{
    Pile p;
    p.vue.MetsOngletsVisibles(true);
    // The row takes 24 of the 200 points of height, which leaves 176. Three tabs share the 300
    // points of width, 100 each, so x = 150 falls on the second.
    EXPECT_EQ(p.vue.RectContenu(), (Rect{0, 24, 300, 176}));
    EXPECT_EQ(p.vues[1]->Cadre(), (Rect{0, 24, 300, 176}));
    EXPECT_EQ(p.vue.RectOnglet(1), (Rect{100, 0, 100, 24}));
    EXPECT_TRUE(p.vue.SourisEnfoncee({150, 10}));
    EXPECT_EQ(p.vue.IndexChoisi(), 1);
    EXPECT_FALSE(p.vue.SourisEnfoncee({150, 100})) << "the content is not a tab";
    p.vue.MetsOngletsVisibles(false);
    EXPECT_EQ(p.vue.RectOnglet(1), Rect{});
    EXPECT_FALSE(p.vue.SourisEnfoncee({150, 10}));
}

TEST(VueOnglets, ItsTreeDumpLineHoldsTheChosenTab)
{
    Fenetre f(Rect{0, 0, 300, 200});
    auto& o = f.VueContenu().AjouteNouvelle<VueOnglets>(Rect{0, 0, 300, 200});
    o.MetsIdentifiant("pile");
    o.AjouteOnglet("a", "Définitions", std::make_unique<Vue>());
    o.AjouteOnglet("b", "Synonymes", std::make_unique<Vue>());
    o.ChoisisOnglet(1);
    const std::string dump = DumpArbre(f);
    // The title is the chosen tab's label and the value its index over the count: 1 of 2.
    EXPECT_NE(dump.find("onglets id=\"pile\" titre=\"Synonymes\" valeur=\"1/2\" actif 0,0,300,200"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("vue(cachee)"), std::string::npos) << dump;
}

}  // namespace
