// The split view, the tab view, the spinner, the segmented control and the
// editable combo box of a shown window as the toolkit's own widgets: each
// shows the model's state, the window's tree dump is the headless one,
// and what the person does (a divider dragged, a tab or a segment clicked,
// a text submitted or an item picked) goes to the model's operations; a
// click inside a pane still reaches the model's view there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ChampCombine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueScindee.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/VueNativeGtk.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Controle;
using plat::ui::Rect;
using plat::ui::Vue;
using plat::ui::gtk::ControleGtk;
using plat::ui::gtk::VueNativeGtk;

// A window as the dictionaries' is made: a split view, its left pane a
// button over a spinner, its right pane the tabs; below, a segmented
// control and the replacement field.
struct FenetreConteneurs {
    FenetreConteneurs() : fenetre(Rect{60, 60, 420, 300})
    {
        fenetre.MetsTitre("Conteneurs");
        Vue& contenu = fenetre.VueContenu();
        scindee = &contenu.AjouteNouvelle<plat::ui::VueScindee>(Rect{0, 0, 420, 240});
        scindee->MetsIdentifiant("scindee");
        gauche = &scindee->AjoutePanneau(std::make_unique<Vue>(Rect{0, 0, 140, 240}));
        auto droite = std::make_unique<plat::ui::VueOnglets>(Rect{0, 0, 279, 240});
        onglets = droite.get();
        scindee->AjoutePanneau(std::move(droite));
        bouton = &gauche->AjouteNouvelle<Controle>(plat::ui::GenreControle::Bouton, Rect{10, 10, 100, 24});
        bouton->MetsTitre("Hasard");
        bouton->MetsAction([this](Controle&) { actions.push_back("bouton"); });
        attente = &gauche->AjouteNouvelle<plat::ui::IndicateurAttente>(Rect{10, 50, 16, 16});
        onglets->MetsIdentifiant("pile");
        onglets->MetsOngletsVisibles(true);
        for (const char* id : {"Définitions", "Synonymes", "Anagrammes"})
            onglets->AjouteOnglet(id, id, std::make_unique<Vue>());
        onglets->MetsObservateur([this](plat::ui::VueOnglets& o, int) {
            actions.push_back("onglet " + o.IdentifiantOnglet(o.IndexChoisi()));
        });
        segments = &contenu.AjouteNouvelle<plat::ui::ControleSegmente>(Rect{10, 250, 180, 22});
        segments->MetsIdentifiant("temps");
        for (const char* s : {"Simples", "Composés", "Périphr."}) segments->AjouteSegment(s);
        segments->SelectionneSegment(0);
        segments->MetsAction(
            [this](Controle&) { actions.push_back("segment " + std::to_string(segments->SegmentChoisi())); });
        combine = &contenu.AjouteNouvelle<plat::ui::ChampCombine>(Rect{210, 250, 200, 24});
        combine->MetsIdentifiant("remplacer");
        for (const char* m : {"demeure", "logis"}) combine->AjouteElement(m);
        combine->MetsTexte("maison");
        combine->MetsAction([this](Controle&) { actions.push_back("champ " + combine->Texte()); });
    }
    plat::ui::Fenetre fenetre;
    plat::ui::VueScindee* scindee;
    Vue* gauche;
    plat::ui::VueOnglets* onglets;
    Controle* bouton;
    plat::ui::IndicateurAttente* attente;
    plat::ui::ControleSegmente* segments;
    plat::ui::ChampCombine* combine;
    std::vector<std::string> actions;
};

class ConteneursGtk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
};

std::string SansTete()
{
    auto gtk = plat::ui::FabriquePairs::Installe(nullptr);
    std::string dump;
    {
        FenetreConteneurs h;
        h.attente->Demarre();
        h.fenetre.OrdonneDevant();
        dump = plat::ui::DumpArbre(h.fenetre);
        h.fenetre.Ferme();
    }
    plat::ui::FabriquePairs::Installe(gtk);
    return dump;
}

}  // namespace

TEST_F(ConteneursGtk, ChaqueVueASonWidgetQuiMontreLEtatDuModele)
{
    const std::string sansTete = SansTete();
    FenetreConteneurs e;
    e.attente->Demarre();
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* s = VueNativeGtk::De(*e.scindee);
    auto* o = VueNativeGtk::De(*e.onglets);
    auto* a = VueNativeGtk::De(*e.attente);
    auto* g = ControleGtk::De(*e.segments);
    auto* c = ControleGtk::De(*e.combine);
    ASSERT_TRUE(s && o && a && g && c);
    ASSERT_EQ(s->Separations().size(), 1u);
    EXPECT_TRUE(GTK_IS_PANED(s->Separations()[0]));
    EXPECT_EQ(gtk_paned_get_position(GTK_PANED(s->Separations()[0])), 140);
    EXPECT_TRUE(GTK_IS_STACK(o->Pile()));
    EXPECT_STREQ(gtk_stack_get_visible_child_name(o->Pile()), "Définitions");
    EXPECT_TRUE(gtk_widget_get_visible(o->Selecteur()));
    EXPECT_TRUE(GTK_IS_SPINNER(a->Widget()));
    EXPECT_TRUE(gtk_spinner_get_spinning(GTK_SPINNER(a->Widget())));
    ASSERT_EQ(g->Segments().size(), 3u);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(g->Segments()[0])));
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(g->Segments()[1])), "Composés");
    EXPECT_STREQ(gtk_editable_get_text(GTK_EDITABLE(c->Entree())), "maison");
    EXPECT_EQ(plat::ui::DumpArbre(e.fenetre), sansTete) << "the widgets leave the model as it is";
    // Kept for a person to look at.
    EXPECT_TRUE(essai_ecran::Capture(e.fenetre, std::string(ELVORIN_DOSSIER_ESSAI) + "/conteneurs.png"));

    // The model changes: the widgets follow, and nothing runs but the
    // tab's observer, once.
    e.actions.clear();
    e.scindee->Replie(0);
    e.onglets->ChoisisOnglet(2);
    e.attente->Arrete();
    e.segments->SelectionneSegment(2);
    e.combine->MetsTexte("logis");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return gtk_paned_get_position(GTK_PANED(s->Separations()[0])) == 0 &&
               std::string(gtk_stack_get_visible_child_name(o->Pile())) == "Anagrammes" &&
               !gtk_spinner_get_spinning(GTK_SPINNER(a->Widget())) &&
               gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(g->Segments()[2])) &&
               std::string(gtk_editable_get_text(GTK_EDITABLE(c->Entree()))) == "logis";
    }));
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(g->Segments()[0])));
    EXPECT_EQ(e.actions, std::vector<std::string>{"onglet Anagrammes"}) << "the tab's observer, as headless";
    EXPECT_TRUE(e.scindee->EstReplie(0)) << "the widget left the collapsed pane collapsed";
    e.fenetre.Ferme();
}

