#pragma once
// Rounded rectangles.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

// The rounded rectangle of a radius: a plain rectangle for radius 0, else
// the radius taken down to half the smaller side, drawn clockwise from the
// bottom of the left side around the origin, then moved to the rectangle's
// place with a transform from WeakNSAffineTransform.
plat::ui::Chemin bezierPathWithRoundedRect(const plat::ui::Rect& rect, double rayon);
