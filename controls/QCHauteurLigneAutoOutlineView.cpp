#include "controls/QCHauteurLigneAutoOutlineView.h"

void QCHauteurLigneAutoOutlineView::reloadData()
{
    RechargeAvecProxy([this] { RechargeArbre(); });
}

void QCHauteurLigneAutoOutlineView::Developpe(Item item)
{
    VueArborescente::Developpe(item);
    if (ajusteAutoHauteurLigne()) ajusteHauteurAuContenu();
}

void QCHauteurLigneAutoOutlineView::Replie(Item item)
{
    VueArborescente::Replie(item);
    if (ajusteAutoHauteurLigne()) ajusteHauteurAuContenu();
}
