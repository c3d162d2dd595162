// The toolbar and its items: joining and leaving, validation, copies.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/BarreOutils.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Menu.h"

namespace {

using namespace plat::ui;

// Counts arrivals and departures after letting the base class do its work, and keeps each size
// announced by the bar.
class ElementSuivi : public ElementBarreOutils {
public:
    using ElementBarreOutils::ElementBarreOutils;
    void RejointBarre(BarreOutils& b) override
    {
        ElementBarreOutils::RejointBarre(b);
        ++arrivees;
    }
    void QuitteBarre() override
    {
        ElementBarreOutils::QuitteBarre();
        ++departs;
    }
    void BarreChangeDeTaille(TailleBarre t) override { tailles.push_back(t); }
    int arrivees = 0, departs = 0;
    std::vector<TailleBarre> tailles;
};

TEST(BarreOutils, LElementConnaitSaBarre)
{
    BarreOutils barre("principale");
    // The bar takes the item over and returns it as its base type; the cast is valid because an
    // ElementSuivi was passed in.
    auto& a = static_cast<ElementSuivi&>(barre.InsereElement(std::make_unique<ElementSuivi>("A")));
    // Position 0 puts B in front and moves A to index 1, the index removed below.
    auto& b = static_cast<ElementSuivi&>(barre.InsereElement(std::make_unique<ElementSuivi>("B"), 0));
    EXPECT_EQ(a.Barre(), &barre);
    EXPECT_EQ(b.Barre(), &barre);
    EXPECT_EQ(barre.Elements()[0]->Identifiant(), "B");
    EXPECT_EQ(barre.ElementDIdentifiant("A"), &a);
    EXPECT_EQ(barre.ElementDIdentifiant("C"), nullptr);
    // Ownership comes back to the caller, so the item outlives its removal and can be examined,
    // its link to the bar already cleared.
    auto sorti = barre.RetireElement(1);
    ASSERT_TRUE(sorti);
    EXPECT_EQ(sorti->Barre(), nullptr);
    EXPECT_EQ(static_cast<ElementSuivi&>(*sorti).departs, 1);
    EXPECT_EQ(static_cast<ElementSuivi&>(*sorti).arrivees, 1);
    // An index past the end gives a null pointer and removes nothing.
    EXPECT_EQ(barre.RetireElement(5), nullptr);
}

TEST(BarreOutils, ValidationDUnElementSansVue)
{
    BarreOutils barre("principale");
    auto& cible = barre.InsereElement(std::make_unique<ElementBarreOutils>("Cible"));
    auto& delegue = barre.InsereElement(std::make_unique<ElementBarreOutils>("Delegue"));
    auto& vue = barre.InsereElement(std::make_unique<ElementBarreOutils>("Vue"));
    auto bouton = std::make_shared<Controle>();
    vue.MetsVue(bouton);
    // The target refuses Cible while the delegate accepts it and refuses the others, so each state
    // below shows whose answer was used. The item with a view stays enabled although the delegate
    // would refuse it.
    cible.MetsValidationCible([](const ElementBarreOutils&) { return false; });
    barre.MetsValidationDelegue([](const ElementBarreOutils& e) { return e.Identifiant() == "Cible"; });
    barre.ValideElements();
    EXPECT_FALSE(cible.EstActif());    // its target's answer first
    EXPECT_FALSE(delegue.EstActif());  // else the delegate's
    EXPECT_TRUE(vue.EstActif());       // an item with a view is left as it is
    vue.MetsActif(false);
    EXPECT_FALSE(bouton->EstActif());  // the view's control follows
    barre.MetsValidationDelegue({});
    // With neither a target nor a delegate to ask, validation enables the item again.
    barre.ValideElements();
    EXPECT_TRUE(delegue.EstActif());
}

TEST(BarreOutils, ActionEtCopie)
{
    ElementBarreOutils e("Corr");
    int n = 0;
    e.MetsAction([&n](ElementBarreOutils&) { ++n; });
    e.MetsLibelle("Correcteur");
    EXPECT_TRUE(e.Choisis());
    e.MetsActif(false);
    // A disabled item refuses the pick and its action does not run, so the count stays at 1.
    EXPECT_FALSE(e.Choisis());
    EXPECT_EQ(n, 1);
    // The copy takes the identifier, the label and the disabled state, but belongs to no bar until
    // it is inserted in one.
    auto copie = e.Copie();
    EXPECT_EQ(copie->Identifiant(), "Corr");
    EXPECT_EQ(copie->Libelle(), "Correcteur");
    EXPECT_EQ(copie->Barre(), nullptr);
    EXPECT_FALSE(copie->EstActif());
}

TEST(BarreOutils, LesElementsApprennentLeChangementDeTaille)
{
    BarreOutils barre("b");
    auto& e = static_cast<ElementSuivi&>(barre.InsereElement(std::make_unique<ElementSuivi>("e")));
    barre.MetsTaille(TailleBarre::Petite);
    // Asking for the size already in force announces nothing: three calls, two sizes received. The
    // first is received, so a new bar does not start out small.
    barre.MetsTaille(TailleBarre::Petite);
    barre.MetsTaille(TailleBarre::Normale);
    EXPECT_EQ(e.tailles, (std::vector<TailleBarre>{TailleBarre::Petite, TailleBarre::Normale}));
}

TEST(Menu, RetireUnElementEtGardeLAction)
{
    Menu m("Outils");
    int choisis = 0;
    m.AjouteElement("Un", 1);
    m.AjouteElement("Deux", 2).MetsAction([&](ElementMenu&) { ++choisis; });
    EXPECT_EQ(m.RetireElement(5), nullptr);
    // Deux moves from index 1 to 0 once Un is removed, and must keep its action after the move.
    auto retire = m.RetireElement(0);
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(retire->Tag(), 1);
    ASSERT_EQ(m.Elements().size(), 1u);
    ASSERT_TRUE(m.Elements()[0]->DonneAction());
    // Runs the stored function directly, handing it the item it would receive when picked.
    m.Elements()[0]->DonneAction()(*m.Elements()[0]);
    EXPECT_EQ(choisis, 1);
}

}  // namespace
