#pragma once
// A plain panel of a sliding container: being shown, it tells each of its
// direct subviews that conforms to QCPanneauxGlissants, in subview order
// (nested panels pass the news down the tree).

#include <string>

#include "controls/QCPanneauxGlissants.h"
#include "platform/ui/Vue.h"

class QCPanneauGlissant : public plat::ui::Vue, public QCPanneauxGlissants {
public:
    explicit QCPanneauGlissant(plat::ui::Rect cadre = {}, std::string role = "panneau") : Vue(cadre, std::move(role)) {}
    void panneauEstAffichay() override;
};
