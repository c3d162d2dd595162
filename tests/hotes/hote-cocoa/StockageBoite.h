#pragma once
// The storage of one box of the host's page-layout document: the text of
// the box's view (UTF-16 positions), without smart fields or attachments.
// Its changes go through the view, which shows them and records their undo.

#include <cstdint>
#include <string>
#include <vector>

#include "hostplugins/cocoa/ObjetsMiseEnPage.h"

class DTextView;

class StockageBoite : public StockageMiseEnPage {
public:
    // The view belongs to the host's window, which outlives the storage.
    explicit StockageBoite(DTextView& vue) : maVue(vue) {}
    DTextView& Vue() const { return maVue; }

    bool string(std::u16string& texte) override;
    std::int32_t characterCount() override;
    bool repondChampsIntelligents() override { return false; }
    bool hasSmartFieldsInRange(PlageMiseEnPage) override { return false; }
    std::vector<ChampIntelligentMiseEnPage*> arrayOfSmartFields() override { return {}; }
    bool contientAttachement(PlageMiseEnPage) override { return false; }
    void beginEditing() override {}
    void endEditing() override {}
    // A range outside the text is refused (nothing changes).
    void replaceCharactersInRange(PlageMiseEnPage plage, const std::u16string& texte) override;
    // The same, false when the range is outside the text or the view's
    // delegate refuses the change.
    bool Remplace(PlageMiseEnPage plage, const std::u16string& texte);

private:
    DTextView& maVue;
};
