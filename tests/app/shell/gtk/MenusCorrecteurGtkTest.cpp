// The corrector's menus on screen, on the example text: the menu bar in
// the window's title bar validated as a menu opens, the text's context
// menu at a right click's point whose «Corriger ce cas» corrects «19ème»,
// the list of corrections' row menu, and the zoom slider as the toolkit's
// scale moving the text's magnification.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "app/shell/TexoSliderZoom.h"
#include "base/text/UniChaine.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using essai_ecran::Exemple;
using essai_ecran::Lis;
using essai_ecran::Programme;

using namespace std::chrono_literals;
using plat::ui::Rect;
using plat::ui::gtk::MenuGtk;

// The rectangles of a word of the text view, in the window's content.
std::vector<Rect> RectanglesMot(plat::ui::Vue& vue, const std::string& mot)
{
    plat::ui::VueTexte& t = *vue.CommeVueTexte();
    const std::string& texte = t.StockageVue().Texte();
    const size_t p = texte.find(mot);
    if (p == std::string::npos) return {};
    auto r = plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(
        texte, t.PoliceTexte(), t.LargeurConteneur(vue.Limites()), static_cast<long>(p), static_cast<long>(mot.size()));
    for (Rect& x : r) {
        x.x += t.MargeTexte().largeur;
        x.y += t.MargeTexte().hauteur;
        x = vue.VersFenetre(x);
    }
    return r;
}

plat::ui::VueTable* TableDe(plat::ui::Vue& v, const std::string& id)
{
    if (v.Identifiant() == id) return dynamic_cast<plat::ui::VueTable*>(&v);
    for (const auto& s : v.SousVues())
        if (auto* t = TableDe(*s, id)) return t;
    return nullptr;
}

// The items' titles of a menu, separators left out.
std::vector<std::string> Titres(const plat::ui::Menu& m)
{
    std::vector<std::string> t;
    for (const auto& e : m.Elements())
        if (e->Titre() != "-") t.push_back(e->Titre());
    return t;
}

void Prepare()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/menus";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
}

bool PopoverMontre()
{
    GtkWidget* p = MenuGtk::PopoverContextuel();
    return p != nullptr && gtk_widget_get_mapped(p);
}

}  // namespace

