// Model menus on screen: the GMenu of a menu's items and sections, one
// action per item enabled as validated, checked items with a state, the
// action picking the model's item; the menu bar in a window's title bar,
// validated as each menu opens; a table's context menu as a popover at the
// click's point; the page-setup dialogue of the page-layout panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BarreMenus.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/MiseEnPageGtk.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

using namespace std::chrono_literals;
using plat::ui::BarreMenus;
using plat::ui::ElementMenu;
using plat::ui::Menu;
using plat::ui::gtk::MenuGtk;

namespace {

// Drives the GTK rendering of model menus from both ends: model items are built and validated,
// then read back as a GMenuModel and a GActionGroup, and actions are activated to see which model
// callbacks run. The first test works on a MenuGtk it owns, while the others install the back end
// and wait for a real window before touching widgets. They share state that outlives a test,
// namely the main menu bar and the current context popover, so each test closes its popover and
// the bar is emptied at the end. Popovers open and close through the main loop, hence the pauses
// and waits between an act and its check.
std::string Libelle(GMenuModel* m, int i)
{
    gchar* s = nullptr;
    if (!g_menu_model_get_item_attribute(m, i, G_MENU_ATTRIBUTE_LABEL, "s", &s)) return {};
    std::string r = s;
    // The attribute read with format "s" is a copy the caller owns, so it is freed once the
    // std::string has its own. A missing label returns an empty string earlier, with nothing to
    // free.
    g_free(s);
    return r;
}

// A table of three rows whose context menu is its own.
struct TableMenu : plat::ui::VueTable {
    explicit TableMenu(plat::ui::Rect r) : VueTable(r) {}
    // Borrowed, not owned: the test points it at a menu on its own stack.
    Menu* menu = nullptr;
    std::vector<plat::ui::Point> points;
    Menu* MenuContextuelEnPoint(plat::ui::Point p) override
    {
        // Recorded before the menu is returned, so the test can check which point the click was
        // turned into.
        points.push_back(p);
        return menu;
    }
};

}  // namespace

