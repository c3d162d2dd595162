#pragma once
// The details panel of the quick settings: four buttons for the current
// set's flags (minor errors, alerts, ambiguities, partial analyses) and two
// segments that choose the set (documents or e-mails). The state is the
// controller's.

#include <map>
#include <string>

#include "app/corrector/window/PanneauDetails.h"

namespace plat::ui {
class Controle;
}

class CorrectionModulateursView : public PanneauDetails {
public:
    explicit CorrectionModulateursView(plat::ui::Rect cadre = {});

    static const char* preteNomNib() { return "CorrectionModulateurs"; }
    // The tool tips of the buttons' images and labels and of the segments.
    void awakeFromNib();
    // Also shows the controller's current set.
    void setCtrlCorrecteur(CtrlCorrecteur* ctrl) override;
    // The buttons take the current set's flags.
    void ajusteModulateurs();

    void choixJeu();
    void choixModulateurTypo();
    void choixModulateurAlertes();
    void choixModulateurAmbig();
    void choixModulateurHiatus();

    plat::ui::Controle* boutonTypo() const { return monBoutonTypo; }
    plat::ui::Controle* boutonAlertes() const { return monBoutonAlertes; }
    plat::ui::Controle* boutonAmbig() const { return monBoutonAmbig; }
    plat::ui::Controle* boutonHiatus() const { return monBoutonHiatus; }
    // The segment of that index (0 documents, 1 e-mails).
    plat::ui::Controle* segment(int index) const;
    int segmentChoisi() const;
    void choisisSegment(int index);
    // The tool tip of a view of the panel; empty when none.
    std::string aide(const plat::ui::Vue* vue) const;

private:
    plat::ui::Controle* monBoutonTypo = nullptr;
    plat::ui::Controle* monBoutonAlertes = nullptr;
    plat::ui::Controle* monBoutonAmbig = nullptr;
    plat::ui::Controle* monBoutonHiatus = nullptr;
    plat::ui::Vue* monImageTypo = nullptr;
    plat::ui::Vue* monImageAlertes = nullptr;
    plat::ui::Vue* monImageAmbig = nullptr;
    plat::ui::Vue* monImageHiatus = nullptr;
    plat::ui::Controle* monLabelTypo = nullptr;
    plat::ui::Controle* monLabelAlertes = nullptr;
    plat::ui::Controle* monLabelAmbig = nullptr;
    plat::ui::Controle* monLabelHiatus = nullptr;
    plat::ui::Vue* monBoutonJeuDeReglages = nullptr;
    std::map<const plat::ui::Vue*, std::string> mesAides;
};
