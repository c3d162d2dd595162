#pragma once
// The data source of the combinations outline: a combination's text and
// strength are asked of the controller when its row is first shown or
// searched, and kept in the row; the rows are sorted through the
// controller's comparison (by text for the first column, else by
// strength). Nothing is given or sorted while the tab rebuilds its tree.

#include "dictionaries/window/outline/DOutlineViewDataSource.h"

class TabCombinatoire;

class CombiDataSource : public DOutlineViewDataSource {
public:
    TabCombinatoire* monTab = nullptr;

    ValeurDOV outlineViewObjectValueForTableColumn(DOutlineView& vue, const ColonneDOV& colonne,
                                                   LigneDOV& item) override;
    void outlineViewSortDescriptorsDidChange(DOutlineView& vue, const std::vector<DescripteurTri>& anciens) override;
};
