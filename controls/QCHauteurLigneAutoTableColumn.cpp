/*
 * Stores a changed width and has the attached proxy, if any, reload.
 */
#include "controls/QCHauteurLigneAutoTableColumn.h"

#include "controls/HauteurLigneAutoViewProxy.h"

void QCHauteurLigneAutoTableColumn::setWidth(double largeur)
{
    if (largeur == largeur_) return;
    largeur_ = largeur;
    if (proxy_) proxy_->reloadData();
}
