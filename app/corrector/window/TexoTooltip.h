#pragma once
// The window side of the correction tooltip: a borderless panel, child of
// the corrector window while shown and never key, with the column of
// spellings and the column of messages (one row each, the check mark in
// the spellings, the triangle and the case counter in the messages) and,
// below them, the explanation bubble in its scroll view. The panel is laid
// out to its content (the bubble narrowed while it is much wider than
// high, never wider than 445 nor higher than 172 units before it scrolls)
// and keeps its top-left corner. Clicks on rows, links, buttons and the
// counter go to the correction controller. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/window/StyleParagrapheTT.h"
#include "app/corrector/window/TexoMatrix.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

class CtrlCorrecteur;
class TexoCorrTextView;
class TexoTextAttachmentCell;
class TexoTooltipBulle;
class TexoTooltipPanel;
class TexoTooltipView;
class TooltipCocoa;
struct sDonneesTT;

namespace plat::ui {
class Fenetre;
class Vue;
class VueTable;
}  // namespace plat::ui

class TexoTooltip {
public:
    static constexpr const char* kRole = "tooltip";
    static constexpr double kHauteurLigne = 17;
    // The bubble's bounds at a text size of 1, its narrowing step, and the
    // ratio of width to height above which it is narrowed.
    static constexpr double kLargeurMaxBulle = 445;
    static constexpr double kHauteurMaxBulle = 172;
    static constexpr double kPasBulle = 30;
    static constexpr double kRapportBulle = 2.718281828459045;
    // The explanation view's text-container inset, and the width of a small
    // scroller.
    static constexpr double kMargeTexteX = 1;
    static constexpr double kMargeTexteY = 3;
    static constexpr double kLargeurDefileur = 11;
    // The horizontal inset of the scroll view in the panel.
    static constexpr double kBordScroller = 2;
    // The images of the buttons and of the partial-analysis mark.
    static constexpr const char* kImageGuide = "IconeGuide16";
    static constexpr const char* kImageDictionnaire = "IconeDictionnaire16";
    static constexpr const char* kImageAnalysePartielle = "!AnalysePartielle";

    // The tooltip of a corrector window (`vueTexte` its text view, null
    // when there is none; `controleur` read at each click).
    TexoTooltip(plat::ui::Fenetre* parent, TexoCorrTextView* vueTexte, std::function<CtrlCorrecteur*()> controleur);
    ~TexoTooltip();
    TexoTooltip(const TexoTooltip&) = delete;
    TexoTooltip& operator=(const TexoTooltip&) = delete;

    static const char* crochet();
    // A copy of the tooltip's paragraph style with tab stops at t, 2t and
    // 3t, a head indent t when indented, and the space before.
    static StyleParagrapheTT paragraphStyleWithTabsAt(double t, bool indente, double espaceAvant);

    plat::ui::Fenetre& window();
    TexoTooltipPanel& panneau() { return *monPanneau; }
    TexoMatrix& matriceGraphie() { return *maMatriceGraphie; }
    TexoMatrix& matriceMessage() { return *maMatriceMessage; }
    TexoTooltipBulle& editeurVue() { return *monEditeur; }
    plat::ui::Vue& scrollerView() { return *monScrollerView; }
    TexoTooltipView& vueFond() { return *maVueFond; }
    TooltipCocoa* tooltipCocoa() const { return monTT; }
    CtrlCorrecteur* controleur() const { return monControleur ? monControleur() : nullptr; }
    double clippedBorderWidth() const { return clippedBorderWidth_; }
    // The tooltip is going: its rows are no longer read.
    void oublieTooltip(const TooltipCocoa* tooltip);

    // The rows: n of them for the tooltip, the triangle's row c.
    void setNbItems(int n, TooltipCocoa* tooltip, int c);
    void afficheItem(const sDonneesTT& item, int ligne);
    // The columns and the bubble laid out, the panel sized to them.
    void sizeToFit();
    // A rectangle (y up, in a content of size `taille`) grown towards the
    // edges its alignment allows.
    static plat::ui::Rect maximize(const plat::ui::Rect& r, plat::ui::Taille taille, int alignement);
    // The explanation's size within its bounds, narrowed down to `minimum`.
    void dimensionneEditeurLargeurMin(double minimum);

