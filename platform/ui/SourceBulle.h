#pragma once
// A drawn view that has tool tips: it gives the text of the one at a point
// of its bounds. A back end asks the window's views under the pointer,
// the deepest first, through BulleDeFenetre.

#include <string>

#include "platform/ui/Geometrie.h"

namespace plat::ui {

class Fenetre;

class SourceBulle {
public:
    virtual ~SourceBulle() = default;
    // The tool tip at a point of the view's bounds; empty for none.
    virtual std::string BulleEnPoint(Point p) const = 0;
};

// The tool tip at a point of a window's content: that of the deepest view
// under it that has one, else of the views around it; empty for none.
std::string BulleDeFenetre(Fenetre& fenetre, Point p);

}  // namespace plat::ui
