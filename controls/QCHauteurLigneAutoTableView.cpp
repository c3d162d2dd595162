/*
 * Runs the table's own reload inside the proxy's, through RechargeAvecProxy.
 */
#include "controls/QCHauteurLigneAutoTableView.h"

void QCHauteurLigneAutoTableView::reloadData()
{
    RechargeAvecProxy([this] { Recharge(); });
}
