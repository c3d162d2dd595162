/*
 * Gives the document interfaces their destructors out of line, each defaulted, so that these
 * classes have one translation unit where their destruction is compiled.
 */
#include "hostplugins/cocoa/ObjetsMiseEnPage.h"

ChampIntelligentMiseEnPage::~ChampIntelligentMiseEnPage() = default;
StockageMiseEnPage::~StockageMiseEnPage() = default;
PositionRechercheMiseEnPage::~PositionRechercheMiseEnPage() = default;
ControleurTexteMiseEnPage::~ControleurTexteMiseEnPage() = default;
CelluleMiseEnPage::~CelluleMiseEnPage() = default;
IterateurCellulesMiseEnPage::~IterateurCellulesMiseEnPage() = default;
ControleurTableMiseEnPage::~ControleurTableMiseEnPage() = default;
PageMiseEnPage::~PageMiseEnPage() = default;
