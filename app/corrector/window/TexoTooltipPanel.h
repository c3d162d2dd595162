#pragma once
// The tooltip's panel: a borderless, slightly transparent window with a
// clear background that never becomes key, so that the keyboard stays with
// the corrector's text. Its menu items are validated by the main window's
// chain. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Fenetre.h"

class TexoTooltipPanel : public plat::ui::Fenetre {
public:
    static constexpr double kAlpha = 0.95;
    // One link of the validation chain: an answer, or none to ask the next.
    using Validateur = std::function<std::optional<bool>(const std::string& action)>;

    // The style asked is ignored: the panel is always borderless.
    explicit TexoTooltipPanel(plat::ui::Rect cadre, int styleIgnore = 0);

    bool canBecomeKeyWindow() const { return false; }
    bool isOpaque() const { return false; }
    // Leaves its parent's children, then goes off the screen.
    void orderOut();
    // Closes, then asks the main window to close.
    void performClose();
    // Yes for performClose:, else the first of the chain that answers
    // (the main window's first responder, the main window, its delegate,
    // the application, its delegate); no when none does.
    bool validateMenuItem(const std::string& action) const;
    void metsChaineValidation(std::vector<Validateur> chaine) { maChaine = std::move(chaine); }
    // The frame for a content size, the top edge kept.
    void setFrameForContentSizeMaintainingOrigin(plat::ui::Taille taille, bool anime);

private:
    std::vector<Validateur> maChaine;
};
