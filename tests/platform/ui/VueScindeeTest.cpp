// Tests of the split view: its panes laid out between dividers, a divider
// moved within its neighbours, a pane collapsed and expanded (at once and
// animated for the delegate's time), the divider a press drags and the
// cursor rectangles as the delegate gives them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueScindee.h"

namespace {

using namespace plat::ui;

// Three panes side by side in 302 points: two dividers of 1 point.
struct Trois {
    Trois() : vue(Rect{0, 0, 302, 100})
    {
        for (double l : {100.0, 100.0, 100.0})
            panneaux.push_back(&vue.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, l, 10})));
    }
    VueScindee vue;
    std::vector<Vue*> panneaux;
};

TEST(VueScindee, LaysItsPanesOutBetweenDividers)
{
    Trois t;
    EXPECT_EQ(t.vue.NombreSeparateurs(), 2);
    EXPECT_EQ(t.panneaux[0]->Cadre(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(t.panneaux[1]->Cadre(), (Rect{101, 0, 100, 100}));
    EXPECT_EQ(t.panneaux[2]->Cadre(), (Rect{202, 0, 100, 100}));
    EXPECT_EQ(t.vue.RectSeparateur(1), (Rect{201, 0, 1, 100}));
    EXPECT_EQ(t.vue.ValeurArbre(), "100;201");
    // No such divider.
    EXPECT_EQ(t.vue.PositionSeparateur(2), -1);
    EXPECT_EQ(t.vue.RectSeparateur(-1), Rect{});

    // One above the other: the same along the height.
    VueScindee h(Rect{0, 0, 50, 61}, false);
    Vue& haut = h.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 50, 20}));
    Vue& bas = h.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 50, 40}));
    EXPECT_EQ(haut.Cadre(), (Rect{0, 0, 50, 20}));
    EXPECT_EQ(bas.Cadre(), (Rect{0, 21, 50, 40}));
}

TEST(VueScindee, ADividerMovesWithinItsTwoNeighbours)
{
    Trois t;
    EXPECT_TRUE(t.vue.MetsPositionSeparateur(0, 150));
    EXPECT_EQ(t.panneaux[0]->Cadre().largeur, 150);
    EXPECT_EQ(t.panneaux[1]->Cadre(), (Rect{151, 0, 50, 100}));
    EXPECT_EQ(t.panneaux[2]->Cadre().x, 202) << "the third pane stays";
    // Past the next pane's end: the divider stops there.
    EXPECT_TRUE(t.vue.MetsPositionSeparateur(0, 500));
    EXPECT_EQ(t.panneaux[0]->Cadre().largeur, 200);
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 0);
    // No such divider: nothing moves.
    const std::string avant = t.vue.ValeurArbre();
    EXPECT_FALSE(t.vue.MetsPositionSeparateur(2, 10));
    EXPECT_FALSE(t.vue.MetsPositionSeparateur(-1, 10));
    EXPECT_EQ(t.vue.ValeurArbre(), avant);
}

TEST(VueScindee, ACollapsedPaneHasNoSizeAndExpandsAgainToItsSize)
{
    Trois t;
    t.vue.MetsPositionSeparateur(1, 161);  // the second pane 60 wide
    ASSERT_EQ(t.panneaux[1]->Cadre().largeur, 60);
    EXPECT_TRUE(t.vue.Replie(1));
    EXPECT_TRUE(t.vue.EstReplie(1));
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 0);
    EXPECT_TRUE(t.panneaux[1]->EstCachee());
    EXPECT_EQ(t.panneaux[2]->Cadre().largeur, 140 + 60) << "its room goes to the next pane";
    EXPECT_EQ(t.vue.ValeurArbre(), "100;101 replie:1");
    // Collapsed once only; the window's fit keeps it at nothing.
    EXPECT_FALSE(t.vue.Replie(1));
    t.vue.Ajuste();
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 0);

    EXPECT_TRUE(t.vue.Deplie(1));
    EXPECT_FALSE(t.vue.EstReplie(1));
    EXPECT_FALSE(t.panneaux[1]->EstCachee());
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 60);
    EXPECT_EQ(t.panneaux[2]->Cadre().largeur, 140);
    // Expanded to a size: no more than the neighbour holds.
    EXPECT_TRUE(t.vue.Deplie(1, 1000));
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 200);
    EXPECT_EQ(t.panneaux[2]->Cadre().largeur, 0);
}

