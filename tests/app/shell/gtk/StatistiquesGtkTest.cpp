// The statistics panels of the errors and of the categories in WebKit, on
// the example text as the program opens it: their pages load, a click on a
// bar's entry and on a category's row reaches the panels through the
// pages' objects, a picture of each is kept, and the tree dumps are those
// of a headless run, where the pages' messages are sent as the script
// would send them.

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
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/CorrecteurProxy.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesContenuView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesTempsView.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "controls/QCTarte.h"
#include "controls/QCWebView.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/SourceBulle.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

extern char** environ;

namespace {

using essai_ecran::Exemple;
using essai_ecran::Lis;
using essai_ecran::Programme;

using namespace std::chrono_literals;

std::string Prepare(bool vide)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/statistiques";
    if (vide) std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

template <class T>
T* Panneau(FenCorrecteurCocoa& cocoa, std::uint16_t prisme)
{
    cocoa.selectionneLignePrisme(prisme);
    PanneauDetailsView* volet = cocoa.panneauDetailsView();
    if (volet == nullptr || volet->panneauxDetails() == nullptr) return nullptr;
    return dynamic_cast<T*>(volet->panneauxDetails()->pretePanneauDetailsAvecNoPrisme(prisme));
}

// What both runs do, step by step: `attends` runs the loop until a
// condition holds, `clic` clicks the entry of a page (through its script
// on screen, by the message its script sends headless), `etape` keeps the
// step's dump (and, on screen, its picture).
struct Etapes {
    std::function<bool(const std::function<bool()>&)> attends;
    std::function<void(QCWebView&, const std::string& script, const std::string& objet, const std::string& message)>
        clic;
    std::function<void(const std::string&)> etape;
    // The texts of a page's entries, joined by «|» (empty headless, where no
    // script runs).
    std::function<std::string(QCWebView&)> barres;
};

void Deroule(Programme& p, const Etapes& e)
{
    CtrlCorrecteur& ctrl = *p.Ctrl();
    FenCorrecteurCocoa& cocoa = *p.Fen()->DonneControleurCocoa();
    // Counts of our own, so that bars and slices are there whatever the
    // engine counts.
    ctrl.mesStats.tabErreursMajeures[73 - 72] = 2;
    ctrl.mesStats.tabErreursMajeures[74 - 72] = 2;
    for (const auto& [prisme, n] : {std::pair{218, 1}, {219, 3}, {220, 2}, {226, 2}, {230, 1}})
        ctrl.mesStats.tabOccurPrisme[prisme] = n;

    auto* erreurs = Panneau<StatistiquesErreursView>(cocoa, 71);
    ASSERT_NE(erreurs, nullptr);
    ASSERT_TRUE(e.attends([&] { return erreurs->webViewsPrets(); })) << "both pages loaded";
    erreurs->rafraichirAffichage();
    ASSERT_TRUE(e.attends(
        [&] { return erreurs->wvPrincipal()->EvalueScript("document.querySelectorAll('#barres li').length") != "0"; }));
    e.etape("stats-erreurs");
    e.clic(*erreurs->wvPrincipal(), "document.querySelector('#barres li').click()", CorrecteurProxy::kNom,
           "ClicSurBoutonSurligneErrStats(0)");
    ASSERT_TRUE(e.attends([&] { return erreurs->prismeCourant() == 73; })) << "the bar's click reached the panel";
    e.etape("stats-erreurs-clic");

    auto* categories = Panneau<StatistiquesCategoriesView>(cocoa, 215);
    ASSERT_NE(categories, nullptr);
    ASSERT_TRUE(e.attends([&] { return categories->webViewPret() && categories->tarte()->pointes().size() == 5; }));
    e.etape("stats-categories");
    e.clic(*categories->webView(), "document.querySelectorAll('#legende tr')[1].click()", "tarte",
           "setSelectedIndex(1)");
    ASSERT_TRUE(e.attends([&] { return categories->tarte()->selectedIndex() == 1; }))
        << "the row's click chose the slice";
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 219);
    e.etape("stats-categories-clic");
}

