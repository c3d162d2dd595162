#include "controls/QCPanneauGlissant.h"

#include <vector>

#include "controls/QCConteneurDePanneauxGlissants.h"

void QCPanneauGlissant::panneauEstAffichay()
{
    // A copy: a panel told it is shown may change its subviews.
    std::vector<plat::ui::Vue*> sousVues;
    for (const auto& v : SousVues()) sousVues.push_back(v.get());
    for (plat::ui::Vue* v : sousVues) signalePanneauAffiche(*v);
}
