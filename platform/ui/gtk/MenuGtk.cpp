#include "platform/ui/gtk/MenuGtk.h"

#include <functional>

#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"

namespace plat::ui::gtk {

namespace {

bool EstSeparateur(const ElementMenu& e)
{
    return e.Titre() == "-";
}

// A menu's label for the toolkit: an underscore is no mnemonic here.
std::string Libelle(const std::string& titre)
{
    std::string s;
    s.reserve(titre.size());
    for (char c : titre) {
        if (c == '_') s += '_';
        s += c;
    }
    return s;
}

bool Contient(const Menu& menu, const ElementMenu* e)
{
    for (const auto& x : menu.Elements()) {
        if (x.get() == e) return true;
        if (x->SousMenu() != nullptr && Contient(*x->SousMenu(), e)) return true;
    }
    return false;
}

// The context menu shown: its menu and its popover (parented to the
// widget it shows over).
struct Contexte {
    std::unique_ptr<MenuGtk> menu;
    GtkWidget* popover = nullptr;
};

Contexte& ContexteCourant()
{
    static auto* c = new Contexte();
    return *c;
}

void FermeContexte()
{
    Contexte& c = ContexteCourant();
    if (c.popover != nullptr) {
        GtkWidget* p = c.popover;
        g_object_remove_weak_pointer(G_OBJECT(p), reinterpret_cast<gpointer*>(&c.popover));
        c.popover = nullptr;
        g_signal_handlers_disconnect_matched(p, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &c);
        // Closed first, so that its grab of the keyboard ends.
        if (gtk_widget_get_visible(p)) gtk_popover_popdown(GTK_POPOVER(p));
        if (GtkWidget* parent = gtk_widget_get_parent(p))
            g_signal_handlers_disconnect_matched(parent, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &c);
        gtk_widget_unparent(p);
    }
    c.menu.reset();
}

// After the action of a picked item: what it changed shows.
void MontreEffets()
{
    VueTexteGtk::SynchroniseBientot(true);
    PairGtk::RedessineToutes();
}

}  // namespace

MenuGtk::MenuGtk(Menu& menu)
    : menu_(menu),
      modele_(RefG<GMenu>::Prends(g_menu_new())),
      actions_(RefG<GSimpleActionGroup>::Prends(g_simple_action_group_new()))
{
    Construis(menu, modele_.get());
}

MenuGtk::~MenuGtk()
{
    // The actions may outlive this (a widget keeps its group): they act no
    // more.
    for (size_t i = 0; i < elements_.size(); ++i) {
        const std::string nom = "i" + std::to_string(i);
        if (GAction* a = g_action_map_lookup_action(G_ACTION_MAP(actions_.get()), nom.c_str()))
            g_signal_handlers_disconnect_by_data(a, this);
    }
}

void MenuGtk::Construis(Menu& menu, GMenu* racine)
{
    RefG<GMenu> section = RefG<GMenu>::Prends(g_menu_new());
    auto fermeSection = [&] {
        if (g_menu_model_get_n_items(G_MENU_MODEL(section.get())) == 0) return;
        g_menu_append_section(racine, nullptr, G_MENU_MODEL(section.get()));
        section = RefG<GMenu>::Prends(g_menu_new());
    };
    for (const auto& e : menu.Elements()) {
        if (EstSeparateur(*e)) {
            fermeSection();
            continue;
        }
        std::string libelle = Libelle(e->Titre());
        // The popover menus have no tool tips: a disabled item's reason
        // follows its title.
        if (!e->EstActif() && !e->RaisonInactif().empty()) libelle += " \u2014 " + Libelle(e->RaisonInactif());
        if (Menu* sous = e->SousMenu()) {
            RefG<GMenu> m = RefG<GMenu>::Prends(g_menu_new());
            Construis(*sous, m.get());
            g_menu_append_submenu(section.get(), libelle.c_str(), G_MENU_MODEL(m.get()));
            continue;
        }
        const std::string nom = "i" + std::to_string(elements_.size());
        elements_.push_back(e.get());
        GSimpleAction* a = e->EstCoche()
                               ? g_simple_action_new_stateful(nom.c_str(), nullptr, g_variant_new_boolean(TRUE))
                               : g_simple_action_new(nom.c_str(), nullptr);
        g_simple_action_set_enabled(a, e->EstActif() && e->DonneAction() ? TRUE : FALSE);
        g_signal_connect(a, "activate", G_CALLBACK(&MenuGtk::Activee), this);
        g_action_map_add_action(G_ACTION_MAP(actions_.get()), G_ACTION(a));
        g_object_unref(a);
        const std::string detail = std::string(kGroupe) + "." + nom;
        g_menu_append(section.get(), libelle.c_str(), detail.c_str());
    }
    fermeSection();
}

std::string MenuGtk::NomAction(const ElementMenu& element) const
{
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i] == &element) return "i" + std::to_string(i);
    return {};
}

