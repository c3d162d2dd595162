/*
 * Keeps the menu bar's list and brings the state of a menu's items up to date just before it
 * shows. Both openings end in Valide, which walks the items and their submenus; they differ only
 * in the validator they hand it. Choisis then relies on the state left there, so a menu must be
 * opened before a pick is passed on.
 */
#include "platform/ui/BarreMenus.h"

#include <algorithm>

#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"

namespace plat::ui {

BarreMenus& BarreMenus::Principale()
{
    // Allocated once and not deleted, so code that runs while the program's statics are destroyed
    // can still reach it.
    static auto* barre = new BarreMenus();
    return *barre;
}

void BarreMenus::MetsMenus(std::vector<std::shared_ptr<Menu>> menus)
{
    // Null entries go out here, so readers of Menus() need no null check.
    menus.erase(std::remove(menus.begin(), menus.end(), nullptr), menus.end());
    menus_ = std::move(menus);
    ++generation_;
}

void BarreMenus::MetsValidateurFenetre(const Fenetre* fenetre, Validateur v)
{
    auto& p = parFenetre_;
    // The old entry goes first, which keeps at most one per window; a null window or an empty
    // validator stops after this removal.
    p.erase(std::remove_if(p.begin(), p.end(), [fenetre](const auto& x) { return x.first == fenetre; }), p.end());
    if (fenetre != nullptr && v) p.emplace_back(fenetre, std::move(v));
}

void BarreMenus::Valide(Menu& menu, const Validateur& v)
{
    ++ouvertures_;
    dernier_ = &menu;
    // By index: a validator may not add or take items, but the list is read
    // again at each step all the same.
    for (size_t i = 0; i < menu.Elements().size(); ++i) {
        ElementMenu& e = *menu.Elements()[i];
        // A separator is not validated, and a submenu hung on it would not be visited.
        if (e.Titre() == "-") continue;
        if (e.ValidationCible())
            e.Valide(e.ValidationCible());
        else
            e.Valide([&](const ElementMenu&) { return v ? v(e, menu) : true; });
        if (Menu* sous = e.SousMenu()) {
            const int n = ouvertures_;
            Valide(*sous, v);
            // A submenu's pass counts itself and becomes the last menu. Putting both back makes
            // one opening count once: from 0, a menu with two submenus ends at 1, not 3.
            ouvertures_ = n;
            dernier_ = &menu;
        }
    }
}

void BarreMenus::Ouvre(Menu& menu)
{
    Valide(menu, validateur_);
}

void BarreMenus::OuvreContextuel(Menu& menu, const Fenetre* fenetre)
{
    for (const auto& [f, v] : parFenetre_)
        if (f == fenetre) {
            // The copy keeps the validator alive if it calls MetsValidateurFenetre while running,
            // which may erase or move its entry.
            const Validateur copie = v;
            Valide(menu, copie);
            return;
        }
    Valide(menu, validateur_);
}

bool BarreMenus::Choisis(ElementMenu& element)
{
    if (!element.EstActif() || !element.DonneAction()) return false;
    element.Choisis();
    return true;
}

}  // namespace plat::ui
