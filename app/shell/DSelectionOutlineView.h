#pragma once
// The outline of the application's panels that draws its own selection
// (see SelectionDessinee), hands the arrow and other keys to its delegate,
// hides the disclosure triangle of the rows its delegate chooses, and tells
// its data source when rows were dragged to the Trash.

#include <optional>

#include "app/shell/ColonneTable.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/VueArborescente.h"

class DSelectionOutlineView;

class DelegueDSelectionOutline {
public:
    virtual ~DelegueDSelectionOutline() = default;
    // None: the delegate does not answer; true: the key is handled.
    virtual std::optional<bool> outlineViewArrowKeyDownEvent(DSelectionOutlineView&, const plat::ui::EvenementClavier&)
    {
        return std::nullopt;
    }
    virtual std::optional<bool> outlineViewKeyDownEvent(DSelectionOutlineView&, const plat::ui::EvenementClavier&)
    {
        return std::nullopt;
    }
    virtual std::optional<bool> dsOutlineViewShouldShowDisclosureTriangleForRow(DSelectionOutlineView&, long)
    {
        return std::nullopt;
    }
};

class SourceDSelectionOutline {
public:
    virtual ~SourceDSelectionOutline() = default;
    virtual void dragSeTermineDansLaCorbeille() = 0;
};

class DSelectionOutlineView : public plat::ui::VueArborescente {
public:
    explicit DSelectionOutlineView(plat::ui::Rect cadre = {}) : VueArborescente(cadre) {}

    void setDelegate(DelegueDSelectionOutline* d) { delegue_ = d; }
    void setDataSource(SourceDSelectionOutline* s) { source_ = s; }
    const std::optional<plat::ui::Couleur>& couleurDragOver() const { return maCouleurDragOver_; }
    void setCouleurDragOver(std::optional<plat::ui::Couleur> c) { maCouleurDragOver_ = c; }

    void highlightSelectionInClipRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& clip) const;
    std::optional<plat::ui::Couleur> _highlightColorForCell() const { return std::nullopt; }
    void _drawDropHighlightOnRow(plat::ui::ContexteDessin& c, long ligne) const;
    void ajusteCellule(CelluleTable& cellule, const ColonneTable* colonne, long ligne) const;

    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    // frameOfOutlineCellAtRow.
    plat::ui::Rect RectCelluleDeveloppement(long ligne) const override;
    // draggedImage:endedAt:operation:.
    void ImageGlisseeTerminee(plat::ui::Point fin, unsigned operation) override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    DelegueDSelectionOutline* delegue_ = nullptr;
    SourceDSelectionOutline* source_ = nullptr;
    std::optional<plat::ui::Couleur> maCouleurDragOver_;
};