// The labels of a distribution's bars, in their order.
std::vector<std::string> Libelles(const std::vector<sStatsInfoErreur>& repartition)
{
    std::vector<std::string> v;
    for (const sStatsInfoErreur& barre : repartition) v.push_back(barre.libelle.PreteCString(UniChaine::kCodageUTF8));
    return v;
}

// The example text as the engine counts it, with no count of ours: its
// four detections are of four classes of three families, «a» of
// «Diacritiques» («Orthographe»), «10 pm» of «Date et heure» and «19ème»
// of «Abréviation» (both of «Rédaction»), «zibroulettes» of «Inconnus»
// («Lexique»). The errors panel shows the families as its bars and, for
// the family of the current class, that family's classes; a click on a
// family's bar makes it current.
void DerouleClasses(Programme& p, const Etapes& e)
{
    FenCorrecteurCocoa& cocoa = *p.Fen()->DonneControleurCocoa();
    auto* erreurs = Panneau<StatistiquesErreursView>(cocoa, 71);
    ASSERT_NE(erreurs, nullptr);
    ASSERT_TRUE(e.attends([&] { return erreurs->webViewsPrets(); })) << "both pages loaded";
    erreurs->rafraichirAffichage();
    // Each distribution as the model gave it and, on screen, as its page
    // shows it.
    auto verifie = [&](const std::vector<sStatsInfoErreur>& repartition, QCWebView& page,
                       const std::vector<std::string>& attendus) {
        EXPECT_EQ(Libelles(repartition), attendus);
        if (!e.barres) return;
        std::string texte;
        for (const std::string& l : attendus) texte += (texte.empty() ? "" : "|") + l;
        EXPECT_TRUE(e.attends([&] { return e.barres(page) == texte; })) << e.barres(page);
    };
    verifie(erreurs->repartitionPrincipale(), *erreurs->wvPrincipal(), {"Orthographe", "Lexique", "Rédaction"});

    // «Rédaction» made current: its two classes.
    e.clic(*erreurs->wvPrincipal(), "document.querySelectorAll('#barres li')[2].click()", CorrecteurProxy::kNom,
           "ClicSurBoutonSurligneErrStats(2)");
    ASSERT_TRUE(e.attends([&] { return erreurs->prismeCourant() == 114; })) << erreurs->prismeCourant();
    verifie(erreurs->repartitionSecondaire(), *erreurs->wvSecondaire(), {"Abréviation", "Date et heure"});
    e.etape("stats-classes");

    // «Lexique» made current: its one class.
    e.clic(*erreurs->wvPrincipal(), "document.querySelectorAll('#barres li')[1].click()", CorrecteurProxy::kNom,
           "ClicSurBoutonSurligneErrStats(1)");
    ASSERT_TRUE(e.attends([&] { return erreurs->prismeCourant() == 83; })) << erreurs->prismeCourant();
    verifie(erreurs->repartitionSecondaire(), *erreurs->wvSecondaire(), {"Inconnus"});
    e.etape("stats-classes-lexique");
}

// The first widget under a widget (itself included) that passes a test.
GtkWidget* Cherche(GtkWidget* racine, const std::function<bool(GtkWidget*)>& test)
{
    if (test(racine)) return racine;
    for (GtkWidget* w = gtk_widget_get_first_child(racine); w != nullptr; w = gtk_widget_get_next_sibling(w))
        if (GtkWidget* t = Cherche(w, test)) return t;
    return nullptr;
}

bool LabelDeTexte(GtkWidget* w, const char* texte)
{
    return GTK_IS_LABEL(w) && gtk_widget_get_mapped(w) && std::string(gtk_label_get_text(GTK_LABEL(w))) == texte;
}

