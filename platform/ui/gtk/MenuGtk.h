#pragma once
// A model menu on screen: a GMenu of its items (a section between two
// separators, a submenu for an item that has one) and a group of actions,
// one per item, each enabled as the item's last validation left it, with
// a true boolean state for a checked item. Activating an action picks the
// model's item, as the headless path does (BarreMenus::Choisis), when the
// item is still in its menu. Context menus show as a GtkPopoverMenu at the
// click's point; the application's menu bar as a row of menu buttons in a
// window's title bar, each menu validated every time it opens. Main
// thread only.

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class ElementMenu;
class Fenetre;
class Menu;
}  // namespace plat::ui

namespace plat::ui::gtk {

class MenuGtk {
public:
    // The prefix of the actions in the widget that shows the menu.
    static constexpr const char* kGroupe = "elvorin-menu";

    // Built from the menu as it is now (validate it first).
    explicit MenuGtk(Menu& menu);
    ~MenuGtk();
    MenuGtk(const MenuGtk&) = delete;
    MenuGtk& operator=(const MenuGtk&) = delete;

    Menu& MenuModele() const { return menu_; }
    GMenuModel* Modele() const { return G_MENU_MODEL(modele_.get()); }
    GActionGroup* Actions() const { return G_ACTION_GROUP(actions_.get()); }
    // The action's name of an item ("" for none: a separator, a submenu's
    // title, an item of another menu).
    std::string NomAction(const ElementMenu& element) const;
    // Picks the item of an action, as the toolkit does when the person
    // chooses it; whether the item's action ran.
    bool Active(const std::string& nom);

    // Validates a context menu for the window it shows over, then pops it
    // up over a widget at a point of the widget. False for an empty menu.
    static bool MontreContextuel(Menu& menu, const Fenetre* fenetre, GtkWidget* sur, double x, double y);
    // The context menu shown last (null once it closed) and its popover.
    static MenuGtk* Contextuel();
    static GtkWidget* PopoverContextuel();

    // Adds the application's menu bar at the start of a window's title bar.
    static void AjouteBarre(GtkWidget* entete);
    // The bar's button of a menu of a window's title bar, by the menu's
    // title (null for none), and the menu it showed last.
    static GtkWidget* BoutonBarre(GtkWindow* fenetre, const std::string& titre);
    static MenuGtk* MenuDeBouton(GtkWidget* bouton);

private:
    void Construis(Menu& menu, GMenu* racine);
    static void Activee(GSimpleAction* action, GVariant* parametre, gpointer moi);
    static void CreePopup(GtkMenuButton* bouton, gpointer index);

    Menu& menu_;
    RefG<GMenu> modele_;
    RefG<GSimpleActionGroup> actions_;
    std::vector<ElementMenu*> elements_;
};

}  // namespace plat::ui::gtk
