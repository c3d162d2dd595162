#pragma once
// What the recessed cells share: the flag of the mouse over their button,
// and a bezel painted from images across the button's bounds.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"

class CelluleBiseau {
public:
    virtual ~CelluleBiseau() = default;

    bool sourisEstALInterieur() const { return maSourisEstALInterieur; }
    void mouseEntered() { maSourisEstALInterieur = true; }
    void mouseExited() { maSourisEstALInterieur = false; }

    // The frame is ignored: the bezel covers the control's bounds.
    virtual void drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                                    const plat::ui::Controle& vue) const = 0;

protected:
    CelluleBiseau() = default;
    CelluleBiseau(const CelluleBiseau&) = default;
    CelluleBiseau& operator=(const CelluleBiseau&) = default;

private:
    bool maSourisEstALInterieur = false;
};
