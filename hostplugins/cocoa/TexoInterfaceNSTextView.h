#pragma once
// Serves one editable text view of the host's window (the window model's
// DTextView) under the text-host protocol: positions are the view's UTF-16
// units. Replacements run as the view's own editing does: the first one of
// a run asks the view (and so its delegate) whether the range may change;
// the change is announced once, when the run ends (finaliseEdition, or the
// next reading, selection or length message). A refused change shuts the
// adapter down.
//
// Ranges: a start below 0 counts from 0 and an end past the text stops at
// its end; a range whose end comes before its start (once so bounded) is
// refused.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "hostplugins/cocoa/TexoInterfaceTexteur.h"

class DTextView;

class TexoInterfaceNSTextView : public TexoInterfaceTexteur {
public:
    // The view's class name that handles its own editing and change
    // notification (a word processor's view): replacements are typed
    // into it.
    static constexpr const char* kClasseVueAutonome = "NTTextView";

    explicit TexoInterfaceNSTextView(DTextView* vue);

    // Whether the host process is the application itself: its main bundle's
    // identifier is the application's.
    static bool HoteEstApplication();

    std::int32_t textLength() override;
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override;
    bool bringAppToFront() override;
    void finaliseEdition() override;
    void texteurMeurt() override { shutdown(); }

    bool JeSuisAutonome() const { return mJeSuisNisus; }
    bool JeSuisElvorin() const { return mJeSuisElvorin; }
    bool EnEdition() const { return mEnEdition; }

private:
    DTextView& Vue(plat::ui::Vue& v);
    // The range bounded to the text; false when it is reversed.
    static bool Borne(std::int32_t longueur, std::int32_t& debut, std::int32_t& fin);

    bool mJeSuisNisus = false;
    bool mJeSuisElvorin = false;
    bool mEnEdition = false;
};
