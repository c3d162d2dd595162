#pragma once
// The application's menu bar: its menus in order, and the validation of a
// menu's items at the moment it opens. The program installs the
// validators: one for the bar (the application's), and one per window for
// the context menus that window pops up (its controller's). A back end
// shows the menus, calls Ouvre (or OuvreContextuel) just before one shows
// and Choisis when the person picks an item; tests call the same
// operations. Main thread only.

#include <functional>
#include <memory>
#include <vector>

namespace plat::ui {

class ElementMenu;
class Fenetre;
class Menu;

class BarreMenus {
public:
    // Whether an item is enabled; it may retitle or retag the item.
    using Validateur = std::function<bool(ElementMenu& element, Menu& menu)>;

    // The application's bar.
    static BarreMenus& Principale();

    void MetsMenus(std::vector<std::shared_ptr<Menu>> menus);
    const std::vector<std::shared_ptr<Menu>>& Menus() const { return menus_; }
    // Counts the changes of the list (a back end builds its bar again).
    unsigned Generation() const { return generation_; }

    void MetsValidateur(Validateur v) { validateur_ = std::move(v); }
    // A window's validator of its context menus (none: the bar's); an
    // empty one takes it out.
    void MetsValidateurFenetre(const Fenetre* fenetre, Validateur v);

    // A menu of the bar about to show: every item (submenus too) asks its
    // target's validation when it has one, else the bar's validator;
    // without either it is enabled. Counted.
    void Ouvre(Menu& menu);
    // A context menu about to show over a window: the window's validator,
    // else the bar's.
    void OuvreContextuel(Menu& menu, const Fenetre* fenetre);
    // The person picked an item: its action, when it is enabled and has
    // one; whether it ran.
    static bool Choisis(ElementMenu& element);

    // The menus opened so far (the bar's and context menus) and the last.
    int NombreOuvertures() const { return ouvertures_; }
    const Menu* DernierOuvert() const { return dernier_; }

private:
    void Valide(Menu& menu, const Validateur& v);

    std::vector<std::shared_ptr<Menu>> menus_;
    unsigned generation_ = 0;
    Validateur validateur_;
    std::vector<std::pair<const Fenetre*, Validateur>> parFenetre_;
    int ouvertures_ = 0;
    const Menu* dernier_ = nullptr;
};

}  // namespace plat::ui
