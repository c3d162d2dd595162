#pragma once
// The table of the guides search results: no selection highlight (a chosen
// row is drawn as the others, the consulted ones grey by their own colour),
// cells on a light background, and the pointing hand over the rows to say
// that a click opens the article.

#include <optional>

#include "app/shell/ColonneTable.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/VueTable.h"

class RechercheTableView : public plat::ui::VueTable {
public:
    explicit RechercheTableView(plat::ui::Rect cadre = {}) : VueTable(cadre) {}

    // Draws nothing: the results show no selection.
    void highlightSelectionInClipRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& clip) const;
    // The cell gets the light background style; no highlight colour.
    std::optional<plat::ui::Couleur> _highlightColorForCell(CelluleTable& cellule) const;
    // The pointing hand over the visible part of the table.
    std::string Curseur(plat::ui::Point p) const override;
    // The rows' texts, black, without the selection's fill.
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
};
