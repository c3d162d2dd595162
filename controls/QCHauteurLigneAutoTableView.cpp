#include "controls/QCHauteurLigneAutoTableView.h"

QCHauteurLigneAutoTableView::QCHauteurLigneAutoTableView(plat::ui::Rect cadre)
    : VueTable(cadre), colonne_(cadre.largeur), proxy(std::make_unique<HauteurLigneAutoViewProxy>(*this, &colonne_))
{}

void QCHauteurLigneAutoTableView::reloadData()
{
    proxy->metsEstReloadData(true);
    Recharge();
    proxy->reloadData();
    proxy->metsEstReloadData(false);
}