bool MenuGtk::Active(const std::string& nom)
{
    if (nom.size() < 2 || nom[0] != 'i') return false;
    size_t i = 0;
    try {
        i = std::stoul(nom.substr(1));
    } catch (...) {
        return false;
    }
    // The item may have left its menu since (a shared menu filled again).
    if (i >= elements_.size() || !Contient(menu_, elements_[i])) return false;
    const bool fait = BarreMenus::Choisis(*elements_[i]);
    MontreEffets();
    return fait;
}

void MenuGtk::Activee(GSimpleAction* action, GVariant*, gpointer moi)
{
    static_cast<MenuGtk*>(moi)->Active(g_action_get_name(G_ACTION(action)));
}

// ---- Context menus

bool MenuGtk::MontreContextuel(Menu& menu, const Fenetre* fenetre, GtkWidget* sur, double x, double y)
{
    FermeContexte();
    if (sur == nullptr) return false;
    BarreMenus::Principale().OuvreContextuel(menu, fenetre);
    bool vide = true;
    for (const auto& e : menu.Elements()) vide = vide && EstSeparateur(*e);
    if (vide) return false;
    Contexte& c = ContexteCourant();
    c.menu = std::make_unique<MenuGtk>(menu);
    c.popover = gtk_popover_menu_new_from_model(c.menu->Modele());
    gtk_widget_insert_action_group(c.popover, kGroupe, c.menu->Actions());
    gtk_widget_set_parent(c.popover, sur);
    // Taken out before the widget it shows over goes (a window closed
    // meanwhile): the toolkit leaves that to the popover's owner.
    g_object_add_weak_pointer(G_OBJECT(c.popover), reinterpret_cast<gpointer*>(&c.popover));
    GtkWindow* fenetreGtk = GTK_IS_WINDOW(gtk_widget_get_root(sur)) ? GTK_WINDOW(gtk_widget_get_root(sur)) : nullptr;
    g_object_set_data(G_OBJECT(sur), "elvorin-fenetre-menu", fenetreGtk);
    g_signal_connect(sur, "destroy", G_CALLBACK(+[](GtkWidget* w, gpointer) {
                         auto* f = static_cast<GtkWindow*>(g_object_get_data(G_OBJECT(w), "elvorin-fenetre-menu"));
                         const bool montre = ContexteCourant().popover != nullptr;
                         FermeContexte();
                         // The keyboard back to the window the menu had.
                         if (montre && f != nullptr && gtk_widget_get_mapped(GTK_WIDGET(f))) gtk_window_present(f);
                     }),
                     &c);
    gtk_popover_set_has_arrow(GTK_POPOVER(c.popover), FALSE);
    gtk_popover_set_position(GTK_POPOVER(c.popover), GTK_POS_BOTTOM);
    gtk_widget_set_halign(c.popover, GTK_ALIGN_START);
    const GdkRectangle vise{static_cast<int>(x), static_cast<int>(y), 1, 1};
    gtk_popover_set_pointing_to(GTK_POPOVER(c.popover), &vise);
    g_signal_connect(c.popover, "closed", G_CALLBACK(+[](GtkPopover* p, gpointer) {
                         // Freed once the toolkit is done with the chosen
                         // item's activation; the keyboard back to the
                         // window.
                         if (auto* f = GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(p)))) gtk_window_present(f);
                         g_idle_add_once(
                             [](gpointer popover) {
                                 // Also when it went with its widget.
                                 Contexte& c = ContexteCourant();
                                 if (c.popover == popover || c.popover == nullptr) FermeContexte();
                             },
                             p);
                     }),
                     &c);
    gtk_popover_popup(GTK_POPOVER(c.popover));
    return true;
}