TEST_F(ConteneursGtk, CeQueFaitLaPersonneVaAuxOperationsDuModele)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    FenetreConteneurs e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    essai_ecran::Laisse(200ms);
    e.actions.clear();
    // A real click on the button inside the left pane: through the
    // divider's container to the model's button.
    const Rect b = e.bouton->VersFenetre(e.bouton->Limites());
    ASSERT_TRUE(x.Clique(e.fenetre, {b.x + b.largeur / 2, b.y + b.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !e.actions.empty(); }));
    EXPECT_EQ(e.actions, std::vector<std::string>{"bouton"});
    // A real click on the third segment and on the second tab.
    auto* g = ControleGtk::De(*e.segments);
    ASSERT_TRUE(x.CliqueWidget(g->Segments()[2]));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return e.segments->SegmentChoisi() == 2; }));
    auto* o = VueNativeGtk::De(*e.onglets);
    GtkWidget* onglet = gtk_widget_get_first_child(o->Selecteur());
    ASSERT_NE(onglet, nullptr);
    onglet = gtk_widget_get_next_sibling(onglet);
    ASSERT_TRUE(x.CliqueWidget(onglet));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return e.onglets->IndexChoisi() == 1; }));
    // The divider dragged, the text submitted, an item picked.
    auto* s = VueNativeGtk::De(*e.scindee);
    gtk_paned_set_position(GTK_PANED(s->Separations()[0]), 200);
    EXPECT_EQ(e.scindee->PositionSeparateur(0), 200);
    EXPECT_EQ(e.onglets->Cadre().x, 201);
    auto* c = ControleGtk::De(*e.combine);
    gtk_editable_set_text(GTK_EDITABLE(c->Entree()), "foyer");
    g_signal_emit_by_name(c->Entree(), "activate");
    GtkListBoxRow* rangee = gtk_list_box_get_row_at_index(GTK_LIST_BOX(c->Liste()), 1);
    ASSERT_NE(rangee, nullptr);
    g_signal_emit_by_name(c->Liste(), "row-activated", rangee);
    EXPECT_EQ(e.combine->Texte(), "logis");
    EXPECT_EQ(e.actions,
              (std::vector<std::string>{"bouton", "segment 2", "onglet Synonymes", "champ foyer", "champ logis"}));
    // A disabled segment refuses the click: the widget shows the model's
    // choice again.
    e.segments->MetsSegmentActif(1, false);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !gtk_widget_get_sensitive(g->Segments()[1]); }));
    e.fenetre.Ferme();
}

TEST_F(ConteneursGtk, LeSeparateurTireALaSourisDeplaceCeluiDuModele)
{
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    FenetreConteneurs e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    essai_ecran::Laisse(200ms);
    // Pressed on the divider, moved 60 points right in steps, released.
    const Rect r = e.scindee->VersFenetre(e.scindee->RectSeparateur(0));
    int x = 0, y = 0;
    ASSERT_TRUE(plat::ui::gtk::PointEcran(e.fenetre, {r.x + r.largeur / 2, r.y + 120}, x, y));
    XTestFakeMotionEvent(d, -1, x, y, 0);
    XFlush(d);
    essai_ecran::Laisse(50ms);
    XTestFakeButtonEvent(d, 1, True, 0);
    XFlush(d);
    essai_ecran::Laisse(50ms);
    for (int pas = 1; pas <= 6; ++pas) {
        XTestFakeMotionEvent(d, -1, x + 10 * pas, y, 0);
        XFlush(d);
        essai_ecran::Laisse(30ms);
    }
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
    // The toolkit's drag starts past its threshold of a few points: the
    // divider ends near 200, never past it.
    const auto pres = [&] {
        const double p = e.scindee->PositionSeparateur(0);
        return p >= 185 && p <= 201;
    };
    EXPECT_TRUE(essai_ecran::AttendsQue(pres)) << e.scindee->PositionSeparateur(0);
    EXPECT_EQ(e.onglets->Cadre().x, e.scindee->PositionSeparateur(0) + 1) << "the tabs follow the divider";
    EXPECT_TRUE(e.actions.empty()) << "a drag clicks nothing";
    XCloseDisplay(d);
    e.fenetre.Ferme();
}
