#pragma once
// The text view of the corrector window: the analysed text with its
// detections underlined by its layout manager. For every underline visible
// it keeps a clickable element (a cursor rectangle and a tracking rectangle
// whose owner, the window controller, learns when the pointer enters or
// leaves the underlined word), and a bridge zone between the word and its
// open tooltip. Clicks, the context menu, selection changes, the cancel
// command and the find moves go to the window controller and the correction
// controller; the text's font follows a size multiplier (zoom).
//
// The waits of a mouse down (0.2 s for a release, 0.6 s for a second click)
// run on the window model's timers. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/window/TexoLayoutManager.h"
#include "app/shell/DTextView.h"
#include "platform/ui/Minuteur.h"

class CtrlCorrecteur;
class Souligne;
class TexoCorrTextView;

// An event of a tracking rectangle: its tag, its user data (the underline
// record; null for the bridge zone, a background run or the tooltip) and
// the pointer in the view.
struct EvenementSuivi {
    long tag = 0;
    Souligne* donnee = nullptr;
    plat::ui::Point point{};
};

// The owner of tracking rectangles (the window controller).
class ProprietaireSuivi {
public:
    virtual ~ProprietaireSuivi();
    virtual void mouseEntered(const EvenementSuivi& e) = 0;
    virtual void mouseExited(const EvenementSuivi& e) = 0;
};

// What the text view asks of its window controller.
class DelegueCorrTextView {
public:
    virtual ~DelegueCorrTextView();
    // A click in the text: true when handled; `traiteApresDelai` (null for
    // a context click) set when the click should be handled after a delay.
    virtual bool clicDansFenCorr(const plat::ui::EvenementSouris& e, bool* traiteApresDelai, bool pourMenuC) = 0;
    virtual plat::ui::Menu* donneMenuContextuel(int /*quoi*/) { return nullptr; }
    // Printing begins (the text prepared); false when not answered.
    virtual bool debuteImpression() { return false; }
    // A key the text view received: the window's key table first (true
    // when it took the key).
    virtual bool toucheDuTexte(const plat::ui::EvenementClavier& /*e*/) { return false; }
    // The window's invalidation of the view's cursor rectangles.
    virtual void invalidateCursorRects() {}
    // The correction controller; null.
    virtual CtrlCorrecteur* controleurCorrection() const = 0;
    virtual bool selectionToucheRect(const plat::ui::Rect& r) = 0;
    virtual ProprietaireSuivi* proprietaireSuivi() = 0;
    // The shown tooltip's window frame (screen) and its detection's range
    // (UTF-16 units); false when no tooltip window is visible.
    virtual bool tooltipVisible(plat::ui::Rect& cadreEcran, std::int32_t& debut, std::int32_t& fin) = 0;
    // The view's rectangles of a range (UTF-16 units, view coordinates).
    virtual std::vector<plat::ui::Rect> rectArrayForCharacterRange(std::int32_t debut, std::int32_t longueur) const = 0;
    // A layout pass ended (after the container's width changed).
    virtual void layoutManagerDidCompleteLayoutForTextContainer(bool /*aLaFin*/) {}
};

class ElementCliquable {
public:
    // `souligne`: no value for a run with only a background colour, a null
    // pointer for the bridge zone.
    ElementCliquable(plat::ui::Rect cadre, std::optional<Souligne*> souligne, TexoCorrTextView* parent,
                     bool estZonePont);
    ~ElementCliquable();
    ElementCliquable(const ElementCliquable&) = delete;
    ElementCliquable& operator=(const ElementCliquable&) = delete;

    const std::optional<Souligne*>& objetSouligne() const { return monObjetSouligne; }
    const plat::ui::Rect& frame() const { return monFrame; }
    bool estZonePont() const { return jeSuisZonePont; }
    long tag() const { return monTag; }
    bool contientPoint(plat::ui::Point p) const { return monFrame.Contient(p); }
    // The cursor rectangle and the tracking rectangle installed again.
    void resetCursorRects();
    // Null: the tracking rectangle is removed from the parent.
    void viewWillMoveToWindow(const plat::ui::Fenetre* fenetre);
    std::string description() const;

private:
    std::optional<Souligne*> monObjetSouligne;
    plat::ui::Rect monFrame;
    TexoCorrTextView* monParent;
    bool jeSuisZonePont;
    long monTag = 0;
};

