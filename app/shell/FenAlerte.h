#pragma once
// The parent window of an alert. A parent whose window is not on screen
// counts as no parent.

namespace plat::ui {
class Fenetre;
}  // namespace plat::ui

class FenAlerte {
public:
    virtual ~FenAlerte();
    // The window of the parent; null for none.
    virtual plat::ui::Fenetre* DonneFenetre() const = 0;
    // The window when it is on screen (a number above 0), else null.
    plat::ui::Fenetre* FenetreAffichee() const;
};
