#pragma once
// The correction tooltip of a corrector window as the window places it: the
// controller's tooltip with the point of the window where it shows (the
// bubble itself comes with the tooltip's window).

#include "app/corrector/TooltipTexte.h"
#include "platform/ui/Geometrie.h"

class TooltipCocoa : public TooltipTexte {
public:
    // Shown at a point of the window.
    void Montre(plat::ui::Point point)
    {
        monPoint = point;
        estMontre = true;
        ++monNbAffichages;
    }
    plat::ui::Point DonnePoint() const { return monPoint; }
    int DonneNbAffichages() const { return monNbAffichages; }

private:
    plat::ui::Point monPoint{};
    int monNbAffichages = 0;
};
