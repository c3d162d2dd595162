#pragma once
// The controller of one box of the host's page-layout document: its view's
// storage and selection. It selects directly (no search positions).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostplugins/cocoa/ObjetsMiseEnPage.h"
#include "tests/hotes/hote-cocoa/StockageBoite.h"

class ControleurBoite : public ControleurTexteMiseEnPage {
public:
    explicit ControleurBoite(DTextView& vue) : monStockage(vue) {}
    DTextView& Vue() const { return monStockage.Vue(); }

    StockageMiseEnPage* storage() override { return &monStockage; }
    // The view's selection; none for a caret.
    std::vector<PlageMiseEnPage> selectionRanges() override;
    std::int32_t insertionCharIndex() override;
    bool conformeServicesRecherche() override { return false; }
    std::shared_ptr<PositionRechercheMiseEnPage> searchPosition(PlageMiseEnPage) override { return nullptr; }
    void activateSearchPosition(std::shared_ptr<PositionRechercheMiseEnPage>) override {}
    // Cut to the text.
    void selectRange(PlageMiseEnPage plage) override;
    bool canReplaceRange(PlageMiseEnPage plage, bool bipSinon) override;
    bool replaceAjuste(PlageMiseEnPage plage, const std::u16string& texte, bool ajuster) override;
    bool replace(PlageMiseEnPage plage, const std::u16string& texte) override;
    bool autoScrollDocumentToSelection() override { return true; }
    bool autoScrollDocumentToUserSelection() override { return true; }

private:
    StockageBoite monStockage;
};