// The centre of a widget of a pop-up (a popover of the window) as a point
// of the window's drawing, which the model's window takes.
bool CentreDansZone(GtkWidget* w, GtkWidget* zone, plat::ui::Point& p)
{
    GtkNative* popup = gtk_widget_get_native(w);
    GtkNative* fenetre = gtk_widget_get_native(zone);
    GdkSurface* surface = popup != nullptr ? gtk_native_get_surface(popup) : nullptr;
    if (surface == nullptr || !GDK_IS_POPUP(surface) || fenetre == nullptr) return false;
    graphene_point_t centre = GRAPHENE_POINT_INIT(gtk_widget_get_width(w) / 2.0f, gtk_widget_get_height(w) / 2.0f);
    graphene_point_t dansPopup, origineZone;
    const graphene_point_t zero = GRAPHENE_POINT_INIT(0, 0);
    if (!gtk_widget_compute_point(w, GTK_WIDGET(popup), &centre, &dansPopup) ||
        !gtk_widget_compute_point(zone, GTK_WIDGET(fenetre), &zero, &origineZone))
        return false;
    double px = 0, py = 0, fx = 0, fy = 0;
    gtk_native_get_surface_transform(popup, &px, &py);
    gtk_native_get_surface_transform(fenetre, &fx, &fy);
    p.x = dansPopup.x + px + gdk_popup_get_position_x(GDK_POPUP(surface)) - fx - origineZone.x;
    p.y = dansPopup.y + py + gdk_popup_get_position_y(GDK_POPUP(surface)) - fy - origineZone.y;
    return true;
}

using Deroulement = std::function<void(Programme&, const Etapes&)>;

// A run headless on the example text: the pages' messages are posted as
// their scripts would post them and each step's tree dump is kept
// («NAME.sans-tete.arbre.txt»).
void DerouleSansTete(const Deroulement& deroule)
{
    const std::string dossier = Prepare(false);
    plat::ui::GeometrieTexte::Installe(plat::ui::gtk::GeometriePango::SansAffichage());
    Programme p(Exemple());
    plat::Boucle& boucle = plat::Boucle::Courante();
    ASSERT_TRUE(boucle.TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    Etapes e;
    e.attends = [&](const std::function<bool()>& c) {
        if (c()) return true;
        return boucle.TourneJusqua(c, std::chrono::seconds(5));
    };
    // The headless engine answers no script: the entries are counted by the
    // page's calls, which the panel made.
    e.clic = [](QCWebView& vue, const std::string&, const std::string& objet, const std::string& message) {
        auto* moteur = dynamic_cast<plat::web::MoteurWebSansTete*>(&vue.Moteur());
        ASSERT_NE(moteur, nullptr);
        ASSERT_TRUE(moteur->PosteMessage(objet, message));
    };
    e.etape = [&](const std::string& nom) {
        boucle.TournePendant(std::chrono::milliseconds(300));
        std::ofstream(dossier + "/" + nom + ".sans-tete.arbre.txt") << plat::ui::DumpArbre(f);
    };
    deroule(p, e);
}

// The same steps run first headless, by the disabled test `moitie` in a
// process of its own, then on screen in WebKit, where the pages' scripts
// are run and each step's dump and picture are kept: the dumps of the
// `etapes` must be those of the headless run.
void DerouleSurEcran(const char* moitie, const Deroulement& deroule, std::initializer_list<const char*> etapes)
{
    const std::string dossier = Prepare(true);
    {
        std::string filtre = std::string("--gtest_filter=StatistiquesGtk.") + moitie;
        std::string tous = "--gtest_also_run_disabled_tests";
        std::string moi = std::filesystem::read_symlink("/proc/self/exe").string();
        char* argv[] = {moi.data(), tous.data(), filtre.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, moi.c_str(), nullptr, nullptr, argv, environ), 0);
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        Programme p(Exemple());
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
        plat::ui::Fenetre& f = *p.Fenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        Etapes e;
        e.attends = [](const std::function<bool()>& c) { return essai_ecran::AttendsQue(c); };
        e.clic = [](QCWebView& vue, const std::string& script, const std::string&, const std::string&) {
            ASSERT_NE(dynamic_cast<plat::web::webkit::MoteurWebKit*>(&vue.Moteur()), nullptr);
            vue.EvalueScript(script);
        };
        e.etape = [&](const std::string& nom) {
            essai_ecran::Laisse(300ms);
            std::ofstream(dossier + "/" + nom + ".arbre.txt") << plat::ui::DumpArbre(f);
            // A window whose pane is still sliding has nothing to render for
            // a moment: the picture is taken once it has.
            EXPECT_TRUE(essai_ecran::AttendsQue([&] {
                return plat::ui::gtk::CaptureFenetrePNG(f, dossier + "/" + nom + ".png");
            })) << nom;
        };
        e.barres = [](QCWebView& vue) {
            return vue.EvalueScript(
                "Array.prototype.map.call(document.querySelectorAll('#barres li'), function (l) { return "
                "l.textContent; }).join('|')");
        };
        deroule(p, e);
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
    for (const char* etape : etapes)
        EXPECT_EQ(Lis(dossier + "/" + etape + ".arbre.txt"), Lis(dossier + "/" + etape + ".sans-tete.arbre.txt"))
            << etape;
}

}  // namespace