class TexoCorrTextView : public DTextView {
public:
    // The selection's granularity (a drag or Shift-click extends by it).
    enum class Granularite { Caractere, Mot, Paragraphe };
    // The characters of a selection (UTF-16 units).
    struct Plage {
        std::int32_t debut = 0;
        std::int32_t longueur = 0;
        bool operator==(const Plage&) const = default;
    };
    // A cursor rectangle.
    struct RectCurseur {
        plat::ui::Rect rect;
        std::string curseur;
    };
    // A tracking rectangle.
    struct RectSuivi {
        long tag;
        plat::ui::Rect rect;
        ProprietaireSuivi* proprietaire;
        Souligne* donnee;
        bool dedans;
    };

    static constexpr double kAttenteRelachement = 0.2;
    static constexpr double kAttenteDoubleClic = 0.6;

    explicit TexoCorrTextView(plat::ui::Rect cadre = {});
    ~TexoCorrTextView() override;

    void MetsDelegueCorr(DelegueCorrTextView* delegue) { monDelegueCorr = delegue; }
    DelegueCorrTextView* delegueCorr() const { return monDelegueCorr; }
    TexoLayoutManager& layoutManager() { return monLayoutManager; }
    const TexoLayoutManager& layoutManager() const { return monLayoutManager; }

    std::int32_t longueur() const { return Longueur(); }
    // Every temporary attribute removed, the text emptied.
    void vide();
    float textSizeMultiplier() const { return monMultiplicateur; }
    void setTextSizeMultiplier(float m);
    // The multiplier as stored (the interface file's value), unchecked.
    void MetsMultiplicateurStocke(float m) { monMultiplicateur = m; }

    // ---- Clickable elements
    void creeRegionsSoulignes();
    void creeRegionEntreSouligneEtInfobulle();
    void cacheRegionEntreSouligneEtInfobulle();
    bool sourisDansZonePont(const plat::ui::EvenementSouris& e) const;
    // Whether the pointer (its last known position) lies in the first
    // element of that underline.
    bool sourisDansZoneSouligne(const std::optional<Souligne*>& souligne) const;
    const std::vector<std::unique_ptr<ElementCliquable>>& elementsCliquables() const { return mesElementsCliquables; }
    const ElementCliquable* zonePont() const { return maZonePont.get(); }

    // ---- Cursor and tracking rectangles
    void resetCursorRects();
    // The window's invalidation: the rectangles are rebuilt on the next
    // turn of the loop.
    void invalideRectsCurseur();
    long addTrackingRect(const plat::ui::Rect& r, ProprietaireSuivi* proprietaire, Souligne* donnee,
                         bool supposeDedans);
    void removeTrackingRect(long tag);
    void addCursorRect(const plat::ui::Rect& r, std::string curseur);
    const std::vector<RectSuivi>& rectsSuivi() const { return mesRectsSuivi; }
    const std::vector<RectCurseur>& rectsCurseur() const { return mesRectsCurseur; }
    // The pointer's last known position in the view; none before it moved.
    std::optional<plat::ui::Point> positionSouris() const { return maPositionSouris; }

    // ---- Mouse
    void mouseDown(const plat::ui::EvenementSouris& e);
    void mouseUp(const plat::ui::EvenementSouris& e);
    // The pointer moved (tracking rectangles entered and left); then passed
    // on unchanged.
    void mouseMoved(const plat::ui::EvenementSouris& e);
    plat::ui::Menu* menuForEvent(const plat::ui::EvenementSouris& e);
    // A key: offered to the window's key table first, then the text's own.
    bool ToucheTexte(const plat::ui::EvenementClavier& e) override;
    // The character (UTF-16 units) under a point of the view; the text's
    // length past its end.
    std::int32_t characterIndexForPoint(plat::ui::Point p) const;
    // The text system's own handling of a press: a caret, a word or a
    // paragraph at the point, extended with Shift.
    void mouseDownSysteme(const plat::ui::EvenementSouris& e);
    // Presses the text system handled, and drags of the selection begun.
    int nbClicsSysteme() const { return monNbClicsSysteme; }
    int nbGlissements() const { return monNbGlissements; }
    const std::optional<plat::ui::EvenementSouris>& dernierClic() const { return monDernierClic; }

