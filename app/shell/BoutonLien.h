#pragma once
// A link button: the pointer becomes a pointing hand over its visible
// rectangle (a cursor rectangle a back end honours).

#include <string>

#include "platform/ui/Controle.h"

class BoutonLien : public plat::ui::Controle {
public:
    static constexpr const char* kCurseurMain = "main";

    explicit BoutonLien(plat::ui::Rect cadre = {});

    // Sets the pointing-hand cursor over the visible rectangle (the bounds,
    // nothing while hidden).
    void ResetCursorRects();
    const plat::ui::Rect& RectCurseur() const { return monRectCurseur; }
    const std::string& Curseur() const { return monCurseur; }

private:
    plat::ui::Rect monRectCurseur{};
    std::string monCurseur;
};
