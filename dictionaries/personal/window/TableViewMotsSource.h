#pragma once
// The data source of the personal dictionary's word list: the rows of the
// window's list (its array of MotControlleur), the word, the kind's label
// and, for the state column, no text (the table draws its image).

#include <vector>

#include "app/shell/TexoTableView.h"
#include "dictionaries/personal/window/MotControlleur.h"

class TableViewMotsSource : public SourceTexoTable {
public:
    explicit TableViewMotsSource(const std::vector<MotControlleur>& lignes) : mesLignes(lignes) {}
    long numberOfRowsInTableView(TexoTableView& table) override;
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                 long rangee) override;

private:
    const std::vector<MotControlleur>& mesLignes;
};
