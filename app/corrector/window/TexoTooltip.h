#pragma once
// The window side of the correction tooltip: a borderless panel, child of
// the corrector window while shown, with the column of spellings and the
// column of messages (one row each, the check mark in the spellings). A
// click or a double click on a row goes to the correction controller.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometrie.h"

class CtrlCorrecteur;
class TexoCorrTextView;
class TooltipCocoa;
struct sDonneesTT;

namespace plat::ui {
class Fenetre;
class VueTable;
}  // namespace plat::ui

class TexoTooltip {
public:
    static constexpr const char* kRole = "tooltip";
    static constexpr double kHauteurLigne = 17;

    // The tooltip of a corrector window (`vueTexte` its text view, null
    // when there is none; `controleur` read at each click).
    TexoTooltip(plat::ui::Fenetre* parent, TexoCorrTextView* vueTexte, std::function<CtrlCorrecteur*()> controleur);
    ~TexoTooltip();
    TexoTooltip(const TexoTooltip&) = delete;
    TexoTooltip& operator=(const TexoTooltip&) = delete;

    static const char* crochet();

    plat::ui::Fenetre& window() { return *monPanneau; }
    plat::ui::VueTable& matriceGraphie() { return *maMatriceGraphie; }
    plat::ui::VueTable& matriceMessage() { return *maMatriceMessage; }
    TooltipCocoa* tooltipCocoa() const { return monTT; }
    // The tooltip is going: its rows are no longer read.
    void oublieTooltip(const TooltipCocoa* tooltip);

    // The rows: n of them for the tooltip, the triangle's row c.
    void setNbItems(int n, TooltipCocoa* tooltip, int c);
    void afficheItem(const sDonneesTT& item, int ligne);
    // The columns sized to their rows and the panel to the columns.
    void sizeToFit();

    // Shown with its top-left corner at a point of the parent window.
    void showAtPoint(plat::ui::Point p);
    void show();
    // Hidden: the text view's bridge zone dropped.
    void hide();
    bool isVisible() const;
    // Whether a point of the screen lies in the panel grown by 1 point.
    bool mouseInWindow(plat::ui::Point ecran) const;

    // A click on a row of a column: the controller is told the tooltip,
    // the column, the row, the count and Option and Shift.
    void clic(plat::ui::VueTable& colonne, long ligne, int nbClics, unsigned modificateurs);
    void doubleClic(plat::ui::VueTable& colonne, long ligne, unsigned modificateurs)
    {
        clic(colonne, ligne, 2, modificateurs);
    }

private:
    plat::ui::Fenetre* monParent;
    TexoCorrTextView* monTagView;
    std::function<CtrlCorrecteur*()> monControleur;
    std::unique_ptr<plat::ui::Fenetre> monPanneau;
    plat::ui::VueTable* maMatriceGraphie = nullptr;
    plat::ui::VueTable* maMatriceMessage = nullptr;
    TooltipCocoa* monTT = nullptr;
    int monNbLignes = 0;
    int maLigneTriangle = -1;
};