    // Shown with its top-left corner at a point of the parent window.
    void showAtPoint(plat::ui::Point p);
    void show();
    // Hidden: the text view's bridge zone dropped.
    void hide();
    bool isVisible() const;
    bool isChildOf(const plat::ui::Fenetre* fenetre) const;
    // Whether a point of the screen lies in the panel grown by 1 point.
    bool mouseInWindow(plat::ui::Point ecran) const;
    // The explanation's selected text.
    std::string selection() const;

    // The text size: the cells, the columns' zoom and the bubble's fonts
    // follow it, then the tooltip is laid out again.
    void setTextSizeMultiplier(double m);
    double textSizeMultiplier() const { return monMultiplicateur; }

    // The cells of the icons: a new button cell each time (kind 1 a guide,
    // else a dictionary), the one inactive cell, the partial-analysis ones.
    std::shared_ptr<TexoTextAttachmentCell> celluleBoutonPlus(int sorte);
    std::shared_ptr<TexoTextAttachmentCell> celluleBoutonPlusOff();
    std::shared_ptr<TexoTextAttachmentCell> celluleAnalysePartBref();
    std::shared_ptr<TexoTextAttachmentCell> celluleAnalysePartBulle();
    bool celluleEstBoutonPlus(const TexoTextAttachmentCell* cellule) const;
    // Cells of the same images without a tooltip's window (kind 0: the
    // inactive one).
    static std::shared_ptr<TexoTextAttachmentCell> CelluleDeBouton(int sorte, double multiplicateur);
    static std::shared_ptr<TexoTextAttachmentCell> CelluleDAnalysePartielle(double multiplicateur);
    // The colour and font of a style code (other codes: none).
    static bool appliqueFonte(int style, plat::ui::Couleur& couleur, plat::ui::Police& police);

    // A click on a row of a column: the controller is told the tooltip,
    // the column, the row, the count and Option and Shift.
    void clic(plat::ui::VueTable& colonne, long ligne, int nbClics, unsigned modificateurs);
    void doubleClic(plat::ui::VueTable& colonne, long ligne, unsigned modificateurs)
    {
        clic(colonne, ligne, 2, modificateurs);
    }
    // A button of the bubble and a link (its number; an empty link 0).
    void textViewClickedOnCell(const TexoTextAttachmentCell& cellule);
    bool textViewClickedOnLink(const std::string& lien);
    void texoTooltipBulleDoubleClic();
    void cliqueSurNbCas();
    // The pointer over a button or a link of the explanation: its cursor
    // (the pointing hand) set 0.05 s later; leaving it cancels that and
    // sets the arrow.
    static constexpr const char* kCurseurMain = "pointingHand";
    static constexpr const char* kCurseurFleche = "arrow";
    void mouseEntered(const std::string& curseur);
    void mouseExited();
    const std::string& curseurCourant() const { return monCurseur; }

private:
    plat::ui::Fenetre* monParent;
    TexoCorrTextView* monTagView;
    std::function<CtrlCorrecteur*()> monControleur;
    std::unique_ptr<TexoTooltipPanel> monPanneau;
    TexoTooltipView* maVueFond = nullptr;
    TexoMatrix* maMatriceGraphie = nullptr;
    TexoMatrix* maMatriceMessage = nullptr;
    plat::ui::Vue* monScrollerView = nullptr;
    TexoTooltipBulle* monEditeur = nullptr;
    TooltipCocoa* monTT = nullptr;
    bool monAnimation = false;
    double monMultiplicateur = 1;
    double clippedBorderWidth_ = kBordScroller;
    bool defileurVertical = false;
    int monNbLignes = 0;
    std::shared_ptr<TexoTextAttachmentCell> maCelluleAnalysePartBref;
    std::shared_ptr<TexoTextAttachmentCell> maCelluleAnalysePartBulle;
    std::vector<std::shared_ptr<TexoTextAttachmentCell>> mesCellulesBoutonPlus;
    std::vector<std::shared_ptr<TexoTextAttachmentCell>> mesCellulesBoutonDico;
    std::shared_ptr<TexoTextAttachmentCell> maCelluleBoutonPlusOff;
    std::string monCurseur = kCurseurFleche;
    std::uint64_t monMinuteurCurseur = 0;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
};
