#pragma once
// Serves an editable web document view (a mail composer's, an HTML
// editor's) under the text-host protocol. The engine has no plain-text
// model: positions go to document ranges and back through the view's frame
// (or, in older engines, the frame's bridge), looked up again at every
// message so that a reloaded frame is followed. For the corrector, quoted
// mail text can be masked: reading walks the document's nodes and gives
// U+0007 for each position of a quoted block, so positions elsewhere are
// unchanged and the quote is never read.
//
// Older engines (before 528.5) swap the range comparisons "start to end"
// and "end to start"; the adapter reads the engine's version once and asks
// for the mode they mean.
//
// Main thread only (the host's).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/VueWeb.h"

class TexoInterfaceWebHTMLView : public TexoProtoTexteur {
public:
    // initWithID: keeps the view unless it has neither bridge nor frame.
    explicit TexoInterfaceWebHTMLView(std::shared_ptr<VueWeb> vue);
    ~TexoInterfaceWebHTMLView() override;

    // Whether an engine of this bundle version swaps the two comparison
    // modes: a major version below 528 (its first character dropped when
    // it has more than three), or 528 with a minor below 5.
    static bool ComparaisonsInversees(const std::string& version);

    void setQuandArrete(std::function<void()> f) { mDelegate = std::move(f); }

    std::int32_t textLength() override;
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override;
    bool bringAppToFront() override;
    void texteurMeurt() override { shutdown(); }
    void setExclureTexteRepris(bool exclure) override { supprimeTexteRepris = exclure; }
    void initPourCorrecteur() override { invocationPourCorrecteur = true; }

    void shutdown();
    bool EstArrete() const { return mID == nullptr; }
    bool ErrCompareBoundaryPoints() const { return err_CompareBoundaryPoints; }
    bool PontPresent() const { return bridgePresent; }

private:
    // The live view with its converter refreshed; null (shut down) when
    // the view is gone.
    VueWeb* Vue();
    // The range's text with quoted blocks masked.
    std::u16string TexteMasque(PlageDOM& r, std::int64_t longueurR);

    std::shared_ptr<VueWeb> mID;
    std::function<void()> mDelegate;
    bool supprimeTexteRepris = false;
    ConvertisseurWeb* webFrameBridge = nullptr;
    bool bridgePresent = false;
    bool err_CompareBoundaryPoints = false;
    bool invocationPourCorrecteur = false;
};
