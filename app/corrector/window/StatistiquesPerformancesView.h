#pragma once
// The statistics panel of the error rates: errors over words, per hundred
// words, over sentences and per sentence, a gauge filled by the text's
// ratio and five level cells, the text's level highlighted counting from
// the bottom one. A double click on a level opens the dictionaries on its
// word.

#include <string>
#include <vector>

#include "app/corrector/sStatsPanneaux.h"
#include "app/corrector/window/PanneauDetails.h"

class QCRectangleArrierePlan;

namespace plat::ui {
class Controle;
}

class StatistiquesPerformancesView : public PanneauDetails {
public:
    explicit StatistiquesPerformancesView(plat::ui::Rect cadre = {});

    static const char* preteNomNib() { return "StatistiquesPerformances"; }
    void awakeFromNib();
    void rafraichirAffichage() override;
    // A click on a level cell: the release of a double click opens the
    // dictionaries on its level's word (the window's current event tells).
    void clicSurNiveauStats(const plat::ui::Controle& cellule);
    // The level of that tag opened (1 to 5; any other does nothing).
    void consulteNiveau(long tag);

    plat::ui::Controle* texte(int i) const { return mesTextes[i]; }
    QCRectangleArrierePlan* ostimetre() const { return monOstimetre; }
    // Top row first; the tag of row i is 5 - i.
    const std::vector<plat::ui::Controle*>& niveaux() const { return mesNiveaux; }
    // Whether a level cell is drawn in the highlight (blue) attributes
    // (the cell is then highlighted).
    bool niveauEnBleu(int rangee) const;

private:
    plat::ui::Controle* mesTextes[4] = {};
    QCRectangleArrierePlan* monOstimetre = nullptr;
    plat::ui::Vue* monCadreOstimetre = nullptr;
    std::vector<plat::ui::Controle*> mesNiveaux;
};
