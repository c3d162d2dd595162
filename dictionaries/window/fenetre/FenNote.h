#pragma once
// The note under the tabs of the dictionaries window: a small web view
// that shows the usage note of the chosen word, as tall as its document up
// to a fifth of the window's content (none for an empty note). A selection
// in it posts the replacement words' notification with its text.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/foundation/CentreNotifications.h"

class CtrlNote;

namespace plat::web {
class VueWeb;
}  // namespace plat::web

class FenNote {
public:
    static constexpr const char* kNotificationMotsRemplacement = "TexoDicoMotsRemplacementNotification";
    static constexpr const char* kCleTexteRemplacement = "TexoDicoMotsRemplacementTexteKey";
    // The height of a note whose document gives none.
    static constexpr double kHauteurParDefaut = 35;

    // Turns a note's XML into the page of a web view (the article tabs'
    // style sheet); without one the XML is loaded as it is.
    using AfficheurXML = std::function<void(plat::web::VueWeb& vue, const std::string& xml)>;
    static void InstalleAfficheurXML(AfficheurXML afficheur);

    FenNote() = default;
    ~FenNote();
    FenNote(const FenNote&) = delete;
    FenNote& operator=(const FenNote&) = delete;

    // Takes the note view (not owned) and observes its selection and its
    // frame.
    void awakeFromNib(plat::web::VueWeb* vue);
    plat::web::VueWeb* view() const { return noteView; }
    bool estVide() const { return jeSuisVide; }

    void afficheDocument(const std::string& xml);
    // The note of the controller, the empty page when it counts none.
    void rafraichisToi(const CtrlNote& note);
    // A new factor re-sizes the note; the same one does nothing.
    void setTextSizeMultiplier(double facteur);
    // The note's selection changed: a text not empty posts the
    // replacement words' notification.
    void webViewAChangeSelection();
    // Height 0 first, then the document's, bounded by a fifth of the
    // window's content; an empty note keeps 0.
    void verticalSizeToFit();
    // The document's height in the view (its script's answer, else its
    // lines of text at the view's width).
    double hauteurDocument() const;
    // Called after each sizing (the tab stack takes the room left).
    void metsQuandHauteurChange(std::function<void()> f) { quandHauteurChange = std::move(f); }

private:
    plat::web::VueWeb* noteView = nullptr;
    bool jeSuisVide = true;
    bool calculHauteurEnCours = false;
    std::function<void()> quandHauteurChange;
};
