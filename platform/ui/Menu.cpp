/*
 * Menus own their items and an item owns its submenu, so the tree is freed from the top. Changes
 * of title, content and validation are signalled to the object's peer after the state is updated.
 * Validation sets `actif_`, which Choisis then consults before running the action.
 */
#include "platform/ui/Menu.h"

namespace plat::ui {

ElementMenu::ElementMenu(std::string titre, long tag) : ObjetUI("element-menu"), titre_(std::move(titre)), tag_(tag) {}

ElementMenu::~ElementMenu() = default;

void ElementMenu::MetsTitre(std::string titre)
{
    titre_ = std::move(titre);
    SignalePropriete("titre", titre_);
}

void ElementMenu::MetsSousMenu(std::unique_ptr<Menu> m)
{
    sousMenu_ = std::move(m);
    Signale(EvenementPair{GenreEvenement::SousObjet, "sous-menu", sousMenu_ ? sousMenu_->Identifiant() : ""});
}

bool ElementMenu::Valide(const Validateur& validateur)
{
    // Cleared first so that a reason left by the validator is its own; it is kept only when the
    // item ends up disabled.
    raison_.clear();
    // Without a validator the item is enabled.
    actif_ = validateur ? validateur(*this) : true;
    if (actif_) raison_.clear();
    Signale(EvenementPair{GenreEvenement::ValidationMenu, {}, actif_ ? "1" : "0"});
    return actif_;
}

void ElementMenu::Choisis()
{
    if (!actif_ || !action_) return;
    // A copy is called, so the callable stays alive if the action replaces itself on the item.
    auto a = action_;
    a(*this);
}

Menu::Menu(std::string titre) : ObjetUI("menu"), titre_(std::move(titre)) {}

Menu::~Menu() = default;

ElementMenu& Menu::AjouteElement(std::string titre, long tag)
{
    elements_.push_back(std::make_unique<ElementMenu>(std::move(titre), tag));
    Signale(EvenementPair{GenreEvenement::SousObjet, "ajoute", elements_.back()->Titre()});
    return *elements_.back();
}

std::unique_ptr<ElementMenu> Menu::RetireElement(size_t index)
{
    if (index >= elements_.size()) return nullptr;
    // Moved out before the slot is erased, so the item survives for the event and the caller.
    auto element = std::move(elements_[index]);
    elements_.erase(elements_.begin() + static_cast<long>(index));
    Signale(EvenementPair{GenreEvenement::SousObjet, "retire", element->Titre()});
    return element;
}

ElementMenu* Menu::ElementDeTag(long tag) const
{
    // The first match wins, and submenus are not searched.
    for (const auto& e : elements_) {
        if (e->Tag() == tag) return e.get();
    }
    return nullptr;
}

void Menu::ValideTout(const ElementMenu::Validateur& validateur)
{
    for (const auto& e : elements_) {
        e->Valide(validateur);
        // Submenus are validated even under a disabled item.
        if (e->SousMenu() != nullptr) e->SousMenu()->ValideTout(validateur);
    }
}

}  // namespace plat::ui