TEST(MenuGtk, LesElementsDonnentSectionsActionsEtatsEtChoixDuModele)
{
    Menu m("Correcteur");
    std::vector<std::string> choisis;
    // Each item's action logs its title in choisis, so the list shows both which items ran and how
    // often. The returned references are used after later items are added.
    auto ajoute = [&](const std::string& t) -> ElementMenu& {
        ElementMenu& e = m.AjouteElement(t);
        e.MetsAction([&choisis](ElementMenu& x) { choisis.push_back(x.Titre()); });
        return e;
    };
    ElementMenu& corriger = ajoute("Corriger ce cas");
    ElementMenu& ignorer = ajoute("Ignorer_ce cas");
    // The separator yields no item of its own but splits the menu: two items before it in section
    // 0, and «Réglages» and «Groupes» after it in section 1.
    m.AjouteElement("-");
    ElementMenu& reglage = ajoute("Réglages");
    reglage.MetsCoche(true);
    auto sous = std::make_unique<Menu>("Groupes");
    sous->AjouteElement("Erreur").MetsAction([&choisis](ElementMenu&) { choisis.push_back("Erreur"); });
    m.AjouteElement("Groupes").MetsSousMenu(std::move(sous));
    BarreMenus barre;
    barre.MetsValidateur([](ElementMenu& e, Menu&) { return e.Titre() != "Ignorer_ce cas"; });
    // Opening runs the validator, so it comes after the validator is set and before MenuGtk is
    // built and its enabled states are read.
    barre.Ouvre(m);

    MenuGtk g(m);
    GMenuModel* racine = g.Modele();
    ASSERT_EQ(g_menu_model_get_n_items(racine), 2) << "two sections";
    // Links are returned with a reference the caller owns, which is why each one gets its own
    // unref below; the root model from Modele() is not unreferenced.
    GMenuModel* s1 = g_menu_model_get_item_link(racine, 0, G_MENU_LINK_SECTION);
    GMenuModel* s2 = g_menu_model_get_item_link(racine, 1, G_MENU_LINK_SECTION);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(g_menu_model_get_n_items(s1), 2);
    EXPECT_EQ(Libelle(s1, 0), "Corriger ce cas");
    // GTK reads a single underscore in a label as a mnemonic mark, so a literal one has to be
    // doubled.
    EXPECT_EQ(Libelle(s1, 1), "Ignorer__ce cas") << "an underscore is no mnemonic";
    EXPECT_EQ(Libelle(s2, 0), "Réglages");
    GMenuModel* lien = g_menu_model_get_item_link(s2, 1, G_MENU_LINK_SUBMENU);
    ASSERT_NE(lien, nullptr);
    GMenuModel* sousSection = g_menu_model_get_item_link(lien, 0, G_MENU_LINK_SECTION);
    ASSERT_NE(sousSection, nullptr);
    EXPECT_EQ(Libelle(sousSection, 0), "Erreur");
    g_object_unref(sousSection);
    g_object_unref(lien);
    g_object_unref(s1);
    g_object_unref(s2);

    GActionGroup* a = g.Actions();
    EXPECT_TRUE(g_action_group_get_action_enabled(a, g.NomAction(corriger).c_str()));
    EXPECT_FALSE(g_action_group_get_action_enabled(a, g.NomAction(ignorer).c_str()));
    GVariant* etat = g_action_group_get_action_state(a, g.NomAction(reglage).c_str());
    ASSERT_NE(etat, nullptr) << "a checked item's action has a state";
    EXPECT_TRUE(g_variant_get_boolean(etat));
    g_variant_unref(etat);
    // An unchecked item's action is stateless, so there is no variant here to release.
    EXPECT_EQ(g_action_group_get_action_state(a, g.NomAction(corriger).c_str()), nullptr);

    // Activating goes to the model's item, a disabled one does nothing.
    g_action_group_activate_action(a, g.NomAction(corriger).c_str(), nullptr);
    EXPECT_FALSE(g.Active(g.NomAction(ignorer)));
    // Names that match no item are refused with false, like the disabled item above. The single
    // entry expected in choisis shows that none of the three refusals ran a callback.
    EXPECT_FALSE(g.Active("i99"));
    EXPECT_FALSE(g.Active("zz"));
    EXPECT_EQ(choisis, std::vector<std::string>{"Corriger ce cas"});
    // An item that left the menu acts no more.
    const std::string nom = g.NomAction(corriger);
    // Removes «Corriger ce cas», the first item. Its action name was copied beforehand because the
    // reference corriger can't be relied on after this.
    m.RetireElement(0);
    EXPECT_FALSE(g.Active(nom));
    EXPECT_EQ(choisis.size(), 1u);
}

