/*
 * Looks up the tool tip under a window point by walking from the deepest view hit up through its
 * parents until one gives a text.
 */
#include "platform/ui/SourceBulle.h"

#include "platform/ui/Fenetre.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

std::string BulleDeFenetre(Fenetre& fenetre, Point p)
{
    for (const Vue* v = fenetre.VueContenu().TestePoint(p); v != nullptr; v = v->SuperVue()) {
        const auto* source = dynamic_cast<const SourceBulle*>(v);
        if (source == nullptr) continue;
        // The converted empty rectangle serves as the view's origin: with (100, 40), window point
        // (110, 45) becomes (10, 5).
        const Rect o = v->VersFenetre(Rect{});
        std::string bulle = source->BulleEnPoint(Point{p.x - o.x, p.y - o.y});
        if (!bulle.empty()) return bulle;
    }
    return {};
}

}  // namespace plat::ui
