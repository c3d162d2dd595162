#pragma once
// The table of the guides search results: no selection highlight (a chosen
// row is drawn as the others, the consulted ones grey by their own colour),
// cells on a light background, and the pointing hand over the rows to say
// that a click opens the article.

#include <functional>
#include <optional>
#include <vector>

#include "app/shell/ColonneTable.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/VueTable.h"

class RechercheTableView : public plat::ui::VueTable {
public:
    // The three columns: the guide, the article's context, the relevance.
    static constexpr int kNbColonnes = 3;
    static constexpr double kLargeurGuide = 130;
    static constexpr double kLargeurPertinence = 80;

    explicit RechercheTableView(plat::ui::Rect cadre = {}) : VueTable(cadre) {}

    // The guide and the relevance at their widths, the context between them
    // taking the rest (never below 1).
    std::vector<double> LargeursColonnes() const override;
    // The rectangle of a cell in the bounds (empty past the columns).
    plat::ui::Rect RectCellule(long ligne, int colonne) const;
    // Who draws a cell in its rectangle (null: its text, black).
    using DessinCellule =
        std::function<void(plat::ui::ContexteDessin& c, long ligne, int colonne, const plat::ui::Rect& r)>;
    void MetsDessinCellule(DessinCellule f) { dessinCellule_ = std::move(f); }

    // Draws nothing: the results show no selection.
    void highlightSelectionInClipRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& clip) const;
    // The cell gets the light background style; no highlight colour.
    std::optional<plat::ui::Couleur> _highlightColorForCell(CelluleTable& cellule) const;
    // The pointing hand over the visible part of the table.
    std::string Curseur(plat::ui::Point p) const override;
    // The rows' cells, column by column, without the selection's fill.
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    DessinCellule dessinCellule_;
};
