#pragma once
// The delegate of the personal dictionary's word list: the state column's
// tool tips (none on the other columns), and the selection's changes told
// to the editor's logic: several rows, the shown word's edits kept; one,
// that word shown (by its place in the editor's list, whatever the order
// the list shows); none, the panel emptied. A click on a column's header
// goes to the window, which sorts the list by it.

#include <functional>
#include <string>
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
    // The editor's row of a row shown (none set: the same).
    void MetsRangeeLogique(std::function<int(long rangee)> f) { monRangeeLogique = std::move(f); }
    void MetsQuandClicColonne(std::function<void(const std::string& identifiant)> f)
    {
        monQuandClicColonne = std::move(f);
    }
    void tableViewDidClickTableColumn(TexoTableView&, const ColonneTable& colonne) override;

private:
    const std::vector<MotControlleur>& mesLignes;
    AjoutDico* maLogique = nullptr;
    std::function<void(const std::string&)> monQuandClicColonne;
    std::function<int(long)> monRangeeLogique;
};
