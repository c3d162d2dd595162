#pragma once
// The view of one plate of the visual dictionary: the plate's image, and
// over it the plate's labelled items, read afresh from the data at every
// draw (nothing is kept between two draws but the hit table the draw
// rebuilds): red markers on points and links, straight and special
// brackets, leader lines to white label boxes, and, for the selected label,
// a pale yellow bubble holding its name, its definition (two fields whose
// words can be clicked, CelluleSelectionMot) and a speaker
// button (three subviews placed by the draw). Coordinates run downwards
// from the top left, as the model lays out; the data's positions are
// fractions of a sub-image's box, itself a fraction of the image's
// rectangle, so the drawing scales with the view.
//
// Display modes: 0 the image only, 1 points (markers; a hovered marker
// shows its label, the placed labels of a sub-image appear once a click
// falls in its box), 2 labelled (every label with its leader line, no
// markers). With a label selected every other label, line and bracket is
// drawn at half opacity (markers are not), and the selected one last, over
// everything.
//
// The hit table lists, in drawing order, the rectangle of every marker,
// label box and (points mode) bracket drawn, with its label number; the
// bubble is not in it. A label without a term draws nothing and has no
// entry.

#include <cstdint>
#include <string>
#include <vector>

#include "dictionaries/visual/IdEcran.h"
#include "dictionaries/visual/ModelePanorel.h"
#include "dictionaries/visual/window/CtrlAffichagePanorel.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Vue.h"

namespace panorel {
class AccesDonneesPanorel;
}
class EcranPanorel;

// What the plate view tells: its selection changed (with the view), and the
// term of a label a click selected.
class DelegueEcranPanorel {
public:
    virtual ~DelegueEcranPanorel() = default;
    virtual void ecranPanorelDidChangeSelection(EcranPanorel& ecran) = 0;
    virtual void ecranPanorelDidChangeSelection(const std::string& terme) = 0;
};

class EcranPanorel : public plat::ui::Vue {
public:
    // An entry of the hit table.
    struct ToolTip {
        std::uint32_t idEtiquette = 0;
        plat::ui::Rect rect;
    };

    static constexpr std::uint8_t kModeImage = 0;
    static constexpr std::uint8_t kModePoints = 1;
    static constexpr std::uint8_t kModeEtiquettes = 2;
    // The bubble's width and the widths its fields are measured at.
    static constexpr double kLargeurBulle = 250;
    static constexpr double kLargeurMesureNom = 215;
    static constexpr double kLargeurDefinition = 242;
    // A label box's height.
    static constexpr double kHauteurBoite = 13;

    explicit EcranPanorel(plat::ui::Rect cadre = {});

    // Shows a plate and selects a label: the plate's image read from the
    // data (a plate without one keeps the image and selection shown). With
    // the module unavailable the plate shown is the one of label 635.
    void afficherEcran(const panorel::IdEcran& ecran, std::uint32_t selection);
    // Shows the plate that holds a label (0: nothing happens).
    void afficherEcranPourRequete(std::uint32_t etiquette, std::uint32_t selection);
    const panorel::IdEcran& ecranAffichay() const { return monIdEcran; }
    std::uint32_t IdVignette() const { return monIdEtiquette; }

    // The selected label (0: none). Selecting shows the bubble's three
    // subviews (unless the mode is 0) and gives the speaker button the
    // label's sound number.
    std::uint32_t etiquetteSelectionnee() const { return monEtiquetteSelectionnee; }
    void setEtiquetteSelectionnee(std::uint32_t etiquette);

    std::uint8_t modeAffichage() const { return monModeAffichage; }
    // Any mode but the labelled one deselects; every change forgets the
    // last click.
    void setModeAffichage(std::uint8_t mode);

    bool copyrightEstAffichay() const { return monCopyrightEstAffichay; }
    void setCopyrightEstAffichay(bool oui);

    // The plate's image, by its name in the images registry.
    void setImage(const std::string& nomImage);
    const std::string& Image() const { return monImage; }

    // The last click in the view (points mode shows the placed labels of
    // the sub-image it fell in); (-1, -1): none.
    void MetsDernierClic(plat::ui::Point p) { monDernierClic = p; }
    // The label of the marker under the mouse in points mode (0: none).
    void MetsSourisSurPoint(std::uint32_t etiquette) { maSourisSurPoint = etiquette; }

    void setDelegate(DelegueEcranPanorel* delegue) { monDelegate = delegue; }
    DelegueEcranPanorel* delegate() const { return monDelegate; }

    // A click: inside the bubble nothing happens; else the first entry of
    // the hit table under the point (the selected label's skipped) is
    // selected, and no entry deselects.
    void mouseDown(plat::ui::Point p);
    // The mouse over the view in points mode: the label of the last entry
    // under it shows its leader line; none hides it.
    void mouseMoved(plat::ui::Point p);
    // The rectangles of the pointing hand: every entry of the hit table
    // less the bubble, and the speaker button while it shows.
    std::vector<plat::ui::Rect> resetCursorRects() const;
    // `r` less `sauf`, in at most four pieces, appended to `rects`.
    static void addCursorRect(std::vector<plat::ui::Rect>& rects, const plat::ui::Rect& r, const plat::ui::Rect& sauf);
    // The speaker button's action at an event's time (seconds of the run
    // loop's clock): a click queued while the previous sound played is
    // dropped; else the label of the button's sound plays.
    void prononcerEtiquette(double tempsEvenement);