    // ---- Selection
    void MetsSelection(std::int32_t debut, std::int32_t longueur) override;
    Granularite selectionGranularity() const { return maGranularite; }
    void setSelectionGranularity(Granularite g) { maGranularite = g; }
    Plage selectionRangeForProposedRange(Plage proposee, Granularite g);
    void performFindPanelAction(long tag, const std::function<void(DTextView&)>& rechercheTexte);

    // ---- Commands
    // The menu command by its action name ("cut:"...): enabled or not.
    bool validateMenuItem(const std::string& action);
    void cancel();
    // Printing: the controller prepares the text, the system's answer.
    bool knowsPageRange();
    // The header and the footer of a printed page.
    void drawPageBorderWithSize(plat::ui::ContexteDessin& c, plat::ui::Taille page, const std::string& titre,
                                double margeHaut, double margeBas, double margeGauche, double margeDroite);
    bool permetSelectionsMultiples() const { return false; }

    // ---- Geometry (text container coordinates: add the inset for the view)
    // The rectangles of a byte range, one per line.
    std::vector<plat::ui::Rect> RectanglesLignes(long debut, long longueur) const;
    // The same for many ranges: the layout checked once by PrepareGeometrie,
    // then the ranges asked without checking it again (no edit between).
    void PrepareGeometrie() const { Glyphes(); }
    std::vector<plat::ui::Rect> RectanglesLignesPrepares(long debut, long longueur) const;
    // Where a byte range's lines lie against the band [hautZone, basZone)
    // of the container (prepared geometry): -1 all above it, 1 all below
    // it, 0 across it (or on no line).
    int PlaceDansZone(long debut, long longueur, double hautZone, double basZone) const;
    // The lines as laid out, their breaks asked of the typesetter.
    std::vector<plat::ui::FragmentLigne> Lignes() const override;
    // The visible part of the view (its bounds when it is not scrolled).
    plat::ui::Rect RectVisible() const;

    // ---- As a text view of the model
    bool SourisTexte(const plat::ui::EvenementSouris& e) override;
    plat::ui::Menu* MenuContextuelTexte(const plat::ui::EvenementSouris& e) override { return menuForEvent(e); }
    bool AccepteDepots() const override { return false; }
    bool CollageTexteSeul() const override { return true; }
    // The underlines, over the text.
    void DessineSurcouche(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    void AnnuleAttente();
    // The click goes to the window controller (step after the waits).
    void ClicAuControleur(const plat::ui::EvenementSouris& e);
    void ApresSysteme(const plat::ui::EvenementSouris& e);
    // The lines of the text (container coordinates), laid out again when
    // the text, the font or the width changed.
    void Glyphes() const;
    // The lines [first, last) a byte range lies on.
    std::pair<std::size_t, std::size_t> LignesDePlage(long debut, long longueur) const;

    float monMultiplicateur = 1;
    std::optional<plat::ui::EvenementSouris> monDernierClic;
    std::unique_ptr<ElementCliquable> maZonePont;
    std::vector<std::unique_ptr<ElementCliquable>> mesElementsCliquables;
    DelegueCorrTextView* monDelegueCorr = nullptr;
    mutable TexoLayoutManager monLayoutManager;
    mutable plat::ui::Minuteur::Id monMinuteurMiseEnPage = 0;
    Granularite maGranularite = Granularite::Caractere;

    std::vector<RectSuivi> mesRectsSuivi;
    std::vector<RectCurseur> mesRectsCurseur;
    long monProchainTag = 0;
    std::optional<plat::ui::Point> maPositionSouris;

    enum class Attente { Aucune, Relachement, DoubleClic };
    Attente monAttente = Attente::Aucune;
    plat::ui::Minuteur::Id monMinuteurAttente = 0;
    plat::ui::Minuteur::Id monMinuteurCurseurs = 0;
    int monNbClicsSysteme = 0;
    int monNbGlissements = 0;

    mutable std::string mesGlyphesTexte;
    mutable plat::ui::Police mesGlyphesPolice{};
    mutable double mesGlyphesLargeur = -1;
    mutable std::vector<long> mesGlyphesSansCoupure;
    mutable bool mesGlyphesFaits = false;
    mutable std::vector<plat::ui::FragmentLigne> mesLignesGlyphes;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
};
