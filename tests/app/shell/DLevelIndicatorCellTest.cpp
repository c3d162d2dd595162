// The level bar: nothing at its minimum, 1/1.1 of the width at its
// maximum (0.55 of 0-1: half the width), proportional between, in its
// calibrated blue.
#include "app/shell/DLevelIndicatorCell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The width of the one filled rectangle drawn; -1 when nothing is drawn.
double LargeurDessinee(const DLevelIndicatorCell& cellule, const plat::ui::Rect& cadre)
{
    plat::ui::ContexteDessin c;
    cellule.drawInteriorWithFrame(cadre, c);
    if (c.Liste().empty()) return -1;
    EXPECT_EQ(c.Liste().size(), 1u);
    const auto& e = c.Liste()[0];
    EXPECT_EQ(e.couleur, (plat::ui::Couleur{0.812, 0.875, 0.937, 1.0}));
    double xmin = 1e9, xmax = -1e9;
    for (const auto& s : e.chemin.Segments())
        if (s.genre != plat::ui::SegmentChemin::Ferme) {
            xmin = std::min(xmin, s.x);
            xmax = std::max(xmax, s.x);
        }
    return xmax - xmin;
}

}  // namespace

TEST(DLevelIndicatorCell, LaBarreEstProportionnelleALaValeur)
{
    const plat::ui::Rect cadre{0, 0, 110, 20};
    const struct {
        double min, max, valeur, largeur;
    } cas[] = {{0, 1, 0, -1}, {0, 1, 1, 100},   {0, 1, 0.55, 55}, {2, 4, 2, -1},
               {2, 4, 3, 50}, {0, 1, -0.5, -1}, {0, 1, 1.1, 110}, {1, 1, 1, -1}};
    for (const auto& c : cas) {
        DLevelIndicatorCell cellule;
        cellule.setMinValue(c.min);
        cellule.setMaxValue(c.max);
        cellule.setDoubleValue(c.valeur);
        EXPECT_NEAR(LargeurDessinee(cellule, cadre), c.largeur, 1e-9) << c.min << " " << c.max << " " << c.valeur;
    }
    DLevelIndicatorCell neuve;
    EXPECT_EQ(neuve.minValue(), 0.0);
    EXPECT_EQ(neuve.maxValue(), 1.0);
}
