// The plate view's bracket geometry: legs of 5 points square to a
// vertical, horizontal or oblique back on their side, the corners rounded
// half away from zero then moved half a point right and up, and the
// attachment point: the back's middle, or a two-stroke bracket's bar's.
#include <gtest/gtest.h>

#include "dictionaries/visual/window/CtrlAffichagePanorel.h"

namespace {

using plat::ui::Point;

struct Cas {
    const char* nom;
    Point entree[4];
    std::uint8_t sorte;
    Point sortie[4];
    Point milieu;
};

TEST(CtrlAffichagePanorel, TheLegsTheCornersAndTheAttachmentPoint)
{
    const Cas cas[] = {
        {"vertical back, legs to the left",
         {{10, 10}, {20, 10}, {20, 40}, {10, 40}},
         1,
         {{15.5, 9.5}, {20.5, 9.5}, {20.5, 39.5}, {15.5, 39.5}},
         {20, 25}},
        {"vertical back, legs to the right",
         {{30, 12}, {20, 10}, {20, 40}, {33, 41}},
         1,
         {{25.5, 9.5}, {20.5, 9.5}, {20.5, 39.5}, {25.5, 39.5}},
         {20, 25}},
        {"horizontal back, legs below",
         {{10, 30}, {10, 20}, {50, 20}, {50, 30}},
         1,
         {{10.5, 24.5}, {10.5, 19.5}, {50.5, 19.5}, {50.5, 24.5}},
         {30, 20}},
        {"horizontal back, legs above",
         {{10, 0}, {10, 20}, {50, 20}, {50, 0}},
         1,
         {{10.5, 14.5}, {10.5, 19.5}, {50.5, 19.5}, {50.5, 14.5}},
         {30, 20}},
        {"oblique back",
         {{0, 0}, {0, 0}, {3, 4}, {0, 0}},
         1,
         {{4.5, -3.5}, {0.5, -0.5}, {3.5, 3.5}, {7.5, 0.5}},
         {1.5, 2}},
        {"rounded half away from zero",
         {{0, 0}, {20.4, 10.5}, {20.4, 40.2}, {0, 0}},
         1,
         {{15.5, 10.5}, {20.5, 10.5}, {20.5, 39.5}, {15.5, 39.5}},
         {20, 25.5}},
        {"two strokes on a vertical back: the bar's middle",
         {{10, 10}, {20, 10}, {20, 40}, {10, 40}},
         2,
         {{15.5, 9.5}, {20.5, 9.5}, {20.5, 39.5}, {15.5, 39.5}},
         {18, 24.5}},
        {"two strokes on a horizontal back",
         {{10, 30}, {10, 20}, {50, 20}, {50, 30}},
         2,
         {{10.5, 24.5}, {10.5, 19.5}, {50.5, 19.5}, {50.5, 24.5}},
         {30.5, 22}},
        {"another kind: the back's middle",
         {{10, 10}, {20, 10}, {20, 40}, {10, 40}},
         3,
         {{15.5, 9.5}, {20.5, 9.5}, {20.5, 39.5}, {15.5, 39.5}},
         {20, 25}},
    };
    const CtrlAffichagePanorel ctrl;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Point coins[4] = {c.entree[0], c.entree[1], c.entree[2], c.entree[3]};
        const Point m = ctrl.CalculeCrochet(coins, c.sorte);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(coins[i].x, c.sortie[i].x) << i;
            EXPECT_DOUBLE_EQ(coins[i].y, c.sortie[i].y) << i;
        }
        EXPECT_DOUBLE_EQ(m.x, c.milieu.x);
        EXPECT_DOUBLE_EQ(m.y, c.milieu.y);
    }
}

TEST(CtrlAffichagePanorel, AnObliqueBacksLegsAreFivePointsAndSquare)
{
    const CtrlAffichagePanorel ctrl;
    Point coins[4] = {{0, 0}, {100, 100}, {160, 180}, {0, 0}};
    ctrl.CalculeCrochet(coins, 1);
    // Back (60, 80) from P1 to P2; legs before rounding (4, -3) from each
    // end of the back, on the left of P2 to P1.
    EXPECT_DOUBLE_EQ(coins[0].x - coins[1].x, 4);
    EXPECT_DOUBLE_EQ(coins[0].y - coins[1].y, -3);
    EXPECT_DOUBLE_EQ(coins[3].x - coins[2].x, 4);
    EXPECT_DOUBLE_EQ(coins[3].y - coins[2].y, -3);
}

}  // namespace