MenuGtk* MenuGtk::Contextuel()
{
    return ContexteCourant().menu.get();
}

GtkWidget* MenuGtk::PopoverContextuel()
{
    return ContexteCourant().popover;
}

// ---- The menu bar

void MenuGtk::CreePopup(GtkMenuButton* bouton, gpointer index)
{
    const auto i = static_cast<size_t>(GPOINTER_TO_SIZE(index)) - 1;
    const auto& menus = BarreMenus::Principale().Menus();
    if (i >= menus.size()) return;
    Menu& menu = *menus[i];
    // Validated as it opens, then shown as the validation left it.
    BarreMenus::Principale().Ouvre(menu);
    auto* m = new MenuGtk(menu);
    gtk_widget_insert_action_group(GTK_WIDGET(bouton), kGroupe, m->Actions());
    gtk_menu_button_set_menu_model(bouton, m->Modele());
    g_object_set_data_full(G_OBJECT(bouton), "elvorin-menu-gtk", m,
                           [](gpointer p) { delete static_cast<MenuGtk*>(p); });
}

void MenuGtk::AjouteBarre(GtkWidget* entete)
{
    if (entete == nullptr || !GTK_IS_HEADER_BAR(entete)) return;
    const auto& menus = BarreMenus::Principale().Menus();
    for (size_t i = 0; i < menus.size(); ++i) {
        GtkWidget* b = gtk_menu_button_new();
        // The title alone, as a menu bar shows it: the arrow the toolkit
        // puts beside a button's label would widen the bar past a narrow
        // window (the model's 780 pixels).
        gtk_menu_button_set_child(GTK_MENU_BUTTON(b), gtk_label_new(menus[i]->Titre().c_str()));
        gtk_menu_button_set_always_show_arrow(GTK_MENU_BUTTON(b), FALSE);
        gtk_accessible_update_property(GTK_ACCESSIBLE(b), GTK_ACCESSIBLE_PROPERTY_LABEL, menus[i]->Titre().c_str(), -1);
        gtk_menu_button_set_has_frame(GTK_MENU_BUTTON(b), FALSE);
        // The keys stay the window's.
        gtk_widget_set_focusable(b, FALSE);
        gtk_widget_set_focus_on_click(b, FALSE);
        g_object_set_data_full(G_OBJECT(b), "elvorin-menu-barre", g_strdup(menus[i]->Titre().c_str()), g_free);
        gtk_menu_button_set_create_popup_func(GTK_MENU_BUTTON(b), &MenuGtk::CreePopup, GSIZE_TO_POINTER(i + 1),
                                              nullptr);
        gtk_header_bar_pack_start(GTK_HEADER_BAR(entete), b);
    }
}

GtkWidget* MenuGtk::BoutonBarre(GtkWindow* fenetre, const std::string& titre)
{
    GtkWidget* entete = fenetre != nullptr ? gtk_window_get_titlebar(fenetre) : nullptr;
    std::function<GtkWidget*(GtkWidget*)> cherche = [&](GtkWidget* w) -> GtkWidget* {
        const auto* t = static_cast<const char*>(g_object_get_data(G_OBJECT(w), "elvorin-menu-barre"));
        if (t != nullptr && titre == t) return w;
        for (GtkWidget* c = gtk_widget_get_first_child(w); c != nullptr; c = gtk_widget_get_next_sibling(c))
            if (GtkWidget* x = cherche(c)) return x;
        return nullptr;
    };
    return entete != nullptr ? cherche(entete) : nullptr;
}

MenuGtk* MenuGtk::MenuDeBouton(GtkWidget* bouton)
{
    return bouton != nullptr ? static_cast<MenuGtk*>(g_object_get_data(G_OBJECT(bouton), "elvorin-menu-gtk")) : nullptr;
}

}  // namespace plat::ui::gtk
