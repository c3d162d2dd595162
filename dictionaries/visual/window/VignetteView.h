#pragma once
// The view of one thumbnail in the visual dictionary's collection, 184 by
// 165 points: the thumbnail image (164 by 113), the white pop-up button of
// its label menu under it, and an enlarge button shown only while the
// thumbnail is the selected one (it opens the plate, as a double click
// does). The collection makes the views from the item file «Vignette» and
// connects each to one item at a time (setObjetConnectay).
//
// What the view shows follows its item through the item's observer, set
// when the view is connected and removed before it is connected again or
// goes: the image once the view was first drawn (the drawing loads the
// item), the chosen entry of the menu and the selected state.
//
// Coordinates run downwards from the top left: a click's fractions in the
// image are (x / 164, y / 113) of the image's own coordinates.

#include <memory>
#include <string>
#include <vector>

#include "controls/QCCollectionItemView.h"
#include "dictionaries/visual/window/PopUpButtonBlanc.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Vue.h"

class VignetteView : public plat::ui::Vue, public QCCollectionItemView {
public:
    static constexpr double kLargeurImage = 164;
    static constexpr double kHauteurImage = 113;
    // The system grey of the selected thumbnail's ground.
    static constexpr plat::ui::Couleur kGrisSelection{0.5, 0.5, 0.5, 1};

    explicit VignetteView(plat::ui::Rect cadre = {0, 0, 184, 165});
    ~VignetteView() override;

    static plat::ui::Taille taille() { return {184, 165}; }

    // The item (anything else, or null, leaves the view hidden and
    // empty).
    void setObjetConnectay(std::shared_ptr<QCObjetCollection> objet) override;
    const std::shared_ptr<QCObjetCollection>& objetConnectay() const override { return monObjet; }
    void setCollectionView(QCCollectionView* vue) override { monCollectionView = vue; }
    QCCollectionView* collectionView() const override { return monCollectionView; }
    VignetteCollectionItem* item() const { return monItem.get(); }

    bool vignetteSelectionnee() const { return maVignetteSelectionnee; }
    // Shows the enlarge button while true; redraws.
    void setVignetteSelectionnee(bool oui);
    // The collection's item action for this view (the enlarge button's).
    void simulerDoubleClic();

    // The view a point of the superview's coordinates falls in: the pop-up
    // or the enlarge button (a first press on a thumbnail not selected
    // selects it first and makes this view the first responder), this
    // view for any other point inside, null outside.
    plat::ui::Vue* hitTest(plat::ui::Point p);
    // A press in the view: in a selected thumbnail, a point of the image
    // on a sub-image chooses that sub-image's entry and highlights it;
    // then the collection's own handling (selection, double click).
    void mouseDown(plat::ui::Point p, int nbClics);
    // The rectangles of the pointing hand: the enlarge button when
    // selected, the image when not; when selected and the item offers a
    // choice, each sub-image's rectangle too.
    std::vector<plat::ui::Rect> resetCursorRects() const;

    bool SourisEnfoncee(plat::ui::Point p) override;
    std::string Curseur(plat::ui::Point p) const override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string TitreArbre() const override { return "Vignette"; }

    plat::ui::Controle& vueImage() { return *maVueImage; }
    PopUpButtonBlanc& boutonSelection() { return *monBoutonSelection; }
    plat::ui::Controle& boutonAgrandissement() { return *monBoutonAgrandissement; }
    bool imageEstLiee() const { return monImageLiee; }

private:
    void Observe(VignetteCollectionItem::Changement c);

    plat::ui::Controle* maVueImage = nullptr;
    PopUpButtonBlanc* monBoutonSelection = nullptr;
    plat::ui::Controle* monBoutonAgrandissement = nullptr;
    QCCollectionView* monCollectionView = nullptr;
    std::shared_ptr<VignetteCollectionItem> monItem;
    std::shared_ptr<QCObjetCollection> monObjet;
    bool maVignetteSelectionnee = false;
    // The image view's "value" bound to the item's image.
    bool monImageLiee = false;
};
