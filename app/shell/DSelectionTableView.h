#pragma once
// The table of the application's panels that draws its own selection (see
// SelectionDessinee) and wraps the arrow keys around the list, skipping
// the rows its delegate refuses.

#include <optional>
#include <utility>
#include <vector>

#include "app/shell/ColonneTable.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/VueTable.h"

class DSelectionTableView;

class DelegueDSelectionTable {
public:
    virtual ~DelegueDSelectionTable() = default;
    // None: the delegate does not answer.
    virtual std::optional<bool> tableViewShouldSelectRow(DSelectionTableView&, long) { return std::nullopt; }
    // Each cell of a row, column by column, before it is drawn (on screen
    // as in the model: a toolkit shows the table's own drawing): the
    // delegate may change its value or take its drawing.
    virtual void tableViewWillDisplayCell(DSelectionTableView&, CelluleTable&, int /*colonne*/, long /*ligne*/) {}
};

class DSelectionTableView : public plat::ui::VueTable {
public:
    explicit DSelectionTableView(plat::ui::Rect cadre = {});

    void setDelegate(DelegueDSelectionTable* d) { delegue_ = d; }
    const std::optional<plat::ui::Couleur>& couleurDragOver() const { return maCouleurDragOver_; }
    void setCouleurDragOver(std::optional<plat::ui::Couleur> c) { maCouleurDragOver_ = c; }

    void highlightSelectionInClipRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& clip) const;
    // Cells draw no highlight of their own.
    std::optional<plat::ui::Couleur> _highlightColorForCell() const { return std::nullopt; }
    void _drawDropHighlightOnRow(plat::ui::ContexteDessin& c, long ligne) const;
    void ajusteCellule(CelluleTable& cellule, const ColonneTable* colonne, long ligne) const;

    // The columns, by their widths from the left (none given: one column
    // as wide as the table). Each cell is drawn at its place once the
    // delegate's tableViewWillDisplayCell has prepared it.
    void MetsLargeursColonnes(std::vector<double> largeurs) { largeurs_ = std::move(largeurs); }
    std::vector<double> LargeursColonnes() const override;

    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    // The rows that meet the area (of the bounds), their selection first.
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    DelegueDSelectionTable* delegue_ = nullptr;
    std::optional<plat::ui::Couleur> maCouleurDragOver_;
    std::vector<double> largeurs_;
};
