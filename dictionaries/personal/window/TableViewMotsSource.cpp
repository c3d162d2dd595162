/*
 * Answers the word table's row count and cell texts from the window's own vector, held by
 * reference: the vector must outlive this object, and its changes show at the next question.
 */
#include "dictionaries/personal/window/TableViewMotsSource.h"

#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"

long TableViewMotsSource::numberOfRowsInTableView(TexoTableView&)
{
    return static_cast<long>(mesLignes.size());
}

plat::ui::TexteAttribue TableViewMotsSource::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne,
                                                                  long rangee)
{
    // A rangee outside the list, such as -1, gives an empty cell.
    if (rangee < 0 || rangee >= static_cast<long>(mesLignes.size())) return plat::ui::TexteAttribue();
    const MotControlleur& m = mesLignes[static_cast<std::size_t>(rangee)];
    if (colonne.identifiant == ListeMotPersoToolTipTableView::kColonneMot) return plat::ui::TexteAttribue(m.mot());
    if (colonne.identifiant == ListeMotPersoToolTipTableView::kColonneCategorie)
        return plat::ui::TexteAttribue(m.categorie());
    return plat::ui::TexteAttribue();
}
