#pragma once
// A flat horizontal bar proportional to a value between a minimum and a
// maximum, for table columns and controls: a full value covers 1/1.1 of the
// width, leaving room at the right.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

class DLevelIndicatorCell {
public:
    DLevelIndicatorCell() = default;
    double minValue() const { return monMin; }
    double maxValue() const { return monMax; }
    void setMinValue(double v) { monMin = v; }
    void setMaxValue(double v) { monMax = v; }
    double doubleValue() const { return maValeur; }
    void setDoubleValue(double v) { maValeur = v; }
    // Draws the bar in the frame; nothing unless the value is above the
    // minimum.
    void drawInteriorWithFrame(const plat::ui::Rect& cadre, plat::ui::ContexteDessin& contexte) const;

private:
    double monMin = 0.0;
    double monMax = 1.0;
    double maValeur = 0.0;
};
