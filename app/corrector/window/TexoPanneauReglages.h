#pragma once
// A small settings panel built from a description: an array of control
// descriptions (check box, image toggle, slider with its label, text field
// with an optional stepper and its label, search field), laid out from the
// last to the first in a framed box, bound to the window's settings, with
// the command help texts as tool tips.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Vue.h"

class FenCorrecteurCocoa;
class QCRectangleArrierePlan;
class ControleBorne;

namespace plat {
class ValeurPref;
}
namespace plat::ui {
class Controle;
}

class TexoSearchField;

class TexoPanneauReglages : public plat::ui::Vue {
public:
    explicit TexoPanneauReglages(plat::ui::Rect cadre = {});
    // The window forgets the search field when it goes with the panel.
    ~TexoPanneauReglages() override;

    void setTitle(const std::string& titre) { monTitre = titre; }
    const std::string& titre() const { return monTitre; }
    QCRectangleArrierePlan* boite() const { return maBoite; }
    // The box's content: the controls.
    plat::ui::Vue* vueContenu() const;

    // Builds the controls of the descriptions (an array of dictionaries);
    // the window controller binds them and receives the search field.
    void construirePanneau(const plat::ValeurPref& descriptions, FenCorrecteurCocoa* fen);
    // A double click on a slider puts its setting in the middle of its
    // bounds; any other click does nothing.
    void actionSlider(ControleBorne& slider, int nbClics);

    // The help texts by command identifier (the 27 entries of the filters).
    static const std::map<std::string, std::string>& aides();
    // The tool tip of a control; empty when none.
    std::string aide(const plat::ui::Vue* vue) const;
    // The setting a control is bound to; empty when none.
    std::string reglageDe(const plat::ui::Vue* vue) const;

private:
    QCRectangleArrierePlan* maBoite = nullptr;
    std::string monTitre;
    FenCorrecteurCocoa* maFen = nullptr;
    std::weak_ptr<bool> maFenVivante;
    TexoSearchField* monChampRech = nullptr;
    std::map<const plat::ui::Vue*, std::string> mesAides;
    std::map<const plat::ui::Vue*, std::string> mesReglages;
};
