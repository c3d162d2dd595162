#include "controls/QCHauteurLigneAutoOutlineView.h"

QCHauteurLigneAutoOutlineView::QCHauteurLigneAutoOutlineView(plat::ui::Rect cadre)
    : VueArborescente(cadre),
      colonne_(cadre.largeur),
      proxy(std::make_unique<HauteurLigneAutoViewProxy>(*this, &colonne_))
{}

void QCHauteurLigneAutoOutlineView::reloadData()
{
    proxy->metsEstReloadData(true);
    RechargeArbre();
    proxy->reloadData();
    proxy->metsEstReloadData(false);
}

void QCHauteurLigneAutoOutlineView::Developpe(Item item)
{
    VueArborescente::Developpe(item);
    if (proxy->getAjusteAutoHauteurLigne()) proxy->ajusteHauteurAuContenu();
}

void QCHauteurLigneAutoOutlineView::Replie(Item item)
{
    VueArborescente::Replie(item);
    if (proxy->getAjusteAutoHauteurLigne()) proxy->ajusteHauteurAuContenu();
}
