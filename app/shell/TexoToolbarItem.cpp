/*
 * Enabled state flows one way here: Valide gets a yes or no from the first source available, and
 * MetsActif hands it to both the item and its menu form.
 */
#include "app/shell/TexoToolbarItem.h"

#include "app/shell/DToolbarBouton.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ElementMenu.h"

TexoToolbarItem::TexoToolbarItem(std::string identifiant) : plat::ui::ElementBarreOutils(std::move(identifiant)) {}

void TexoToolbarItem::Valide()
{
    if (VueElement() == nullptr) {
        plat::ui::ElementBarreOutils::Valide();
        return;
    }
    // The item's own validation wins; the delegate is not asked when there is one.
    if (ValidationCible()) {
        MetsActif(ValidationCible()(*this));
    } else if (Barre() != nullptr && Barre()->ValidationDelegue()) {
        MetsActif(Barre()->ValidationDelegue()(*this));
    } else {
        MetsActif(false);
    }
}

void TexoToolbarItem::MetsActif(bool oui)
{
    plat::ui::ElementBarreOutils::MetsActif(oui);
    // The menu form is validated with a function that ignores its argument and returns the state
    // just set.
    if (MenuForme() != nullptr) MenuForme()->Valide([oui](const plat::ui::ElementMenu&) { return oui; });
}

void TexoToolbarItem::BarreChangeDeTaille(plat::ui::TailleBarre taille)
{
    // The cast gives null without a view or for another kind of view, which then keeps its size.
    if (auto* bouton = dynamic_cast<DToolbarBouton*>(VueElement())) {
        bouton->SetControlSize(taille == plat::ui::TailleBarre::Petite ? TailleControle::Petite
                                                                       : TailleControle::Normale);
    }
}

std::unique_ptr<plat::ui::ElementBarreOutils> TexoToolbarItem::Copie() const
{
    auto copie = std::make_unique<TexoToolbarItem>(Identifiant());
    copie->CopieProprietesDe(*this);
    return copie;
}