TEST(VueScindee, RefusesToCollapseNoPaneOrTheLastOpenOne)
{
    Trois t;
    EXPECT_FALSE(t.vue.Replie(3));
    EXPECT_FALSE(t.vue.Replie(-1));
    EXPECT_FALSE(t.vue.Deplie(3));
    EXPECT_TRUE(t.vue.Replie(2));
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 200) << "the last pane's room goes to the one before";
    EXPECT_TRUE(t.vue.Replie(0));
    EXPECT_FALSE(t.vue.Replie(1)) << "one pane stays open";
    EXPECT_EQ(t.panneaux[1]->Cadre().largeur, 300);
}

// The delegate of a window's split view: a drag handle of its own in the
// first pane drags divider 0, the divider's cursor rectangle is widened by
// a point to the left, and its times are its own.
class Delegue final : public DelegueVueScindee {
public:
    int SeparateurAuPoint(const VueScindee&, Point p, const Vue&, int propose) override
    {
        return poignee.Contient(p) ? 0 : propose;
    }
    void RectsCurseur(const VueScindee&, int s, std::vector<Rect>& rects) override
    {
        rects[0].x -= 1;
        rects[0].largeur += 1;
        if (s == 0) rects.push_back(poignee);
    }
    double DureeAnimation(const VueScindee&, const Vue&, double dimension) override
    {
        return std::clamp(dimension * 0.002, 0.3, 0.6);
    }
    Rect poignee{80, 90, 15, 10};
};

TEST(VueScindee, TheDelegateSaysWhichDividerAPressDragsAndWhereTheCursorChanges)
{
    Trois t;
    // Without a delegate: only a divider's own rectangle.
    EXPECT_EQ(t.vue.SeparateurAuPoint({100.5, 50}), 0);
    EXPECT_EQ(t.vue.SeparateurAuPoint({85, 95}), VueScindee::kAucunSeparateur);
    EXPECT_EQ(t.vue.SeparateurAuPoint({400, 50}), VueScindee::kAucunSeparateur);
    EXPECT_EQ(t.vue.Curseur({100.5, 50}), VueScindee::kCurseurGaucheDroite);
    EXPECT_EQ(t.vue.Curseur({99.5, 50}), "");
    Delegue d;
    t.vue.MetsDelegue(&d);
    EXPECT_EQ(t.vue.SeparateurAuPoint({85, 95}), 0);
    EXPECT_EQ(t.vue.SeparateurAuPoint({50, 50}), VueScindee::kAucunSeparateur);
    EXPECT_EQ(t.vue.RectsCurseur(0), (std::vector<Rect>{{99, 0, 2, 100}, {80, 90, 15, 10}}));
    EXPECT_EQ(t.vue.RectsCurseur(1), (std::vector<Rect>{{200, 0, 2, 100}}));
    EXPECT_TRUE(t.vue.RectsCurseur(2).empty());
    EXPECT_EQ(t.vue.Curseur({99.5, 50}), VueScindee::kCurseurGaucheDroite);
    EXPECT_EQ(t.vue.Curseur({85, 95}), VueScindee::kCurseurGaucheDroite);
    // A press on the handle and its release drag divider 0 there.
    EXPECT_TRUE(t.vue.SourisEnfoncee({85, 95}));
    EXPECT_TRUE(t.vue.SourisRelachee({120, 95}));
    EXPECT_EQ(t.vue.PositionSeparateur(0), 120);
    EXPECT_FALSE(t.vue.SourisEnfoncee({50, 50}));
    EXPECT_FALSE(t.vue.SourisRelachee({60, 50}));
    EXPECT_EQ(t.vue.PositionSeparateur(0), 120);
}

