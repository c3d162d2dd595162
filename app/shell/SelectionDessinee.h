#pragma once
// What the panels' selection table and outline views draw alike: the
// selection bar of the first selected row (a blue gradient while the view
// has the focus in the key window, grey otherwise), the rounded drop
// outline of a row under a drag, and the white bold restyle of the
// selected row's cell.

#include <optional>

#include "app/shell/ColonneTable.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/VueTable.h"

class SelectionDessinee {
public:
    struct Palette {
        plat::ui::Couleur c1, c2, c3, c4;  // top line, bottom line, gradient start and end
    };
    static Palette PaletteActive();
    static Palette PaletteInactive();
    static plat::ui::Couleur CouleurDragOverParDefaut();

    // Whether the window's first responder is the view or inside it, and
    // the window is the key window.
    static bool FocusDansLaVue(const plat::ui::Vue& vue);
    // The bar of the first selected row of the table (nothing without one).
    static void DessineBarre(plat::ui::ContexteDessin& c, const plat::ui::VueTable& table);
    static void DessineBarre(plat::ui::ContexteDessin& c, const plat::ui::Rect& r, const Palette& p);
    static void DessineContourDepot(plat::ui::ContexteDessin& c, const plat::ui::Rect& rangee,
                                    const std::optional<plat::ui::Couleur>& couleur);
    // The selected row's cell with a text that has a font at its first
    // character: bold white, lowered when the cell has a background style,
    // else with a shadow of offset (0, -1) in the given colour.
    static void AjusteCellule(CelluleTable& cellule, long ligne, const plat::ui::VueTable& table,
                              const plat::ui::Couleur& ombre);
};
