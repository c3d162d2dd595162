#pragma once
// The window of the module windows (dictionaries, guides): it looks at each
// key and click before the normal dispatch. Command with a horizontal arrow
// goes to the controller's navigation; the horizontal arrows in an article
// go to the web view's policy delegate; a printable key typed in an edited
// form cell ends the editing and goes to the controller; a single click on
// a word of an article selects the word as a double click would, except on
// images, synonym links ("liensyn") and where the click made a selection.
#include <string>

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"

// The messages of the controller (each answers whether it took the event).
class DelegueTexoFenModule : public plat::ui::DelegueFenetre {
public:
    virtual bool cmdNaviguer(const plat::ui::EvenementClavier&) { return false; }
    virtual bool noResponderFor(const std::string& selecteur, const plat::ui::EvenementClavier&)
    {
        (void)selecteur;
        return false;
    }
};

// A mouse event of the window.
struct EvenementSouris {
    bool enfoncee = true;  // down, else up
    plat::ui::Point point{};
    int nbClics = 1;
    unsigned modificateurs = 0;
};

class TexoFenModule : public plat::ui::Fenetre {
public:
    // The class of the synonym links of the articles.
    static constexpr const char* kClasseLienSynonyme = "liensyn";
    static constexpr const char* kSelecteurKeyDown = "keyDown:";

    explicit TexoFenModule(plat::ui::Rect cadre = {0, 0, 600, 400}) : Fenetre(cadre, "fenetre") {}
    // A key down: answers whether the window or its views took it.
    bool sendEvent(const plat::ui::EvenementClavier& e);
    // A mouse down or up at a point of the content view.
    bool sendEvent(const EvenementSouris& e);
    bool Touche(const std::string& touche) override { return sendEvent(plat::ui::EvenementClavier{touche}); }
};
