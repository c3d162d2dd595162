#pragma once
// The toolbar item of the application's buttons: an item with a view is
// validated like a menu item, by its target when it has a validation, else
// by its toolbar's delegate, and is disabled without either; its menu form
// follows its enabled state; a button view follows the toolbar's size.

#include <memory>
#include <string>

#include "platform/ui/ElementBarreOutils.h"

class TexoToolbarItem : public plat::ui::ElementBarreOutils {
public:
    explicit TexoToolbarItem(std::string identifiant);

    void Valide() override;
    // The inherited state, and the same for the menu form.
    void MetsActif(bool oui);
    // A button view takes the control size of the toolbar's size.
    void BarreChangeDeTaille(plat::ui::TailleBarre taille) override;
    std::unique_ptr<plat::ui::ElementBarreOutils> Copie() const override;
};
