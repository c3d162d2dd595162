#pragma once
// The separator of the corrector's text view: one TexoSeparateur view
// inside the host view, placed 5 points in from each side of its rectangle.

#include "app/shell/Separateur.h"
#include "platform/ui/Geometrie.h"

class TexoSeparateur;
namespace plat::ui {
class Vue;
}  // namespace plat::ui

class SeparateurCocoa : public Separateur {
public:
    // Adds a separator view with an empty frame to the host view.
    explicit SeparateurCocoa(plat::ui::Vue& hote);
    // Removes the view from its superview.
    ~SeparateurCocoa() override;
    SeparateurCocoa(const SeparateurCocoa&) = delete;
    SeparateurCocoa& operator=(const SeparateurCocoa&) = delete;

    void Cache() override;
    bool EstVisible() const override;
    // The rectangle (of the host view) inset by 5 points on the left and on
    // the right, same y and height; marked for display.
    void Place(const plat::ui::Rect& rect);

    TexoSeparateur& Vue() const { return *maVue; }

private:
    TexoSeparateur* maVue;
};