TEST(MenusCorrecteurGtk, BarreMenuContextuelListeEtZoomSurEcran)
{
    Prepare();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    Programme p(Exemple());
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    FenCorrecteurCocoa* cocoa = p.Cocoa();
    ASSERT_NE(cocoa, nullptr);
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));

    // The menu bar: «Correcteur» opened through its button is validated by
    // the application; its «Correcteur» item is enabled, a corrector being
    // shown.
    plat::ui::BarreMenus& barre = plat::ui::BarreMenus::Principale();
    GtkWidget* bouton = MenuGtk::BoutonBarre(w, "Correcteur");
    ASSERT_NE(bouton, nullptr);
    for (const char* titre : {"Elvorin", "Fichier", "Ouvrages", "Fenêtre", "Aide"})
        EXPECT_NE(MenuGtk::BoutonBarre(w, titre), nullptr) << titre;
    const int ouvertures = barre.NombreOuvertures();
    gtk_menu_button_popup(GTK_MENU_BUTTON(bouton));
    essai_ecran::Laisse(200ms);
    EXPECT_EQ(barre.NombreOuvertures(), ouvertures + 1);
    MenuGtk* m = MenuGtk::MenuDeBouton(bouton);
    ASSERT_NE(m, nullptr);
    const plat::ui::ElementMenu* correcteur = m->MenuModele().Elements().at(0).get();
    EXPECT_EQ(correcteur->Titre(), "Correcteur");
    EXPECT_TRUE(correcteur->EstActif());
    EXPECT_TRUE(g_action_group_get_action_enabled(m->Actions(), m->NomAction(*correcteur).c_str()));
    gtk_menu_button_popdown(GTK_MENU_BUTTON(bouton));
    essai_ecran::Laisse(100ms);

    // A right click on «19ème»: the text's menu at that point, beginning
    // «Corriger ce cas» and ending Couper, Copier, Coller.
    plat::ui::Vue* vue = cocoa->textView();
    ASSERT_NE(vue, nullptr);
    auto* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    const Rect r = RectanglesMot(*vue, "19\u00e8me").at(0);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.Clique(f, {r.x + r.largeur / 2 + tv->DecalageX(), r.y + r.hauteur / 2 + tv->DecalageY()}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue(PopoverMontre)) << "the context menu as a popover";
    MenuGtk* c = MenuGtk::Contextuel();
    ASSERT_NE(c, nullptr);
    const std::vector<std::string> titres = Titres(c->MenuModele());
    ASSERT_GE(titres.size(), 4u);
    EXPECT_EQ(titres.front(), "Corriger ce cas");
    EXPECT_EQ((std::vector<std::string>(titres.end() - 3, titres.end())),
              (std::vector<std::string>{"Couper", "Copier", "Coller"}));
    EXPECT_EQ(gtk_widget_get_parent(MenuGtk::PopoverContextuel()), GTK_WIDGET(tv->Widget()));
    const plat::ui::ElementMenu* corriger = c->MenuModele().Elements().at(0).get();
    EXPECT_TRUE(corriger->EstActif()) << "validated by the window as it opened";
    // Chosen as the toolkit does: the text reads «son 19e carnet».
    const std::string action = std::string(MenuGtk::kGroupe) + "." + c->NomAction(*corriger);
    EXPECT_TRUE(gtk_widget_activate_action(MenuGtk::PopoverContextuel(), action.c_str(), nullptr));
    plat::ui::VueTexte& modele = *vue->CommeVueTexte();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return modele.StockageVue().Texte().find("son 19e carnet") != std::string::npos;
    })) << modele.StockageVue().Texte();
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }));

    // A right click on a row of the list of corrections: the window's row
    // menu.
    plat::ui::VueTable* liste = TableDe(f.VueContenu(), "maTableDetections");
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->NombreLignes(), 1);
    // The word's tooltip, which the right click may have opened, goes
    // first (an open popover takes the next click outside it to close).
    for (plat::ui::Fenetre* t : plat::ui::Fenetre::FenetresVisibles())
        if (t->Role() == "tooltip") t->Cache();
    gtk_window_present(w);
    essai_ecran::Laisse(300ms);
    const Rect rl = liste->VersFenetre(liste->RectDeLigne(0));
    ASSERT_TRUE(x.Clique(f, {rl.x + 30, rl.y + rl.hauteur / 2}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue(PopoverMontre)) << "the list's row menu";
    c = MenuGtk::Contextuel();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(&c->MenuModele(), &FenCorrecteurCocoa::menuContextuelPartage());
    EXPECT_FALSE(Titres(c->MenuModele()).empty());
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }));

    // The zoom slider is the toolkit's scale over the slider's range;
    // moved to 1, the text is magnified e times; past its end, clamped.
    TexoSliderZoom* zoom = cocoa->sliderZoom();
    ASSERT_NE(zoom, nullptr);
    auto* echelle = plat::ui::gtk::ControleGtk::De(*zoom->Slider());
    ASSERT_NE(echelle, nullptr) << "the slider on screen";
    ASSERT_EQ(echelle->SorteGtk(), plat::ui::gtk::ControleGtk::Sorte::Curseur);
    GtkRange* range = GTK_RANGE(echelle->Widget());
    GtkAdjustment* a = gtk_range_get_adjustment(range);
    EXPECT_DOUBLE_EQ(gtk_adjustment_get_lower(a), zoom->MinValue());
    EXPECT_DOUBLE_EQ(gtk_adjustment_get_upper(a), zoom->MaxValue());
    gtk_range_set_value(range, 1.0);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return std::abs(zoom->DoubleValue() - 1.0) < 1e-6; }));
    EXPECT_NEAR(zoom->DoubleValue(), 1.0, 1e-6);
    EXPECT_NEAR(cocoa->textView()->textSizeMultiplier(), std::exp(1.0), 1e-3);
    // The model's own change shows on the scale.
    cocoa->zoomDefaut();
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return std::abs(gtk_range_get_value(range)) < 1e-6; }));
    EXPECT_NEAR(gtk_range_get_value(range), 0.0, 1e-6);
    EXPECT_NEAR(cocoa->textView()->textSizeMultiplier(), 1.0, 1e-3);
}
