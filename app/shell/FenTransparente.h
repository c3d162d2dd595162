#pragma once
// The borderless, transparent window of the about box: moved by dragging
// its background (its top never above the main screen's top), closed at once
// by the Close command, and, while the credits are shown, pausing them on a
// mouse-down over the credits page, resuming them on a mouse-up and
// scrolling them with the wheel.

#include <string>

#include "platform/ui/Fenetre.h"

class FenAProposDElvorin;

namespace plat::ui {
class ElementMenu;
}  // namespace plat::ui

// One input event of the window, at a point of its content view.
struct EvenementFenetre {
    enum Genre { SourisEnfoncee, SourisRelachee, Molette, Autre };
    Genre genre = Autre;
    plat::ui::Point position{};
    double deltaY = 0;
};

class FenTransparente : public plat::ui::Fenetre {
public:
    // Whatever its caller asks, the window is borderless, buffered and made
    // at once, with a clear background, alpha 1, not opaque, with a shadow.
    explicit FenTransparente(plat::ui::Rect cadre = {0, 0, 400, 300});

    void MetsDelegue(FenAProposDElvorin* delegue) { monDelegue = delegue; }
    FenAProposDElvorin* Delegue() const { return monDelegue; }

    bool CanBecomeKeyWindow() const { return true; }
    bool CanBecomeMainWindow() const { return true; }
    // The Close command ("performClose:") is enabled; the others as a
    // window validates them (enabled).
    bool ValidateMenuItem(const plat::ui::ElementMenu& element) const;
    // Closes at once.
    void PerformClose();

    // Moving by the background, in screen coordinates.
    void MouseDown(plat::ui::Point ecran);
    void MouseDragged(plat::ui::Point ecran);

    // The credits' control, then the window's own dispatch.
    void SendEvent(const EvenementFenetre& e);

private:
    plat::ui::Point monPointInitial{};
    FenAProposDElvorin* monDelegue = nullptr;
};
