#pragma once
// Serves one table of a page-layout document as one text: its cells in the
// table's order, a cell of n > 0 units taking n + 1 positions (its text and
// a U+000C separator), an empty cell none. A cell that cannot be edited,
// or holds a value that is not text, reads as U+0007 repeated to its
// length (masked from the corrector); the cell being edited reads its live
// text. Selection and replacement go through the host's search positions;
// the last reported selection is kept so that a replacement of exactly
// that range, while the host still has it active, reuses it. Never vended
// by itself; textLength answers -1 (the document's adapter measures).
//
// Main thread only (the host's).

#include <cstdint>
#include <memory>
#include <string>

#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/ObjetsMiseEnPage.h"

class TexoInterfaceSFTTableController : public TexoProtoTexteur {
public:
    // initWithID: keeps the table's controller (null: shut down).
    explicit TexoInterfaceSFTTableController(std::shared_ptr<ControleurTableMiseEnPage> controleur);
    ~TexoInterfaceSFTTableController() override;

    // The table's length in its positions: each non-empty cell's length
    // plus one, the cell being edited by its live text.
    static std::int32_t LongueurTable(ControleurTableMiseEnPage& table);

    std::int32_t textLength() override { return -1; }
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override { return true; }
    bool bringWindowToFront() override { return true; }
    bool bringAppToFront() override { return true; }
    void texteurMeurt() override { shutdown(); }

    // Releases the controller and the last selection (once).
    void shutdown();
    bool EstArrete() const { return mID == nullptr; }
    bool ASelectionGardee() const { return lastSelection != nullptr; }

private:
    // The first cell whose positions reach past `debut`: its coordinates and
    // the range from `debut` to `fin` cut to its text (the earlier cells'
    // positions taken off); false when there is none.
    bool CelluleDe(std::int32_t debut, std::int32_t fin, CoordonneesCellule& coordonnees, PlageMiseEnPage& plage);
    void OublieSelection();

    std::shared_ptr<ControleurTableMiseEnPage> mID;
    std::shared_ptr<PositionRechercheMiseEnPage> lastSelection;
    std::int32_t lastSelPosStart = 0;
    std::int32_t lastSelPosEnd = 0;
};
