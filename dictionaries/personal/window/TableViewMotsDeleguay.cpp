/*
 * Answers the word table's events: it gives the state column its tooltips from the stored lines,
 * turns selection changes into calls on the editor logic, and hands header clicks to a callback.
 */
#include "dictionaries/personal/window/TableViewMotsDeleguay.h"

#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"

std::string TableViewMotsDeleguay::toolTipForTableColumn(const TexoTableView& table, int colonne, long rangee) const
{
    if (colonne < 0 || colonne >= static_cast<int>(table.colonnes().size()) ||
        table.colonnes()[static_cast<std::size_t>(colonne)].identifiant != ListeMotPersoToolTipTableView::kColonneEtat)
        return {};
    // A row past the stored lines gets an empty text instead of an out-of-range read.
    if (rangee < 0 || rangee >= static_cast<long>(mesLignes.size())) return {};
    return mesLignes[static_cast<std::size_t>(rangee)].bulleEtat();
}

void TableViewMotsDeleguay::tableViewSelectionDidChange(const TexoTableView& table)
{
    if (maLogique == nullptr) return;
    const std::size_t n = table.LignesChoisies().size();
    if (n > 1) {
        maLogique->TermineEdition();
    } else if (n == 1) {
        // The set holds one row here; without a row callback its number passes unchanged, so row 3
        // stays 3.
        const long rangee = *table.LignesChoisies().rbegin();
        maLogique->ChangeSelection(monRangeeLogique ? monRangeeLogique(rangee) : static_cast<int>(rangee));
    } else {
        // With nothing chosen, -1 goes out as the row before the sheet is emptied.
        maLogique->ChangeSelection(-1);
        maLogique->VideFiche();
    }
}

void TableViewMotsDeleguay::tableViewDidClickTableColumn(TexoTableView&, const ColonneTable& colonne)
{
    if (monQuandClicColonne) monQuandClicColonne(colonne.identifiant);
}