TEST(VueScindee, AnimatesForTheDelegatesTimeAndEndsWhereItWouldAtOnce)
{
    Trois t;
    // No delegate: one second for 750 points.
    EXPECT_TRUE(t.vue.Replie(0, true));
    EXPECT_DOUBLE_EQ(t.vue.DerniereDureeAnimation(), 100.0 / 750);
    EXPECT_EQ(t.panneaux[0]->Cadre().largeur, 0);
    EXPECT_TRUE(t.panneaux[0]->EstCachee());
    Delegue d;
    t.vue.MetsDelegue(&d);
    EXPECT_TRUE(t.vue.Deplie(0, 20, true));
    EXPECT_DOUBLE_EQ(t.vue.DerniereDureeAnimation(), 0.3) << "at least 0.3 s";
    EXPECT_EQ(t.panneaux[0]->Cadre().largeur, 20);
    EXPECT_EQ(t.panneaux[1]->Cadre(), (Rect{21, 0, 180, 100}));
    EXPECT_FALSE(t.panneaux[0]->EstCachee());
}

TEST(VueScindee, ItsTreeDumpLineHoldsItsDividersAndCollapsedPanes)
{
    Fenetre f(Rect{0, 0, 302, 100});
    auto& v = f.VueContenu().AjouteNouvelle<VueScindee>(Rect{0, 0, 302, 100});
    v.MetsIdentifiant("scinde");
    v.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 100, 100}));
    v.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 200, 100}));
    v.Replie(0);
    const std::string dump = DumpArbre(f);
    EXPECT_NE(dump.find("vuescindee id=\"scinde\" titre=\"\" valeur=\"0 replie:0\" actif 0,0,302,100"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("vue(cachee) id=\"\" titre=\"\" valeur=\"\" actif 0,0,0,100"), std::string::npos) << dump;
}

TEST(VueScindee, PaintsItsGroundUnderTheDividersOnlyWhenGivenOne)
{
    VueScindee v(Rect{0, 0, 50, 61}, false);
    v.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 50, 20}));
    v.AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 50, 40}));
    ContexteDessin sans;
    v.Dessine(sans, v.Limites());
    ASSERT_EQ(sans.Liste().size(), 1u) << "the divider alone";

    const Couleur gris{0.94, 0.94, 0.94, 1};
    v.MetsCouleurFond(gris);
    ContexteDessin avec;
    v.Dessine(avec, v.Limites());
    ASSERT_EQ(avec.Liste().size(), 2u);
    EXPECT_EQ(avec.Liste()[0].genre, ElementAffichage::Remplis);
    EXPECT_EQ(avec.Liste()[0].couleur, gris) << "the ground first, the divider over it";
    EXPECT_EQ(avec.Liste()[0].chemin.Segments().size(), Chemin::Rectangle(v.Limites()).Segments().size());
    EXPECT_EQ(avec.Liste()[1].couleur, (Couleur{0.75, 0.75, 0.75, 1}));

    v.MetsCouleurFond(std::nullopt);
    ContexteDessin retire;
    v.Dessine(retire, v.Limites());
    EXPECT_EQ(retire.Liste().size(), 1u);
}

TEST(VueScindee, TellsWhenItsPanesWereLaidOutAgain)
{
    Trois t;
    std::vector<double> largeurs;
    t.vue.MetsQuandPlace([&] { largeurs.push_back(t.panneaux[0]->Cadre().largeur); });
    EXPECT_TRUE(t.vue.MetsPositionSeparateur(0, 150));
    EXPECT_TRUE(t.vue.Replie(0));
    EXPECT_TRUE(t.vue.Deplie(0));
    // A refused move lays nothing out.
    EXPECT_FALSE(t.vue.MetsPositionSeparateur(5, 10));
    EXPECT_EQ(largeurs, (std::vector<double>{150, 0, 150})) << "told after the frames changed";
}

}  // namespace