// The headless half of the next test, run by it in a process of its own.
TEST(StatistiquesGtk, DISABLED_MoitieSansTete)
{
    DerouleSansTete(Deroule);
}

TEST(StatistiquesGtk, LesPagesDesPanneauxDansWebKitAppellentLeursPanneaux)
{
    DerouleSurEcran("DISABLED_MoitieSansTete", Deroule,
                    {"stats-erreurs", "stats-erreurs-clic", "stats-categories", "stats-categories-clic"});
}

// The calculator's currency chosen in its pop-up by real clicks, and the
// tenses pie's tool tip shown under the pointer, on the example text.
TEST(StatistiquesGtk, LaDeviseSeChoisitDansSonMenuEtLaTarteDesTempsMontreSaBulle)
{
    const std::string dossier = Prepare(true);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    {
        Programme p(Lis(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt"));
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
        plat::ui::Fenetre& f = *p.Fenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        FenCorrecteurCocoa& cocoa = *p.Fen()->DonneControleurCocoa();
        GtkWidget* zone = plat::ui::gtk::PairGtk::De(f)->Zone();
        ASSERT_NE(zone, nullptr);

        auto* contenu = Panneau<StatistiquesContenuView>(cocoa, 207);
        ASSERT_NE(contenu, nullptr);
        plat::ui::BoutonDeroulant& devise = *contenu->champDevise();
        devise.ChoisisElement(devise.IndexDeTitre("$"));
        plat::ui::gtk::ControleGtk* natif = nullptr;
        ASSERT_TRUE(essai_ecran::AttendsQue([&] {
            natif = plat::ui::gtk::ControleGtk::De(devise);
            return natif != nullptr && gtk_widget_get_mapped(natif->Widget());
        })) << "the pop-up is the toolkit's own";
        GtkWidget* menu = natif->Widget();
        ASSERT_TRUE(GTK_IS_DROP_DOWN(menu)) << G_OBJECT_TYPE_NAME(menu);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_drop_down_get_selected(GTK_DROP_DOWN(menu)) == 0; }));
        essai_ecran::Laisse(200ms);
        // A click opens its list; a click on «€» chooses it.
        const plat::ui::Rect c = devise.VersFenetre(devise.Limites());
        // On a loaded machine the server may drop a click sent while the
        // window still settles: a person clicks again when nothing opens.
        GtkWidget* euro = nullptr;
        bool ouverte = false;
        for (int essai = 0; essai < 3 && !ouverte; ++essai) {
            ASSERT_TRUE(x.Clique(f, {c.x + c.largeur / 2, c.y + c.hauteur / 2}));
            ouverte = essai_ecran::AttendsQue(
                [&] {
                    GtkWidget* liste =
                        Cherche(menu, [](GtkWidget* w) { return GTK_IS_POPOVER(w) && gtk_widget_get_mapped(w); });
                    euro = liste != nullptr
                               ? Cherche(liste, [](GtkWidget* w) { return LabelDeTexte(w, "\xE2\x82\xAC"); })
                               : nullptr;
                    return euro != nullptr;
                },
                3000ms);
        }
        ASSERT_TRUE(ouverte) << "the list of the currencies opened";
        essai_ecran::Laisse(200ms);
        plat::ui::Point surEuro;
        ASSERT_TRUE(CentreDansZone(euro, zone, surEuro));
        ASSERT_TRUE(x.Clique(f, surEuro));
        ASSERT_TRUE(essai_ecran::AttendsQue([&] {
            return devise.IndexChoisi() == devise.IndexDeTitre("\xE2\x82\xAC");
        })) << "the click chose the euro in the model";
        EXPECT_EQ(devise.Titre(), "\xE2\x82\xAC");
        EXPECT_EQ(contenu->defauts()->DonneChaine("calculDevise").value_or(""), "\xE2\x82\xAC");
        const std::string total = contenu->champTotal()->Titre();
        EXPECT_EQ(total.substr(total.size() - 3), "\xE2\x82\xAC") << total;
        essai_ecran::Laisse(300ms);
        EXPECT_TRUE(essai_ecran::AttendsQue(
            [&] { return plat::ui::gtk::CaptureFenetrePNG(f, dossier + "/stats-contenu-euro.png"); }));

        // The pointer over a slice of the tenses pie: its help as the tool tip.
        // Counts of our own, whatever the engine counts.
        for (const auto& [prisme, n] : {std::pair{212, 3}, {213, 1}, {214, 2}})
            p.Ctrl()->mesStats.tabOccurPrisme[prisme] = n;
        auto* temps = Panneau<StatistiquesTempsView>(cocoa, 211);
        ASSERT_NE(temps, nullptr);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return temps->webViewPret(); }));
        temps->rafraichirAffichage();
        QCTarte& t = *temps->tarte();
        const plat::ui::Point centre = t.centre();
        const double r = t.rayon() / 2;
        const plat::ui::Point surPointe{centre.x + r, centre.y + r / 4};
        const std::string aide = temps->stringForToolTip(surPointe);
        ASSERT_FALSE(aide.empty());
        const plat::ui::Rect o = t.VersFenetre(plat::ui::Rect{surPointe.x, surPointe.y, 0, 0});
        EXPECT_EQ(plat::ui::BulleDeFenetre(f, plat::ui::Point{o.x, o.y}), aide);
        const plat::ui::Rect pt = t.VersFenetre(t.Limites());
        EXPECT_EQ(plat::ui::BulleDeFenetre(f, plat::ui::Point{pt.x - 2, pt.y + pt.hauteur / 2}), "");
        EXPECT_TRUE(gtk_widget_get_has_tooltip(zone));
        essai_ecran::Laisse(300ms);
        ASSERT_TRUE(x.Bouge(f, plat::ui::Point{o.x - 3, o.y}));
        ASSERT_TRUE(x.Bouge(f, plat::ui::Point{o.x, o.y}));
        GtkWidget* fenetre = GTK_WIDGET(plat::ui::gtk::PairGtk::De(f)->FenetreGtk());
        EXPECT_TRUE(essai_ecran::AttendsQue([&] {
            return Cherche(fenetre, [&](GtkWidget* w) { return LabelDeTexte(w, aide.c_str()); }) != nullptr;
        })) << "the tool tip shows the slice's help";
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

// The headless half of the next test, run by it in a process of its own.
TEST(StatistiquesGtk, DISABLED_ClassesSansTete)
{
    DerouleSansTete(DerouleClasses);
}

// The errors panel in WebKit on the example text with the engine's own
// counts: its bars name the classes of the text's four detections, a
// click on a family shows its classes, the pictures are kept and the tree
// dumps are those of the headless run.
TEST(StatistiquesGtk, LePanneauDesErreursMontreLesQuatreClassesDuTexte)
{
    DerouleSurEcran("DISABLED_ClassesSansTete", DerouleClasses, {"stats-classes", "stats-classes-lexique"});
}
