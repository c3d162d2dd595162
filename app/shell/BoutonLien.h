#pragma once
// A link button: the pointer becomes a pointing hand over its visible
// rectangle (a cursor rectangle a back end honours).

#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/TexteAttribue.h"

class BoutonLien : public plat::ui::Controle {
public:
    static constexpr const char* kCurseurMain = "main";

    explicit BoutonLien(plat::ui::Rect cadre = {});

    // Sets the pointing-hand cursor over the visible rectangle (the bounds,
    // nothing while hidden).
    void ResetCursorRects();
    const plat::ui::Rect& RectCurseur() const { return monRectCurseur; }
    const std::string& Curseur() const { return monCurseur; }

    // The styled form of the title; empty for the plain title.
    const plat::ui::TexteAttribue& TitreAttribue() const { return monTitreAttribue; }
    void MetsTitreAttribue(plat::ui::TexteAttribue titre) { monTitreAttribue = std::move(titre); }

private:
    plat::ui::Rect monRectCurseur{};
    std::string monCurseur;
    plat::ui::TexteAttribue monTitreAttribue;
};