TEST(MenuGtk, LaBarreDesMenusEstValideeAChaqueOuvertureEtUnClicDroitSurUneTableMontreSonMenu)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    BarreMenus& barre = BarreMenus::Principale();
    auto fichier = std::make_shared<Menu>("Fichier");
    int imprimes = 0;
    ElementMenu& imprimer = fichier->AjouteElement("Imprimer…");
    imprimer.MetsAction([&](ElementMenu&) { ++imprimes; });
    bool actif = false;
    barre.MetsMenus({fichier});
    // Captures actif by reference, so changing the variable changes the next validation without
    // setting a new validator.
    barre.MetsValidateur([&](ElementMenu&, Menu&) { return actif; });

    plat::ui::Fenetre f(plat::ui::Rect{100, 100, 300, 200});
    f.MetsTitre("Fenêtre des menus");
    plat::ui::BarreOutils outils("barre");
    auto element = std::make_unique<plat::ui::ElementBarreOutils>("Impr");
    element->MetsLibelle("Imprimer");
    outils.InsereElement(std::move(element));
    f.MetsBarreOutils(&outils);
    auto& table = f.VueContenu().AjouteNouvelle<TableMenu>(plat::ui::Rect{10, 10, 200, 100});
    // The first function gives the row count, the second a cell's text from its row, so row 1
    // reads "ligne 1".
    table.MetsSource([] { return 3L; }, [](long l, int) { return "ligne " + std::to_string(l); });
    Menu contextuel("Contexte");
    int contextes = 0;
    contextuel.AjouteElement("Corriger ce cas").MetsAction([&](ElementMenu&) { ++contextes; });
    table.menu = &contextuel;
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));

    GtkWidget* bouton = MenuGtk::BoutonBarre(w, "Fichier");
    ASSERT_NE(bouton, nullptr) << "the bar's menus in the title bar";
    // The main bar is shared by the whole process, so openings are counted relative to this value
    // rather than from zero.
    const int avant = barre.NombreOuvertures();
    gtk_menu_button_popup(GTK_MENU_BUTTON(bouton));
    essai_ecran::Laisse(100ms);
    EXPECT_EQ(barre.NombreOuvertures(), avant + 1);
    MenuGtk* m = MenuGtk::MenuDeBouton(bouton);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(g_action_group_get_action_enabled(m->Actions(), m->NomAction(imprimer).c_str()));
    gtk_menu_button_popdown(GTK_MENU_BUTTON(bouton));
    essai_ecran::Laisse(100ms);
    // Opened again, validated again: now enabled, and its activation
    // through the toolkit's widget prints.
    actif = true;
    gtk_menu_button_popup(GTK_MENU_BUTTON(bouton));
    essai_ecran::Laisse(100ms);
    EXPECT_EQ(barre.NombreOuvertures(), avant + 2);
    // Looked up again after the second opening instead of reusing the pointer from the first.
    m = MenuGtk::MenuDeBouton(bouton);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(g_action_group_get_action_enabled(m->Actions(), m->NomAction(imprimer).c_str()));
    // Widgets address an action as group, dot, name; GTK looks for the group on the widget and
    // then up through its ancestors.
    const std::string action = std::string(MenuGtk::kGroupe) + "." + m->NomAction(imprimer);
    EXPECT_TRUE(gtk_widget_activate_action(bouton, action.c_str(), nullptr));
    EXPECT_EQ(imprimes, 1);
    gtk_menu_button_popdown(GTK_MENU_BUTTON(bouton));
    essai_ecran::Laisse(100ms);

    // A right click on the table: its menu as a popover. The window comes
    // first on the screen (those of earlier tests may lie over it).
    gtk_window_present(w);
    essai_ecran::Laisse(200ms);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    // RectDeLigne is in the table's coordinates, while the click is given in the window's, hence
    // the conversion. The click lands 20 in from the left and halfway down row 1, once, with
    // button 3, the right one.
    const plat::ui::Rect r = table.VersFenetre(table.RectDeLigne(1));
    ASSERT_TRUE(x.Clique(f, {r.x + 20, r.y + r.hauteur / 2}, 1, 3));
    // The popover can exist before it is on screen, so the wait asks for both.
    ASSERT_TRUE(essai_ecran::AttendsQue([] {
        return MenuGtk::PopoverContextuel() != nullptr && gtk_widget_get_mapped(MenuGtk::PopoverContextuel());
    })) << table.points.size()
        << " " << (MenuGtk::PopoverContextuel() != nullptr);
    ASSERT_FALSE(table.points.empty());
    // The table must receive the point in its own coordinates, so it is compared with the
    // unconverted row rectangle.
    EXPECT_NEAR(table.points.back().y, table.RectDeLigne(1).y + table.RectDeLigne(1).hauteur / 2, 1);
    MenuGtk* c = MenuGtk::Contextuel();
    ASSERT_NE(c, nullptr);
    // Compares addresses: the popover works on the very menu the table returned, not on a copy.
    EXPECT_EQ(&c->MenuModele(), &contextuel);
    const std::string choix = std::string(MenuGtk::kGroupe) + "." + c->NomAction(*contextuel.Elements()[0]);
    EXPECT_TRUE(gtk_widget_activate_action(MenuGtk::PopoverContextuel(), choix.c_str(), nullptr));
    EXPECT_EQ(contextes, 1);
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    // Closing isn't immediate, so the menu's release is waited for rather than checked at once.
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; })) << "freed once closed";

    // The page-layout panel: the toolkit's dialogue over the window; once
    // accepted, the information takes its paper and margins.
    plat::ui::InfoImpression info = plat::ui::InfoImpression::PapierDeTest();
    info.margeHaut = 50;
    int fins = 0;
    bool accepte = false;
    // The result arrives through the callback after Montre has returned; info, fins and accepte
    // must therefore live until fins reaches 1.
    plat::ui::PanneauMiseEnPage::Montre(info, &f, [&](bool oui) {
        ++fins;
        accepte = oui;
    });
    auto* dialogue = static_cast<GtkWindow*>(plat::ui::gtk::DialogueMiseEnPage());
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(gtk_window_get_transient_for(dialogue), w);
    essai_ecran::Laisse(200ms);
    // Emits the dialogue's OK response directly, with no click on its button.
    gtk_dialog_response(GTK_DIALOG(dialogue), GTK_RESPONSE_OK);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fins == 1; }));
    EXPECT_TRUE(accepte);
    EXPECT_EQ(plat::ui::gtk::DialogueMiseEnPage(), nullptr);
    EXPECT_NEAR(info.margeHaut, 50, 0.5) << "the margins it was given";
    EXPECT_GT(info.papier.largeur, 0);
    // Taller than wide: the test paper comes back in portrait.
    EXPECT_GT(info.papier.hauteur, info.papier.largeur);

    // The toolbar is declared after the window and so destroyed before it; detaching it keeps the
    // window from holding a dead pointer.
    f.MetsBarreOutils(nullptr);
    f.Ferme();
    barre.MetsMenus({});
    // The main bar outlives this test, while the validator captures the local actif and the menu's
    // action the local imprimes. Both are dropped before those locals go.
    barre.MetsValidateur({});
}