    // The promotion panel, beside the plate while the module is not
    // there. Shown only when the view's superview holds it and two other
    // views: the view gives up a banner's height along its origin's edge
    // (the banner, IncitatifPanorel2) and a side panel's width along its
    // right edge (IncitatifPanorel in a ConteneurPublicitePanorel), added
    // to the superview in that order. Hidden only when the superview holds
    // those five: the two go and the view takes its frame back.
    void afficherPublicite();
    void cacherPublicite();
    // The first button of a view's tree, depth first in subview order
    // (the view itself is not looked at); null.
    static plat::ui::Controle* trouveUnBoutonDansLaVue(plat::ui::Vue& vue);
    // The module's information page in the user's browser. Its address is
    // a setting the application gives (MetsAdresseInfoModule); with none
    // the banner's button is disabled and nothing opens.
    void enSavoirPlusModule();
    static void MetsAdresseInfoModule(std::string adresse);
    static const std::string& AdresseInfoModule();

    bool SourisEnfoncee(plat::ui::Point p) override;
    void SourisDeplacee(plat::ui::Point p) override;
    std::string Curseur(plat::ui::Point p) const override;

    const std::vector<ToolTip>& ToolTips() const { return mesToolTips; }
    const plat::ui::Rect& BulleSelection() const { return maBulleSelection; }
    plat::ui::Controle& BoutonHautParleur() { return *monBoutonHautParleur; }
    plat::ui::Controle& NomEtiquette() { return *monNomEtiquette; }
    plat::ui::Controle& Definition() { return *maDefinition; }

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

    // The drawing, each part into the context.
    void drawRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& sale);
    plat::ui::Rect donneImageRect() const;
    void drawCopyright(plat::ui::ContexteDessin& c, const plat::ui::Rect& sale) const;
    void drawPointsInRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& image);
    void drawFiletsInRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& image);
    void drawPoint(plat::ui::ContexteDessin& c, const panorel::CoordonneeEtiquette& point, const plat::ui::Rect& boite);
    void drawLien(plat::ui::ContexteDessin& c, const panorel::LienEtiquette& lien, const plat::ui::Rect& boite);
    // Answers the bracket's attachment point.
    plat::ui::Point drawCrochet(plat::ui::ContexteDessin& c, const panorel::CrochetEtiquette& crochet,
                                const plat::ui::Rect& boite);
    void drawCrochetSpecial(plat::ui::ContexteDessin& c, std::uint32_t etiquette);
    void drawFiletPoint(plat::ui::ContexteDessin& c, const panorel::Coordonnee& point, std::uint32_t etiquette,
                        const panorel::PositionEtiquette& position, const plat::ui::Rect& boite);
    void drawFiletLienEtiquette(plat::ui::ContexteDessin& c, const panorel::FiletLienEtiquette& filet,
                                const plat::ui::Rect& boite);
    void drawFiletCrochet(plat::ui::ContexteDessin& c, const panorel::CrochetEtiquette& crochet,
                          const panorel::PositionEtiquette& position, const plat::ui::Rect& boite);
    void drawFiletIllustration(plat::ui::ContexteDessin& c, const panorel::FiletIllustration& filet);
    void drawFilet(plat::ui::ContexteDessin& c, std::uint32_t etiquette, plat::ui::Point ancre, plat::ui::Point point,
                   std::uint8_t direction);
    plat::ui::Rect calculerRectBulleSelectionnee(plat::ui::Point ancre, plat::ui::Point point, std::uint8_t direction,
                                                 double largeur, double hauteur) const;

    // The box of a sub-image in the image's rectangle.
    plat::ui::Rect BoiteSousImage(std::uint32_t sousImage, const plat::ui::Rect& image) const;

private:
    panorel::AccesDonneesPanorel* Donnees() const;
    // The colour of a stroke of a label: black when selected, red at half
    // opacity when another is, plain red otherwise.
    plat::ui::Couleur CouleurTrait(std::uint32_t etiquette) const;
    void MontreChampsBulle(bool oui);

    plat::ui::Controle* monBoutonHautParleur = nullptr;
    plat::ui::Controle* monNomEtiquette = nullptr;
    plat::ui::Controle* maDefinition = nullptr;
    CtrlAffichagePanorel monCtrlAffichagePanorel;
    std::uint32_t monIdEtiquette = 0;
    panorel::IdEcran monIdEcran;
    std::string monImage;
    std::vector<ToolTip> mesToolTips;
    std::uint32_t monEtiquetteSelectionnee = 0;
    std::uint8_t monModeAffichage = kModeEtiquettes;
    plat::ui::Rect maBulleSelection{};
    double maDernierePrononciation = 0;
    DelegueEcranPanorel* monDelegate = nullptr;
    std::uint32_t maSourisSurPoint = 0;
    plat::ui::Point monDernierClic{-1, -1};
    bool monCopyrightEstAffichay = false;
};
