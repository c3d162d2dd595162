#pragma once
// The delegate of the personal dictionary's word list: the state column's
// tool tips (none on the other columns), and the selection's changes told
// to the editor's logic: several rows, the shown word's edits kept; one,
// that word shown; none, the panel emptied.

#include <vector>

#include "app/shell/TexoTableView.h"
#include "dictionaries/personal/window/MotControlleur.h"

class AjoutDico;

class TableViewMotsDeleguay : public DelegueTexoTable {
public:
    explicit TableViewMotsDeleguay(const std::vector<MotControlleur>& lignes) : mesLignes(lignes) {}
    void MetsLogique(AjoutDico* logique) { maLogique = logique; }

    std::string toolTipForTableColumn(const TexoTableView& table, int colonne, long rangee) const;
    void tableViewSelectionDidChange(const TexoTableView& table);

private:
    const std::vector<MotControlleur>& mesLignes;
    AjoutDico* maLogique = nullptr;
};
