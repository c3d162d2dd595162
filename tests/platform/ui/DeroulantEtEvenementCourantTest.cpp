// Tests of the pop-up button (its items, the chosen one, the action on a
// choice only) and of the mouse event a window hands to the view it
// dispatches to (its count and modifiers, none outside a dispatch).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Vue.h"

namespace {

using namespace plat::ui;

TEST(BoutonDeroulant, ShowsTheChosenItemAndActsOnlyOnAChoice)
{
    BoutonDeroulant b(Rect{0, 0, 80, 20});
    std::vector<int> actions;
    b.MetsAction([&](Controle& c) { actions.push_back(static_cast<BoutonDeroulant&>(c).IndexChoisi()); });
    EXPECT_EQ(b.IndexChoisi(), -1);
    EXPECT_EQ(b.ElementChoisi(), nullptr);
    b.AjouteElement("un", 10);
    b.AjouteElement("deux", 20);
    b.AjouteElement("deux", 30);
    EXPECT_EQ(b.NombreElements(), 3);
    EXPECT_EQ(b.IndexDeTitre("deux"), 1);
    EXPECT_EQ(b.IndexDeTitre("trois"), -1);

    // Shown by the program: no action.
    EXPECT_TRUE(b.SelectionneIndex(1));
    EXPECT_EQ(b.Titre(), "deux");
    EXPECT_EQ(b.ElementChoisi()->tag, 20);
    EXPECT_EQ(b.ValeurArbre(), "1/3");
    EXPECT_TRUE(actions.empty());
    // Indexes that are no item change nothing.
    for (const int mauvais : {-1, 3, 99}) {
        EXPECT_FALSE(b.SelectionneIndex(mauvais)) << mauvais;
        b.ChoisisElement(mauvais);
        EXPECT_EQ(b.IndexChoisi(), 1) << mauvais;
    }
    EXPECT_TRUE(actions.empty());
    // Chosen by the person: shown, then the action.
    b.ChoisisElement(0);
    EXPECT_EQ(b.Titre(), "un");
    EXPECT_EQ(actions, std::vector<int>{0});
    // Disabled: no choice.
    b.MetsActif(false);
    b.ChoisisElement(2);
    EXPECT_EQ(b.IndexChoisi(), 0);
    EXPECT_EQ(actions, std::vector<int>{0});
}

// A view that records the window's current event at each press and release.
class VueTemoin : public Vue {
public:
    using Vue::Vue;
    bool SourisEnfoncee(Point) override
    {
        Note();
        return true;
    }
    bool SourisRelachee(Point) override
    {
        Note();
        return true;
    }
    std::vector<Fenetre::EvenementClic> vus;

private:
    void Note()
    {
        const Fenetre::EvenementClic* e = FenetreDeVue()->EvenementCourant();
        ASSERT_NE(e, nullptr);
        vus.push_back(*e);
    }
};

TEST(EvenementCourant, TheDispatchedEventWithItsCountAndModifiers)
{
    Fenetre f(Rect{0, 0, 100, 50});
    auto& v = f.VueContenu().AjouteNouvelle<VueTemoin>(Rect{10, 10, 40, 20});
    EXPECT_EQ(f.EvenementCourant(), nullptr);
    f.SourisEnfoncee(Point{20, 15}, 2, kModMajuscule | kModCommande);
    EXPECT_EQ(f.EvenementCourant(), nullptr);
    f.SourisRelachee(Point{20, 15}, 2, kModOption);
    // The plain entry points: one click, no modifier.
    f.Clique(Point{21, 16});
    ASSERT_EQ(v.vus.size(), 4u);
    EXPECT_TRUE(v.vus[0].enfoncee);
    EXPECT_EQ(v.vus[0].nbClics, 2);
    EXPECT_TRUE(v.vus[0].AvecMajuscule());
    EXPECT_TRUE(v.vus[0].AvecCommande());
    EXPECT_EQ(v.vus[0].point.x, 20);
    EXPECT_FALSE(v.vus[1].enfoncee);
    EXPECT_EQ(v.vus[1].nbClics, 2);
    EXPECT_TRUE(v.vus[1].AvecOption());
    EXPECT_FALSE(v.vus[1].AvecMajuscule());
    EXPECT_TRUE(v.vus[2].enfoncee);
    EXPECT_FALSE(v.vus[3].enfoncee);
    EXPECT_EQ(v.vus[3].nbClics, 1);
    EXPECT_EQ(v.vus[3].modificateurs, 0u);
    EXPECT_EQ(f.EvenementCourant(), nullptr);
    // Outside every view: nothing dispatched, nothing current.
    EXPECT_FALSE(f.SourisEnfoncee(Point{90, 45}, 1, kModMajuscule));
    EXPECT_EQ(f.EvenementCourant(), nullptr);
}

}  // namespace
