#pragma once
// The grey look of every table header of the application: the header
// background drawn over the header's whole height, light grey with a type 3
// gradient, a light line on its left edge, a darker one on its right and
// two strokes half a point inside its top and bottom; a highlighted header
// takes a saturated tint of the list colour.
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/Vue.h"

// The platform's light grey (its white component).
inline constexpr double kGrisClair = 2.0 / 3.0;
// The background style of a header's interior (raised).
inline constexpr int kStyleFondEnTete = 2;

// Draws the header background of a column frame; with the header view, the
// vertical extent is the view's frame's. An empty frame draws nothing.
void DessineBiseauEnTete(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre, bool surligne,
                         const plat::ui::Vue* vue);
