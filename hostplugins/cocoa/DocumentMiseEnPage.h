#pragma once
// What the document adapter asks of a page-layout program's document
// window: the document (word processor, presentation or spreadsheet), its
// selection and texts to inspect, its pages, slides and sheets, and the
// views that show its boxes. The host implements it with its own classes;
// a message it may not answer returns whether it was answered.

#include <cstdint>
#include <memory>
#include <vector>

#include "hostplugins/cocoa/ObjetsMiseEnPage.h"

// An object the document lists (selected, or a text to inspect): it tells
// what it is, as the host's class tests would, each answer null when it is
// not of that kind.
class ObjetTexteMiseEnPage {
public:
    virtual ~ObjetTexteMiseEnPage();
    // A search position.
    virtual std::shared_ptr<PositionRechercheMiseEnPage> commePosition() { return nullptr; }
    // A text box's controller.
    virtual std::shared_ptr<ControleurTexteMiseEnPage> commeControleur() { return nullptr; }
    // A storage, a text frame or anything holding a text storage: the
    // controller of its text.
    virtual std::shared_ptr<ControleurTexteMiseEnPage> controleurDeSonTexte() { return nullptr; }
    // A table of cells: its table controller.
    virtual std::shared_ptr<ControleurTableMiseEnPage> tableController() { return nullptr; }
    // A table of text storages: the controller of each of them.
    virtual std::vector<std::shared_ptr<ControleurTexteMiseEnPage>> controleursDesStockages() { return {}; }
    // A text frame (a selected box, not a caret inside it).
    virtual bool estCadreTexte() { return false; }
};

enum class GenreDocumentMiseEnPage { Autre, TraitementDeTexte, Presentation, Tableur };

class DocumentMiseEnPage {
public:
    virtual ~DocumentMiseEnPage();
    virtual GenreDocumentMiseEnPage genre() = 0;
    // Whether the served canvas still has a superview (its window lives).
    virtual bool canevasEnFenetre() = 0;
    // Brings the canvas's window (and its program) to the front.
    virtual void amenePremierPlan() = 0;

    // The text services' active search position; null for none.
    virtual std::shared_ptr<PositionRechercheMiseEnPage> activeSearchPosition() = 0;
    // allSelectedSearchPositions of the model; false when not answered.
    virtual bool allSelectedSearchPositions(std::vector<std::shared_ptr<PositionRechercheMiseEnPage>>& positions) = 0;
    virtual std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> textsToInspect() = 0;
    // The first responder is a text view: its controller (else null).
    virtual std::shared_ptr<ControleurTexteMiseEnPage> controleurDuRepondeur() = 0;
    // The first responder is a text view, an outline or a light table.
    virtual bool repondeurDeSelection() = 0;
    // Whether the host selects through search positions, and those made
    // from a controller (searchPositionsFromSearchServices:).
    virtual bool aPositionsRecherche() = 0;
    virtual std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positionsDe(
        const std::shared_ptr<ControleurTexteMiseEnPage>& /*controleur*/)
    {
        return {};
    }

    // Word processor: every box of the document (its search positions, or
    // its text controllers), headers and footers of the current pages only.
    virtual std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> toutesLesBoites() { return {}; }
    // Presentation: the selected slides, else the visible ones; the search
    // positions of a slide; whether a text is visible on it (notes shown,
    // placeholders' visibility).
    virtual std::vector<std::shared_ptr<PageMiseEnPage>> diapositives() { return {}; }
    virtual std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positionsDeDiapositive(
        const std::shared_ptr<PageMiseEnPage>& /*diapositive*/)
    {
        return {};
    }
    virtual bool texteVisible(PositionRechercheMiseEnPage& /*texte*/, PageMiseEnPage& /*diapositive*/) { return true; }
    // Spreadsheet: the selected sheets, else all; a sheet's search
    // positions.
    virtual std::vector<std::shared_ptr<PageMiseEnPage>> feuilles() { return {}; }
    virtual std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positionsDeFeuille(
        const std::shared_ptr<PageMiseEnPage>& /*feuille*/)
    {
        return {};
    }

    // The page, slide or sheet showing a box given without one (its text
    // or table controller); null when none is found.
    virtual std::shared_ptr<PageMiseEnPage> pageDeBoite(const std::shared_ptr<ControleurTexteMiseEnPage>& /*texte*/,
                                                        const std::shared_ptr<ControleurTableMiseEnPage>& /*table*/)
    {
        return nullptr;
    }
    // The sheet or page in front; makes one the front one (false when not
    // answered); shows a slide.
    virtual std::shared_ptr<PageMiseEnPage> activeWorkspace() { return nullptr; }
    virtual bool setActiveWorkspace(const std::shared_ptr<PageMiseEnPage>& /*page*/) { return false; }
    virtual void navigueVersDiapositive(const std::shared_ptr<PageMiseEnPage>& /*diapositive*/) {}
    // Makes the view showing the box the editing target (a text view first
    // responder, a table's cell in editing at the box-relative position,
    // a drawable in editing).
    virtual void rendCibleEdition(const std::shared_ptr<ControleurTexteMiseEnPage>& /*texte*/,
                                  const std::shared_ptr<ControleurTableMiseEnPage>& /*table*/,
                                  std::int32_t /*positionDansBoite*/)
    {}
};
