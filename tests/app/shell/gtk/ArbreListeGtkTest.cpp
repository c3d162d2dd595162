// The corrector window on screen with its prism tree and its list of
// corrections as column views, then its details pane on «Pragmatique»
// after the slide from the tree: the pictures, and the tree dumps the same
// as the headless run's at each step.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/ui/gtk/PileGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

// Runs the same scenario twice, once without a display in a child process and once on screen, and
// compares the two through text files. The child builds the window, dumps its view tree, selects
// one prism row, waits for the details pane and dumps again. The parent spawns it first and waits
// for it, then repeats the steps with the toolkit and checks its widgets against the model. Both
// processes share one folder, which only the parent empties, so the dumps read at the end come
// from this run.
extern char** environ;

namespace {

using essai_ecran::Exemple;
using essai_ecran::Lis;
using essai_ecran::Programme;

using namespace std::chrono_literals;

// Searches depth first, a view before its subviews. A view that has the identifier but is no table
// ends its own branch with null, and the search goes on with its siblings.
plat::ui::VueTable* TableDe(plat::ui::Vue& v, const std::string& id)
{
    if (v.Identifiant() == id) return dynamic_cast<plat::ui::VueTable*>(&v);
    for (const auto& s : v.SousVues())
        if (auto* t = TableDe(*s, id)) return t;
    return nullptr;
}

// The first control of a title under a view.
plat::ui::Vue* DeTitre(plat::ui::Vue& v, const std::string& titre)
{
    if (auto* c = dynamic_cast<plat::ui::Controle*>(&v); c != nullptr && c->Titre() == titre) return &v;
    for (const auto& s : v.SousVues())
        if (auto* t = DeTitre(*s, titre)) return t;
    return nullptr;
}

// The first view of a role under a view.
plat::ui::Vue* DeRole(plat::ui::Vue& v, const std::string& role)
{
    if (v.Role() == role) return &v;
    for (const auto& s : v.SousVues())
        if (auto* t = DeRole(*s, role)) return t;
    return nullptr;
}

// Emptying the folder drops old dumps and settings; the child passes false and writes where its
// parent will read. The settings variables point into this folder, which keeps the user's own
// configuration out of the window being compared.
std::string Prepare(bool vide)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/arbre-liste";
    if (vide) std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

// Both halves select this same row, without which the second pair of dumps would not be
// comparable.
constexpr std::uint16_t kPragmatique = 165;

}  // namespace

