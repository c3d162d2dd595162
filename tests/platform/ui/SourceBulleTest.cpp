// The tool tip at a point of a window: asked of the views under the point,
// the deepest first, each at the point in its own bounds.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Fenetre.h"
#include "platform/ui/SourceBulle.h"
#include "platform/ui/Vue.h"

namespace {

using namespace plat::ui;

// Its tool tip over its left half only, telling the point it was given.
class VueABulle final : public Vue, public SourceBulle {
public:
    VueABulle(Rect cadre, std::string nom) : Vue(cadre), nom_(std::move(nom)) {}
    std::string BulleEnPoint(Point p) const override
    {
        if (p.x >= Limites().largeur / 2) return {};
        return nom_ + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }

private:
    std::string nom_;
};

TEST(SourceBulle, TheDeepestViewWithATipAnswersElseTheViewsAroundIt)
{
    Fenetre f(Rect{0, 0, 300, 200});
    auto& panneau = f.VueContenu().AjouteNouvelle<VueABulle>(Rect{100, 50, 200, 100}, "panneau");
    auto& tarte = panneau.AjouteNouvelle<VueABulle>(Rect{10, 20, 80, 60}, "tarte");
    tarte.MetsLimites(Rect{5, 5, 80, 60});
    panneau.AjouteNouvelle<Vue>(Rect{120, 20, 60, 60});
    const struct {
        Point p;
        const char* attendue;
    } cas[] = {
        {{120, 80}, "tarte 15,15"},    // the pie's left half, in its bounds
        {{170, 80}, "panneau 70,30"},  // its right half: the panel's tip
        {{230, 80}, ""},               // a plain view over the panel's right half
        {{105, 55}, "panneau 5,5"},    // the panel outside the pie
        {{50, 50}, ""},                // the content, which has none
        {{500, 500}, ""},              // outside the window
    };
    for (const auto& c : cas) EXPECT_EQ(BulleDeFenetre(f, c.p), c.attendue) << c.p.x << "," << c.p.y;
    // A hidden view is not under the point.
    tarte.MetsCachee(true);
    EXPECT_EQ(BulleDeFenetre(f, Point{120, 80}), "panneau 20,30");
}

}  // namespace
