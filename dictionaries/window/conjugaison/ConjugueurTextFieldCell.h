#pragma once
// One conjugated form of the conjugation panels. The cell draws its form
// with three markings the conjugation tab sets from the work's form
// entries: the ending in green, the object pronoun inserted by the
// agreement case in dark grey, and the occurrence of the consulted word on
// the highlight colour of the settings. A form that has a euphonic twin
// carries a small slanted label «e1», «e2»… after it; the twin carries the
// same one, and pointing at either label lights both (through
// GestionnaireFormesEuphoniques). The cell keeps a tool tip with its whole
// form and gives the form to consult, object pronoun cut out and
// contractions written out.
//
// Ranges (object, highlight) and the ending length count UTF-16 units, as
// the work's entries give them; the text is kept in UTF-8. A range that
// does not lie inside the text marks nothing. Main thread only.

#include <memory>
#include <string>

#include "platform/ui/AttributsTexte.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/TexteAttribue.h"

namespace plat::ui {
class Menu;
}  // namespace plat::ui

class ConjugueurTextFieldCell;

// What a cell needs of the view that shows it (its matrix): redrawing,
// tool-tip rectangles (whose text the cell gives) and tracking rectangles
// (whose entries and exits reach the cell with their user data). Tags are
// above 0; 0 stands for none.
class HoteCellulesConjugueur {
public:
    virtual ~HoteCellulesConjugueur() = default;
    virtual void redessineCellules() = 0;
    virtual long ajouteBulle(const plat::ui::Rect& rect, ConjugueurTextFieldCell* proprietaire) = 0;
    virtual void retireBulle(long tag) = 0;
    virtual long ajouteSuivi(const plat::ui::Rect& rect, ConjugueurTextFieldCell* proprietaire, int donnee) = 0;
    virtual void retireSuivi(long tag) = 0;
};

class ConjugueurTextFieldCell {
public:
    // A range of UTF-16 units; kNonTrouve as its location for none.
    struct Plage {
        long location = 0;
        long length = 0;
        bool operator==(const Plage&) const = default;
    };
    static constexpr long kNonTrouve = -1;
    // The colour of the endings.
    static constexpr plat::ui::Couleur kCouleurTerminaison{0, 120.0 / 255, 12.0 / 255, 1};
    static constexpr plat::ui::Couleur kGris{0.5, 0.5, 0.5, 1};
    static constexpr plat::ui::Couleur kGrisFonce{1.0 / 3, 1.0 / 3, 1.0 / 3, 1};
    static constexpr plat::ui::Couleur kGrisClair{2.0 / 3, 2.0 / 3, 2.0 / 3, 1};
    // The slant of the euphonic label.
    static constexpr double kObliquiteEtiquette = 0.2;

    // The system font of size 10, no marking, selectable.
    ConjugueurTextFieldCell();
    // Leaves the euphonic registry and the host's rectangles.
    ~ConjugueurTextFieldCell();
    ConjugueurTextFieldCell(const ConjugueurTextFieldCell&) = delete;
    ConjugueurTextFieldCell& operator=(const ConjugueurTextFieldCell&) = delete;

    // ---- Value and font.
    // The plain text: the attributed value becomes it in the cell's font.
    void setStringValue(std::string utf8);
    const std::string& stringValue() const { return texte_.Texte(); }
    void setAttributedStringValue(plat::ui::TexteAttribue texte) { texte_ = std::move(texte); }
    const plat::ui::TexteAttribue& attributedStringValue() const { return texte_; }
    // The font, also the one every form is drawn with.
    void setFont(const plat::ui::Police& police);
    const plat::ui::Police& font() const { return police_; }
    const plat::ui::AttributsTexte& lastAttributes() const { return lastAttributes_; }

    bool isEnabled() const { return actif_; }
    void setEnabled(bool oui) { actif_ = oui; }
    bool isSelectable() const { return selectionnable_; }
    void setSelectable(bool oui);

    // The view that shows the cell (not owned; null for none).
    void setControlView(HoteCellulesConjugueur* hote) { hote_ = hote; }
    HoteCellulesConjugueur* controlView() const { return hote_; }

    // ---- The markings.
    // A number above 0 registers the cell under it; a change redraws.
    void setFormeEuphonique(int numero);
    int formeEuphonique() const { return formeEuphonique_; }
    void setAfficherBackgroundEtiquette(bool oui);
    bool afficherBackgroundEtiquette() const { return afficherBackgroundEtiquette_; }
    void setAfficherTiretLorsqueVide(bool oui) { afficherTiretLorsqueVide_ = oui; }
    bool afficherTiretLorsqueVide() const { return afficherTiretLorsqueVide_; }
    void setLongueurTerminaison(unsigned n);
    unsigned longueurTerminaison() const { return longueurTerminaison_; }
    void setRangeCOD(Plage plage);
    Plage rangeCOD() const { return cod_; }
    void setSurlignay(Plage plage) { surlignay_ = plage; }
    Plage surlignay() const { return surlignay_; }
    bool estSurlignay() const { return surlignay_.location != kNonTrouve && surlignay_.length != 0; }

    // ---- Drawing. The interior at `rect` of the host's bounds; `ecran`
    // false when the drawing goes to paper (the label then stays grey,
    // without background). The previous drawing's tool tip and tracking
    // rectangles are replaced.
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect, bool ecran);
    // The text as last drawn (with its markings).
    const plat::ui::TexteAttribue& texteDessine() const { return dernierDessin_; }
    long toolTipTag() const { return toolTipTag_; }
    long etiquetteTrackingRect() const { return etiquetteTrackingRect_; }
    // The place of the form and of the label in the last drawing (empty
    // without a label).
    const plat::ui::Rect& cadreForme() const { return cadreForme_; }
    const plat::ui::Rect& cadreEtiquette() const { return cadreEtiquette_; }

    // The tool tip: the whole form, "" for none.
    std::string stringForToolTip() const { return stringValue(); }
    // The context menu (not owned; the tab's) and its copy titled with the
    // form, which the tab's menu delegate reads.
    void setMenu(plat::ui::Menu* menu) { menu_ = menu; }
    std::unique_ptr<plat::ui::Menu> menu() const;

    // The label's tracking rectangle: pointing at it lights every label of
    // the number, leaving it dims them.
    void mouseEntered();
    void mouseExited();

    // The form to consult: the object pronoun cut out (when its range lies
    // inside the text), then, from four characters up, «ns »/«vs » written
    // out as «nous »/«vous ».
    std::string donneChaineSansContraction() const;

    // The highlight colour of the settings (their default without them).
    static plat::ui::Couleur couleurSurlignage();

private:
    void Redessine();
    void RetireRectangles();

    plat::ui::TexteAttribue texte_;
    plat::ui::Police police_{"system", 10, false, false};
    plat::ui::AttributsTexte lastAttributes_;
    bool afficherBackgroundEtiquette_ = false;
    bool afficherTiretLorsqueVide_ = false;
    Plage cod_{0, 0};
    bool selectable_ = true;
    bool selectionnable_ = true;
    bool actif_ = true;
    Plage surlignay_{kNonTrouve, 0};
    int formeEuphonique_ = 0;
    unsigned longueurTerminaison_ = 0;
    long toolTipTag_ = 0;
    long etiquetteTrackingRect_ = 0;
    HoteCellulesConjugueur* hote_ = nullptr;
    plat::ui::Menu* menu_ = nullptr;
    plat::ui::TexteAttribue dernierDessin_;
    plat::ui::Rect cadreForme_{};
    plat::ui::Rect cadreEtiquette_{};
};
