#pragma once
// The sliding pane of the prism tree: shown, it gives its tree the focus.

#include "controls/QCPanneauGlissant.h"

class ArborescenceDesPrismes;

class PanneauArborescence : public QCPanneauGlissant {
public:
    explicit PanneauArborescence(plat::ui::Rect cadre = {}) : QCPanneauGlissant(cadre) {}
    ArborescenceDesPrismes* arborescence() const { return monArborescence; }
    void setArborescence(ArborescenceDesPrismes* arbre) { monArborescence = arbre; }
    void panneauEstAffichay() override;

private:
    ArborescenceDesPrismes* monArborescence = nullptr;
};
