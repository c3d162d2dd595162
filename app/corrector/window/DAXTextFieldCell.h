#pragma once
// A text-field cell that answers two accessibility questions itself: its
// visible characters are its whole string (from 0 to its length, in
// characters), and its size is its cell size converted from its control
// view to that view's superview. Any other question gets the system's
// answer (none here). Main thread only.

#include <optional>
#include <string>

#include "platform/ui/Geometrie.h"

namespace plat::ui {
class Vue;
}

class DAXTextFieldCell {
public:
    static constexpr const char* kPlageVisible = "AXVisibleCharacterRange";
    static constexpr const char* kTaille = "AXSize";

    struct Plage {
        long debut;
        long longueur;
        bool operator==(const Plage&) const = default;
    };

    void setStringValue(std::string utf8);
    const std::string& stringValue() const { return monTexte; }
    void setCellSize(plat::ui::Taille t) { maTaille = t; }
    plat::ui::Taille cellSize() const { return maTaille; }
    void setControlView(plat::ui::Vue* vue) { maVue = vue; }

    // The visible characters' range, and the size in the superview.
    Plage plageVisible() const;
    plat::ui::Taille tailleAccessible() const;
    // The answer to an attribute as text ("{0, 5}", "{40, 17}"); none for
    // an attribute the system answers.
    std::optional<std::string> accessibilityAttributeValue(const std::string& attribut) const;

private:
    std::string monTexte;
    plat::ui::Taille maTaille{};
    plat::ui::Vue* maVue = nullptr;
};
