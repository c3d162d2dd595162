#pragma once
// The geometry of a plate's straight bracket, as the plate view draws it:
// from its four corners P0..P3 scaled to the sub-image's box (not rounded),
// P1-P2 being the back and P0-P1, P2-P3 the legs, the legs are made 5
// points long and square to the back, on the side where P0 lay (a vertical
// or horizontal back) or on the left of the vector from P2 to P1 (an
// oblique one); the corners are rounded, then moved half a point right and
// up so that the 1-point strokes fall on the pixels. The answer is the
// bracket's attachment point for its leader line: the middle of the back,
// or, for a bracket of two parallel strokes joined by a bar (kind 2), the
// middle of the bar. Any other kind still answers the middle of the back.

#include <cstdint>

#include "platform/ui/Geometrie.h"

class CtrlAffichagePanorel {
public:
    static constexpr double kLongueurJambe = 5;

    // Moves the corners in place; answers the attachment point.
    plat::ui::Point CalculeCrochet(plat::ui::Point (&coins)[4], std::uint8_t sorte) const;
};