TEST(MenuGtk, UnMenuContextuelPartAvecLeWidgetSurLequelIlSeMontre)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    Menu m("Contexte");
    m.AjouteElement("Copier").MetsAction([](ElementMenu&) {});
    Menu vide("Vide");
    // A lone separator gives the menu an element but nothing to choose, the case where
    // MontreContextuel returns false and creates no popover.
    vide.AjouteElement("-");
    plat::ui::Fenetre f(plat::ui::Rect{100, 100, 300, 200});
    f.MetsTitre("Fenêtre des popovers");
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    GtkWidget* overlay = gtk_window_get_child(static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f)));
    ASSERT_TRUE(GTK_IS_OVERLAY(overlay));
    // A widget of the window's content that goes while its menu shows.
    auto etiquette = [&] {
        GtkWidget* l = gtk_label_new("texte");
        // Aligned to the start on both axes, the label keeps its own size in the corner instead of
        // filling the overlay.
        gtk_widget_set_halign(l, GTK_ALIGN_START);
        gtk_widget_set_valign(l, GTK_ALIGN_START);
        // The overlay takes over the new label's floating reference, so removing the label from it
        // later is what lets the widget go.
        gtk_overlay_add_overlay(GTK_OVERLAY(overlay), l);
        return l;
    };
    GtkWidget* l1 = etiquette();
    essai_ecran::Laisse(100ms);
    EXPECT_FALSE(MenuGtk::MontreContextuel(vide, &f, l1, 5, 5)) << "nothing to show";
    EXPECT_EQ(MenuGtk::PopoverContextuel(), nullptr);
    ASSERT_TRUE(MenuGtk::MontreContextuel(m, &f, l1, 5, 5));
    essai_ecran::Laisse(100ms);
    ASSERT_NE(MenuGtk::PopoverContextuel(), nullptr);
    // The label goes while the popover is still attached to it, without a popdown first. The label
    // l1 isn't used after this.
    gtk_overlay_remove_overlay(GTK_OVERLAY(overlay), l1);
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::PopoverContextuel() == nullptr; }))
        << "the popover went with its widget";
    // The next menu shows elsewhere.
    GtkWidget* l2 = etiquette();
    essai_ecran::Laisse(100ms);
    ASSERT_TRUE(MenuGtk::MontreContextuel(m, &f, l2, 5, 5));
    EXPECT_TRUE(essai_ecran::AttendsQue(
        [] { return MenuGtk::PopoverContextuel() != nullptr && gtk_widget_get_mapped(MenuGtk::PopoverContextuel()); }));
    // The parent shows that the second popover hangs from the new label, with nothing left over
    // from the one that went.
    EXPECT_EQ(gtk_widget_get_parent(MenuGtk::PopoverContextuel()), l2);
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    // Here the menu is closed and released before its label is removed, the ordinary order, unlike
    // with the first label.
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }));
    gtk_overlay_remove_overlay(GTK_OVERLAY(overlay), l2);
    f.Ferme();
}
