#pragma once
// Serves one flowing-text box of a page-layout document (its controller and
// the controller's storage) under the text-host protocol, in positions of
// the box: the storage's text in which each smart field that cannot be
// edited counts as one position (read as U+000C). The host's object and
// break characters are read as the corrector's: U+0004 to U+0007 as
// U+000C, U+000E as U+0007. Never vended by itself: the document's adapter
// hands it the messages of its current box and measures the box itself
// (textLength answers -1).
//
// Main thread only (the host's).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/ObjetsMiseEnPage.h"

class TexoInterfaceSFWPController : public TexoProtoTexteur {
public:
    // initWithID: keeps the controller (null: shut down from the start).
    explicit TexoInterfaceSFWPController(std::shared_ptr<ControleurTexteMiseEnPage> controleur);
    ~TexoInterfaceSFWPController() override;

    // The excluded ranges of a storage, sorted (see rangeCompare).
    static std::vector<PlageMiseEnPage> sortedExcludedRangesForStorage(StockageMiseEnPage& stockage);
    // The order of two range values: -1, 0 (the same) or 1; the range that
    // ends first comes first, then the one that starts first.
    static int rangeCompare(PlageMiseEnPage a, PlageMiseEnPage b);
    // A box range (first position, length) as the storage ranges it covers,
    // in order; the last one may be empty (a range ending on a field).
    static std::vector<PlageMiseEnPage> rangesForElvorinRange(PlageMiseEnPage boite,
                                                              const std::vector<PlageMiseEnPage>& exclues);
    // A storage range as a box range.
    static PlageMiseEnPage elvorinRangeForRange(PlageMiseEnPage plage, const std::vector<PlageMiseEnPage>& exclues);
    // The replacement text's control and format characters (other than
    // white space, line ends and U+2060) as U+2060, which the storage keeps
    // as an invisible joiner.
    static std::u16string TexteRemplacement(const std::u16string& texte);

    // The box's length in its positions; -1 when shut down or without
    // storage.
    std::int32_t LongueurBoite();

    std::int32_t textLength() override { return -1; }
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override { return true; }
    bool bringAppToFront() override { return true; }
    void texteurMeurt() override { shutdown(); }

    // Releases the controller (once).
    void shutdown() { mID.reset(); }
    bool EstArrete() const { return mID == nullptr; }

private:
    std::shared_ptr<ControleurTexteMiseEnPage> mID;
};
