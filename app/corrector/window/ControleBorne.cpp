/*
 * Puts a proposed value within the control's bounds and, when ticks are compulsory, on the nearest
 * of them.
 */
#include "app/corrector/window/ControleBorne.h"

#include <algorithm>
#include <cmath>

ControleBorne::ControleBorne(Sorte sorte, plat::ui::Rect cadre)
    : Controle(plat::ui::GenreControle::Bouton, cadre), maSorte(sorte)
{}

double ControleBorne::Borne(double v) const
{
    // The setters let the minimum pass the maximum, and std::clamp needs its bounds in order.
    const double lo = std::min(monMinimum, monMaximum);
    const double hi = std::max(monMinimum, monMaximum);
    v = std::clamp(v, lo, hi);
    if (seulementGraduations && mesGraduations > 1 && hi > lo) {
        // Bounds 0 and 10 with 5 marks give a step of 2.5, so 6 becomes 5.
        const double pas = (hi - lo) / (mesGraduations - 1);
        v = lo + std::round((v - lo) / pas) * pas;
    }
    return v;
}