// The headless half of the next test, run in a process of its own.
TEST(ArbreListeGtk, DISABLED_MoitieSansTete)
{
    const std::string dossier = Prepare(false);
    // Text is measured with Pango even without a display, and this is installed before the program
    // builds its window, so that frames depending on text size can match those on screen.
    plat::ui::GeometrieTexte::Installe(plat::ui::gtk::GeometriePango::SansAffichage());
    Programme p(Exemple());
    plat::Boucle& boucle = plat::Boucle::Courante();
    ASSERT_TRUE(boucle.TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    boucle.TournePendant(std::chrono::milliseconds(300));
    plat::ui::Fenetre& f = *p.Fenetre();
    std::ofstream(dossier + "/arbre.sans-tete.arbre.txt") << plat::ui::DumpArbre(f);
    p.Cocoa()->selectionneLignePrisme(kPragmatique);
    ASSERT_TRUE(boucle.TourneJusqua([&] { return p.Cocoa()->panneauDetailsAffichay(); }, std::chrono::seconds(5)));
    // The pane already counts as shown at this point; the loop runs on a little so that pending
    // work is done before the dump.
    boucle.TournePendant(std::chrono::milliseconds(600));
    std::ofstream(dossier + "/pragmatique.sans-tete.arbre.txt") << plat::ui::DumpArbre(f);
}

// The order matters: headless child, back end, first dump, selection, end of the slide, then
// positions and second dump. Comparing earlier would catch the window in the middle of its move.
TEST(ArbreListeGtk, LArbreEtLaListeSontDesVuesAColonnesEtLeVoletGlisseSurPragmatique)
{
    const std::string dossier = Prepare(true);
    ASSERT_FALSE(Exemple().empty());
    {
        // The filter alone would not run the child's test, since its DISABLED_ prefix also calls
        // for the flag that follows.
        std::string filtre = "--gtest_filter=ArbreListeGtk.DISABLED_MoitieSansTete";
        std::string tous = "--gtest_also_run_disabled_tests";
        // The link names the running binary itself, whatever the current directory or the way the
        // test was launched.
        std::string moi = std::filesystem::read_symlink("/proc/self/exe").string();
        char* argv[] = {moi.data(), tous.data(), filtre.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, moi.c_str(), nullptr, nullptr, argv, environ), 0);
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        // A child killed by a signal fails here too, as does one whose assertions failed.
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
        // A filter that matches no test can still exit with 0, so the child's last file is the
        // proof that it went through to the end.
        ASSERT_TRUE(std::filesystem::exists(dossier + "/pragmatique.sans-tete.arbre.txt"));
    }

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    Programme p(Exemple());
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);

    // The tree and the list of corrections are column views, the tree's
    // rows its outline's.
    ArborescenceDesPrismes* arbre = p.Cocoa()->arbrePrisme();
    ASSERT_NE(arbre, nullptr);
    auto* colonnesArbre = plat::ui::gtk::VueListeGtk::De(*arbre);
    ASSERT_NE(colonnesArbre, nullptr);
    EXPECT_EQ(colonnesArbre->NombreRangees(), arbre->NombreLignes());
    plat::ui::VueTable* liste = TableDe(f.VueContenu(), "maTableDetections");
    ASSERT_NE(liste, nullptr);
    auto* colonnesListe = plat::ui::gtk::VueListeGtk::De(*liste);
    ASSERT_NE(colonnesListe, nullptr);
    // The widget's rows may follow the model's with a delay, hence a wait on equality instead of a
    // single comparison.
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return colonnesListe->NombreRangees() == liste->NombreLignes(); }));
    EXPECT_GE(liste->NombreLignes(), 3) << "«10 pm», «19ème», «zibroulettes»";
    const std::string dumpArbre = plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/arbre.png"));
    EXPECT_EQ(dumpArbre, Lis(dossier + "/arbre.sans-tete.arbre.txt")) << "the tree and the list as headless";

    // «Pragmatique»: the details pane slides in from the tree's side.
    plat::ui::Vue* conteneur = DeRole(f.VueContenu(), plat::ui::gtk::PileGtk::kRole);
    ASSERT_NE(conteneur, nullptr);
    auto* pile = plat::ui::gtk::PileGtk::De(*conteneur);
    ASSERT_NE(pile, nullptr);
    // Taken before the selection: the later wait for a different visible child shows that the
    // stack really changed page, not just that the model reports the pane.
    GtkWidget* avant = gtk_stack_get_visible_child(pile->Pile());
    p.Cocoa()->selectionneLignePrisme(kPragmatique);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return p.Cocoa()->panneauDetailsAffichay(); }));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_stack_get_visible_child(pile->Pile()) != avant; }));
    EXPECT_NE(pile->DerniereTransition(), GTK_STACK_TRANSITION_TYPE_NONE) << "a slide";
    // Past the slide.
    essai_ecran::Laisse(std::chrono::milliseconds(plat::ui::gtk::PileGtk::kDureeMs + 350));
    EXPECT_FALSE(gtk_stack_get_transition_running(pile->Pile()));
    if (auto* l = plat::ui::gtk::VueListeGtk::De(*arbre)) {
        // The column view's frame, as the window's overlay places it.
        GtkWidget* cadre = gtk_widget_get_parent(gtk_widget_get_parent(GTK_WIDGET(l->Colonnes())));
        // Passes if the frame was taken out of its parent or merely hidden. If the tree no longer
        // has a column view at all, the enclosing test skips this.
        EXPECT_TRUE(gtk_widget_get_parent(cadre) == nullptr || !gtk_widget_get_visible(cadre))
            << "the tree's column view leaves with the tree";
    }
    // Its choices are the toolkit's radio buttons, «Tous» chosen.
    for (const auto& [titre, choisi] : {std::pair{"Tous", true}, {"Qui", false}, {"Locuteurs", false}}) {
        plat::ui::Vue* v = DeTitre(*conteneur, titre);
        ASSERT_NE(v, nullptr) << titre;
        auto* c = plat::ui::gtk::ControleGtk::De(*v);
        ASSERT_NE(c, nullptr) << titre;
        EXPECT_EQ(c->SorteGtk(), plat::ui::gtk::ControleGtk::Sorte::Radio) << titre;
        EXPECT_EQ(gtk_check_button_get_active(GTK_CHECK_BUTTON(c->Widget())), choisi) << titre;
        // Slid in with the pane's picture (in the layer of the nearest
        // sliding container, itself in the outer one's), it ends where the
        // model puts it.
        plat::ui::gtk::PileGtk* proche = plat::ui::gtk::PileGtk::Englobant(*v);
        ASSERT_NE(proche, nullptr) << titre;
        // The button sits directly in the layer of its nearest sliding container, and the next
        // check accepts any depth below the outer one.
        EXPECT_EQ(gtk_widget_get_parent(c->Widget()), proche->Couche()) << titre;
        EXPECT_TRUE(gtk_widget_is_ancestor(c->Widget(), pile->Couche())) << titre;
        EXPECT_EQ(proche->DecalageX(), 0);
        graphene_rect_t b;
        // Bounds are taken relative to the parent of the outer layer, not the layer itself, so an
        // offset left over from the slide would show in them.
        ASSERT_TRUE(gtk_widget_compute_bounds(c->Widget(), gtk_widget_get_parent(pile->Couche()), &b)) << titre;
        const plat::ui::Rect r = v->VersFenetre(v->Limites());
        // The model's coordinates are cut to whole pixels before comparing: 12.75 in the model
        // expects 12 on screen.
        EXPECT_EQ(b.origin.x, static_cast<int>(r.x)) << titre;
        EXPECT_EQ(b.origin.y, static_cast<int>(r.y)) << titre;
    }
    EXPECT_EQ(pile->DecalageX(), 0);
    EXPECT_EQ(pile->DecalageY(), 0);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/pragmatique.png"));
    // Compared last, once the pane is at rest, with what the child wrote after selecting the same
    // row.
    EXPECT_EQ(plat::ui::DumpArbre(f), Lis(dossier + "/pragmatique.sans-tete.arbre.txt"))
        << "the pane on «Pragmatique» as headless";
}
