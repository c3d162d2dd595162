#pragma once
// The data source of the dictionaries' outline: it owns the tree of rows
// shown (none until a tab hands one over), answers the view's questions on
// it, sorts it when the view's sort descriptors change and copies rows as
// text: one line per row, joined by return characters, a line being the
// row's plain texts in the view's columns joined by tabs (attributed texts,
// numbers and the null value are left out with their separator). A tab
// subclasses it to compute values lazily or to sort otherwise.

#include <memory>
#include <vector>

#include "dictionaries/window/outline/ColonneDOV.h"
#include "dictionaries/window/outline/LigneDOV.h"

namespace plat::ui {
class PressePapiers;
}

class DOutlineView;

class DOutlineViewDataSource {
public:
    DOutlineViewDataSource();
    virtual ~DOutlineViewDataSource();
    DOutlineViewDataSource(const DOutlineViewDataSource&) = delete;
    DOutlineViewDataSource& operator=(const DOutlineViewDataSource&) = delete;

    LigneDOV* donneRacine() const { return maRacine.get(); }
    // Replaces the tree (the previous one goes).
    void prendsRacine(std::unique_ptr<LigneDOV> racine);
    // Counts the trees handed over: a view forgets the open rows of a tree
    // that is gone.
    unsigned long generation() const { return maGeneration; }

    // The root (null item) or any row but a leaf opens.
    virtual bool outlineViewIsItemExpandable(const DOutlineView& vue, const LigneDOV* item) const;
    // The shown rows under a row (the root for null); 0 without a tree.
    virtual long outlineViewNumberOfChildrenOfItem(const DOutlineView& vue, const LigneDOV* item) const;
    virtual LigneDOV* outlineViewChildOfItem(const DOutlineView& vue, long index, const LigneDOV* item) const;
    // The row's value for the column's identifier.
    virtual ValeurDOV outlineViewObjectValueForTableColumn(DOutlineView& vue, const ColonneDOV& colonne,
                                                           LigneDOV& item);
    // Sorts the tree with the view's descriptors and reloads the view.
    virtual void outlineViewSortDescriptorsDidChange(DOutlineView& vue, const std::vector<DescripteurTri>& anciens);
    // Writes the rows as text (see above); true.
    virtual bool outlineViewWriteItemsToPasteboard(DOutlineView& vue, const std::vector<LigneDOV*>& items,
                                                   plat::ui::PressePapiers& pp);
    // The text written for the rows.
    std::string TexteDesLignes(DOutlineView& vue, const std::vector<LigneDOV*>& items);

private:
    std::unique_ptr<LigneDOV> maRacine;
    unsigned long maGeneration = 0;
};
