// The corrector window on screen, as the program opens it on the example
// text: the underlines under the model's glyph rectangles of the three
// words it flags and none under the others, the same tree dump as the
// headless run, the frame found by AT-SPI under the window's title.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TexoTooltipBulle.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/ui/gtk/ImprimanteGtk.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

extern char** environ;

namespace {

using essai_ecran::Exemple;
using essai_ecran::Lis;
using essai_ecran::Programme;

using namespace std::chrono_literals;
using plat::ui::Rect;

// The first text view of a window's tree.
plat::ui::Vue* VueTexteDe(plat::ui::Vue& v)
{
    if (v.CommeVueTexte() != nullptr) return &v;
    for (const auto& s : v.SousVues())
        if (plat::ui::Vue* t = VueTexteDe(*s)) return t;
    return nullptr;
}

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

// A table of a window by its identifier.
plat::ui::VueTable* TableDe(plat::ui::Fenetre& f, const std::string& id)
{
    std::function<plat::ui::VueTable*(plat::ui::Vue&)> cherche = [&](plat::ui::Vue& v) -> plat::ui::VueTable* {
        if (v.Identifiant() == id) return dynamic_cast<plat::ui::VueTable*>(&v);
        for (const auto& s : v.SousVues())
            if (auto* t = cherche(*s)) return t;
        return nullptr;
    };
    return cherche(f.VueContenu());
}

// The first view of a window of a role; null.
plat::ui::Vue* VueDeRole(plat::ui::Fenetre& f, const std::string& role)
{
    std::function<plat::ui::Vue*(plat::ui::Vue&)> cherche = [&](plat::ui::Vue& v) -> plat::ui::Vue* {
        if (v.Role() == role) return &v;
        for (const auto& s : v.SousVues())
            if (auto* t = cherche(*s)) return t;
        return nullptr;
    };
    return cherche(f.VueContenu());
}

// Whether the tooltip's explanation shows: its view and every view above
// it visible.
bool BulleOuverte(plat::ui::Fenetre& f)
{
    std::function<plat::ui::Vue*(plat::ui::Vue&)> cherche = [&](plat::ui::Vue& v) -> plat::ui::Vue* {
        if (v.Role() == "bulle") return &v;
        for (const auto& s : v.SousVues())
            if (auto* t = cherche(*s)) return t;
        return nullptr;
    };
    plat::ui::Vue* b = cherche(f.VueContenu());
    for (plat::ui::Vue* v = b; v != nullptr; v = v->SuperVue())
        if (v->EstCachee()) return false;
    return b != nullptr && b->Cadre().largeur > 0;
}

// The first row of a table's first column holding a text; -1.
long LigneAvec(const plat::ui::VueTable& t, const std::string& texte)
{
    for (long i = 0; i < t.NombreLignes(); ++i)
        if (t.TexteCellule(i, 0).find(texte) != std::string::npos) return i;
    return -1;
}

// The folder of the test's pictures and dumps, and the settings' folders
// of the program in it.
std::string Prepare(bool vide)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/correcteur";
    if (vide) std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

}  // namespace

// The headless half of the next test, which runs it in a process of its
// own (never alone).
TEST(CorrecteurGtk, DISABLED_MoitieSansTete)
{
    const std::string dossier = Prepare(false);
    // The text laid out as on screen, so that what depends on the text's
    // size (the tooltip's frame) is the same.
    plat::ui::GeometrieTexte::Installe(plat::ui::gtk::GeometriePango::SansAffichage());
    Programme p(Exemple());
    plat::Boucle& boucle = plat::Boucle::Courante();
    ASSERT_TRUE(boucle.TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    auto dump = [&](const std::string& nom) {
        std::ofstream(dossier + "/" + nom + ".sans-tete.arbre.txt") << plat::ui::DumpArbre(f);
    };
    dump("corrector");
    // The same input as on screen, through the model's operations.
    plat::ui::Vue* vue = VueTexteDe(f.VueContenu());
    ASSERT_NE(vue, nullptr);
    plat::ui::VueTexte& t = *vue->CommeVueTexte();
    const Rect r = RectanglesMot(*vue, "19\u00e8me").at(0);
    const Rect o = vue->VersFenetre(vue->Limites());
    plat::ui::EvenementSouris e;
    // The point the screen's click gives: a whole pixel.
    e.point = plat::ui::Point{std::floor(r.x + r.largeur / 2) - o.x + vue->Limites().x,
                              std::floor(r.y + r.hauteur / 2) - o.y + vue->Limites().y};
    t.SourisTexte(e);
    e.genre = plat::ui::EvenementSouris::Relachee;
    t.SourisTexte(e);
    plat::ui::Fenetre* bulle = nullptr;
    ASSERT_TRUE(boucle.TourneJusqua(
        [&] {
            for (plat::ui::Fenetre* w : plat::ui::Fenetre::FenetresVisibles())
                if (w->Role() == "tooltip") bulle = w;
            return bulle != nullptr;
        },
        std::chrono::seconds(5)));
    dump("popover");
    // The message's click opens the explanation.
    plat::ui::VueTable* messagesST = TableDe(*bulle, "maMatriceMessage");
    ASSERT_NE(messagesST, nullptr);
    messagesST->CliqueLigne(0, 1);
    ASSERT_TRUE(boucle.TourneJusqua([&] { return BulleOuverte(*bulle); }, std::chrono::seconds(5)));
    boucle.TournePendant(std::chrono::milliseconds(300));
    dump("bulle");
    plat::ui::VueTable* graphies = TableDe(*bulle, "maMatriceGraphie");
    ASSERT_NE(graphies, nullptr);
    const long ligne = LigneAvec(*graphies, "19e");
    ASSERT_GE(ligne, 0);
    graphies->CliqueLigne(ligne, 1);
    graphies->CliqueLigne(ligne, 2);
    ASSERT_TRUE(boucle.TourneJusqua([&] { return t.StockageVue().Texte().find("son 19e carnet") != std::string::npos; },
                                    std::chrono::seconds(5)));
    boucle.TournePendant(std::chrono::milliseconds(300));
    dump("corrige");
    ASSERT_NE(t.AnnulationsTexte(), nullptr);
    ASSERT_TRUE(t.AnnulationsTexte()->Annule());
    boucle.TournePendant(std::chrono::milliseconds(300));
    dump("annule");
}

TEST(CorrecteurGtk, LeCorrecteurSurEcranSouligneSesTroisMotsEtSonArbreEstCeluiSansTete)
{
    const std::string dossier = Prepare(true);
    const std::string texte = Exemple();
    ASSERT_FALSE(texte.empty());

    // The headless run first, in a process of its own that never starts
    // the toolkit: this program again, running only the headless half.
    const std::string dumpSansTete = dossier + "/corrector.sans-tete.arbre.txt";
    std::filesystem::remove(dumpSansTete);
    {
        std::string filtre = "--gtest_filter=CorrecteurGtk.DISABLED_MoitieSansTete";
        std::string tous = "--gtest_also_run_disabled_tests";
        std::string moi = std::filesystem::read_symlink("/proc/self/exe").string();
        char* argv[] = {moi.data(), tous.data(), filtre.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, moi.c_str(), nullptr, nullptr, argv, environ), 0);
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
        ASSERT_TRUE(std::filesystem::exists(dumpSansTete));
    }

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    Programme p(texte);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    const std::string dump = plat::ui::DumpArbre(f);
    std::ofstream(dossier + "/arbre-gtk.txt") << dump;
    EXPECT_EQ(dump, Lis(dumpSansTete)) << "the back end leaves the model as the headless run has it";

    plat::ui::Vue* vue = VueTexteDe(f.VueContenu());
    ASSERT_NE(vue, nullptr);
    ASSERT_NE(plat::ui::gtk::VueTexteGtk::De(*vue), nullptr) << "the text view is a toolkit text view";
    int l = 0, h = 0;
    std::vector<guchar> px;
    // The window's picture at a step, and its tree dump beside it.
    auto image = [&](const std::string& nom) {
        const std::string png = dossier + "/" + nom + ".png";
        std::ofstream(dossier + "/" + nom + ".arbre.txt") << plat::ui::DumpArbre(f);
        if (!plat::ui::gtk::CaptureFenetrePNG(f, png)) return false;
        GError* e = nullptr;
        GdkTexture* t = gdk_texture_new_from_filename(png.c_str(), &e);
        if (t == nullptr) return false;
        l = gdk_texture_get_width(t);
        h = gdk_texture_get_height(t);
        px.assign(static_cast<size_t>(l) * h * 4, 0);
        gdk_texture_download(t, px.data(), static_cast<gsize>(l) * 4);
        g_object_unref(t);
        return true;
    };
    ASSERT_TRUE(image("corrector"));
    // The content's offset in the picture.
    GtkWidget* w = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f));
    graphene_point_t o = GRAPHENE_POINT_INIT(0, 0), dans;
    ASSERT_TRUE(gtk_widget_compute_point(gtk_window_get_child(GTK_WINDOW(w)), w, &o, &dans));
    const auto* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    // The pixels of a colour just under a word's rectangles.
    auto couleur = [&](const std::string& mot, int rr, int vv, int bb) {
        int n = 0;
        for (const Rect& r : RectanglesMot(*vue, mot)) {
            const int x = static_cast<int>(dans.x + r.x + r.largeur / 2 + tv->DecalageX());
            for (int y = static_cast<int>(dans.y + r.y + tv->DecalageY());
                 y < dans.y + r.y + r.hauteur + 6 + tv->DecalageY(); ++y) {
                if (x < 0 || y < 0 || x >= l || y >= h) continue;
                const guchar* q = &px[(static_cast<size_t>(y) * l + x) * 4];
                if (std::abs(q[2] - rr) < 40 && std::abs(q[1] - vv) < 40 && std::abs(q[0] - bb) < 40) ++n;
            }
        }
        return n;
    };
    auto rouges = [&](const std::string& mot) { return couleur(mot, 0xDE, 0, 0); };
    auto verts = [&](const std::string& mot) { return couleur(mot, 0x2A, 0xBF, 0x55); };
    for (const char* mot : {"zibroulettes", "19\u00e8me", "10 pm"}) EXPECT_GT(rouges(mot), 0) << mot;
    EXPECT_EQ(rouges("Paul"), 0);

    // A click on «19ème» shows the tooltip's rows in a popover.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    auto centre = [&](const std::string& mot) {
        const Rect r = RectanglesMot(*vue, mot).at(0);
        return plat::ui::Point{r.x + r.largeur / 2 + tv->DecalageX(), r.y + r.hauteur / 2 + tv->DecalageY()};
    };
    ASSERT_TRUE(x.Clique(f, centre("19\u00e8me")));
    plat::ui::Fenetre* bulle = nullptr;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        for (plat::ui::Fenetre* w : plat::ui::Fenetre::FenetresVisibles())
            if (w->Role() == "tooltip") bulle = w;
        int bx = 0, by = 0;
        return bulle != nullptr && plat::ui::gtk::PointEcran(*bulle, {0, 0}, bx, by);
    })) << "the tooltip shown as a popover";
    essai_ecran::Laisse(200ms);
    plat::ui::VueTable* messages = TableDe(*bulle, "maMatriceMessage");
    plat::ui::VueTable* graphies = TableDe(*bulle, "maMatriceGraphie");
    ASSERT_NE(messages, nullptr);
    ASSERT_NE(graphies, nullptr);
    bool message = false;
    for (long i = 0; i < messages->NombreLignes(); ++i)
        message = message || messages->TexteCellule(i, 0).find("Ce numéral est mal abrégé.") != std::string::npos;
    EXPECT_TRUE(message);
    ASSERT_TRUE(image("popover"));
    GtkWidget* texteGtk = GTK_WIDGET(plat::ui::gtk::VueTexteGtk::De(*vue)->Widget());
    GtkWindow* fenetreGtk = GTK_WINDOW(plat::ui::gtk::FenetreGtkDe(f));
    EXPECT_EQ(gtk_window_get_focus(fenetreGtk), texteGtk) << "the keyboard stays with the text";

    // A click on the message opens the explanation below the rows; the
    // keyboard still goes to the text.
    const Rect rm = messages->VersFenetre(messages->RectDeLigne(0));
    ASSERT_TRUE(x.Clique(*bulle, {rm.x + 4, rm.y + rm.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return BulleOuverte(*bulle); })) << "the explanation opened";
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(image("bulle"));
    // The tooltip's own picture: its rows and the explanation below them.
    const std::string infobulle = dossier + "/infobulle.png";
    ASSERT_TRUE(essai_ecran::Capture(*bulle, infobulle));
    {
        GError* e = nullptr;
        GdkTexture* t = gdk_texture_new_from_filename(infobulle.c_str(), &e);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(gdk_texture_get_height(t), static_cast<int>(bulle->Cadre().hauteur));
        g_object_unref(t);
    }
    EXPECT_EQ(gtk_window_get_focus(fenetreGtk), texteGtk) << "the tooltip took no focus";
    EXPECT_TRUE(gtk_widget_has_focus(texteGtk) || !gtk_window_is_active(fenetreGtk));

    // The explanation's icons are drawn with the window's artwork: the
    // orange mark of partial analysis where the bubble puts it; over a
    // button or a link the pointer is the pointing hand.
    {
        auto* vueBulle = dynamic_cast<TexoTooltipBulle*>(VueDeRole(*bulle, "bulle"));
        ASSERT_NE(vueBulle, nullptr);
        plat::ui::ContexteDessin dessin;
        vueBulle->Dessine(dessin, vueBulle->Limites());
        GtkWidget* zone = plat::ui::gtk::PairGtk::De(*bulle)->Zone();
        ASSERT_NE(zone, nullptr);
        GtkWidget* native = GTK_WIDGET(gtk_widget_get_native(zone));
        graphene_point_t o0 = GRAPHENE_POINT_INIT(0, 0), dansNative;
        ASSERT_TRUE(gtk_widget_compute_point(zone, native, &o0, &dansNative));
        GError* e = nullptr;
        GdkTexture* t = gdk_texture_new_from_filename(infobulle.c_str(), &e);
        ASSERT_NE(t, nullptr);
        const int tl = gdk_texture_get_width(t), th = gdk_texture_get_height(t);
        std::vector<guchar> pixels(static_cast<size_t>(tl) * th * 4);
        gdk_texture_download(t, pixels.data(), static_cast<gsize>(tl) * 4);
        g_object_unref(t);
        int ox = 0, oy = 0;
        ASSERT_TRUE(plat::ui::gtk::PointEcran(*bulle, {0, 0}, ox, oy));
        int marques = 0, oranges = 0;
        for (const plat::ui::ElementAffichage& el : dessin.Liste()) {
            if (el.genre != plat::ui::ElementAffichage::Image || el.texte != TexoTooltip::kImageAnalysePartielle)
                continue;
            ++marques;
            const Rect r = vueBulle->VersFenetre(el.rect);
            for (double y = r.y; y < r.y + r.hauteur; ++y)
                for (double xx = r.x; xx < r.x + r.largeur; ++xx) {
                    int sx = 0, sy = 0;
                    if (!plat::ui::gtk::PointEcran(*bulle, {xx, y}, sx, sy)) continue;
                    const int px = sx - ox + static_cast<int>(dansNative.x),
                              py = sy - oy + static_cast<int>(dansNative.y);
                    if (px < 0 || py < 0 || px >= tl || py >= th) continue;
                    const guchar* q = &pixels[(static_cast<size_t>(py) * tl + px) * 4];
                    if (std::abs(q[2] - 0xf2) < 40 && std::abs(q[1] - 0xa5) < 40 && std::abs(q[0] - 0x1f) < 40)
                        ++oranges;
                }
        }
        EXPECT_GE(marques, 1) << "the bubble draws the partial-analysis mark";
        EXPECT_GT(oranges, 4) << "its orange is on the tooltip's picture";
        auto curseur = [&]() -> std::string {
            GdkCursor* c = gtk_widget_get_cursor(zone);
            return c != nullptr && gdk_cursor_get_name(c) != nullptr ? gdk_cursor_get_name(c) : "";
        };
        bool guide = false;
        for (const TexoTooltipBulle::Zone& z : vueBulle->zones()) {
            if (!z.numero.has_value()) continue;
            guide = true;
            const Rect r =
                vueBulle->VersFenetre(Rect{z.rect.x + z.rect.largeur / 2, z.rect.y + z.rect.hauteur / 2, 0, 0});
            int sx = 0, sy = 0;
            ASSERT_TRUE(plat::ui::gtk::PointEcran(*bulle, {r.x, r.y}, sx, sy));
            x.Bouge(sx, sy);
            EXPECT_TRUE(essai_ecran::AttendsQue([&] { return curseur() == "pointer"; })) << curseur();
            EXPECT_EQ(bulle->Curseur(), plat::ui::Vue::kCurseurMain);
            break;
        }
        EXPECT_TRUE(guide) << "the bubble has a button or a link to follow";
    }

    // A double click on «19e» in it corrects the text; its underline turns
    // green.
    const long ligne = LigneAvec(*graphies, "19e");
    ASSERT_GE(ligne, 0);
    const Rect rl = graphies->VersFenetre(graphies->RectDeLigne(ligne));
    ASSERT_TRUE(x.Clique(*bulle, {rl.x + rl.largeur / 2, rl.y + rl.hauteur / 2}, 2));
    plat::ui::VueTexte& modele = *vue->CommeVueTexte();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return modele.StockageVue().Texte().find("son 19e carnet") != std::string::npos;
    })) << modele.StockageVue().Texte();
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(image("corrige"));
    EXPECT_GT(verts("19e"), 0);
    EXPECT_EQ(rouges("19e"), 0);

    // Control-Z puts «19ème» back, underlined in red.
    x.Touche(XK_z, {XK_Control_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return modele.StockageVue().Texte().find("son 19\u00e8me carnet") != std::string::npos;
    })) << modele.StockageVue().Texte();
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(image("annule"));
    EXPECT_GT(rouges("19\u00e8me"), 0);

    // BackSpace after «carnet» erases its last letter; an arrow types
    // nothing.
    // A click below the text, away from any underline, lets the tooltip go.
    const Rect bas = vue->VersFenetre(vue->Limites());
    ASSERT_TRUE(x.Clique(f, {bas.x + 20, bas.y + bas.hauteur - 20}));
    EXPECT_TRUE(essai_ecran::AttendsQue([&] {
        for (plat::ui::Fenetre* w : plat::ui::Fenetre::FenetresVisibles())
            if (w->Role() == "tooltip") return false;
        return true;
    }));
    const std::string avantEffacement = modele.StockageVue().Texte();
    const size_t finCarnet = avantEffacement.find("carnet") + 6;
    modele.MetsSelectionOctets(static_cast<long>(finCarnet), 0);
    plat::ui::gtk::VueTexteGtk::SynchroniseBientot(false);
    gtk_widget_grab_focus(GTK_WIDGET(tv->Widget()));
    essai_ecran::Laisse(100ms);
    x.Touche(XK_BackSpace);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return modele.StockageVue().Texte().find("son 19\u00e8me carne de") != std::string::npos;
    })) << modele.StockageVue().Texte();
    const std::string apresEffacement = modele.StockageVue().Texte();
    x.Touche(XK_Left);
    essai_ecran::Laisse(200ms);
    EXPECT_EQ(modele.StockageVue().Texte(), apresEffacement);

#ifdef ELVORIN_CADRES_ATSPI
    // AT-SPI finds the application's frame by the window's title.
    const std::string cadres = essai_ecran::CadresAtspi(f.Titre());
    EXPECT_NE(cadres.find("\t" + f.Titre() + "\n"), std::string::npos) << cadres;
#endif

    // At each step the tree dump of the screen is the headless run's.
    for (const char* etape : {"corrector", "popover", "bulle", "corrige", "annule"})
        EXPECT_EQ(Lis(dossier + "/" + etape + ".arbre.txt"), Lis(dossier + "/" + etape + ".sans-tete.arbre.txt"))
            << etape;
}

// An edit the corrector takes to the host (here on an arrow key) has its
// sentence checked again: until it is shown again, the writer's text stays
// on screen as typed (it once went blank until then, which a loaded
// machine made last long enough to see), and what is typed into it then is
// refused rather than sent to a wrong place of the host.
TEST(CorrecteurGtk, UneEditionEnvoyeeALHoteLaisseLeTexteALEcranJusquaSonNouvelAffichage)
{
    const std::string dossier = Prepare(false);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    Programme p(Exemple());
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    plat::ui::Vue* vue = VueTexteDe(f.VueContenu());
    ASSERT_NE(vue, nullptr);
    plat::ui::VueTexte& modele = *vue->CommeVueTexte();
    FenCorrecteurCocoa& cocoa = *p.Cocoa();
    auto soulignes = [&] {
        int n = 0;
        for (const plat::ui::AttributTemporaire& a : modele.StockageVue().AttributsTemporaires())
            if (a.cle == FenCorrecteurCocoa::kAttributSoulignement) ++n;
        return n;
    };
    ASSERT_GT(soulignes(), 0);

    // BackSpace after «carnet», then Left: the edit goes to the host, the
    // loop not run in between.
    const size_t finCarnet = modele.StockageVue().Texte().find("carnet") + 6;
    modele.MetsSelectionOctets(static_cast<long>(finCarnet), 0);
    ASSERT_TRUE(modele.ToucheTexte(plat::ui::EvenementClavier{"\x7f", 0}));
    const std::string edite = modele.StockageVue().Texte();
    ASSERT_NE(edite.find("son 19\u00e8me carne de"), std::string::npos) << edite;
    modele.ToucheTexte(plat::ui::EvenementClavier{plat::ui::kToucheGauche, 0});
    ASSERT_NE(p.document.textView, nullptr);
    EXPECT_NE(p.document.textView->Stockage().Texte().find("carne de"), std::string::npos) << "the host has the edit";
    EXPECT_EQ(modele.StockageVue().Texte(), edite) << "the text stays on screen while it is checked again";
    ASSERT_GT(cocoa.longueurEnAttente(), 0) << "its sentence is not shown again yet";
    const int bips = cocoa.nbBips();
    modele.TapeTexte("x");
    EXPECT_EQ(modele.StockageVue().Texte(), edite) << "nothing typed into the text waiting for its sentence";
    EXPECT_GT(cocoa.nbBips(), bips);
    EXPECT_EQ(p.document.textView->Stockage().Texte().find('x'), std::string::npos);

    // Shown again: the same text, underlined, nothing left waiting.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.longueurEnAttente() == 0 && soulignes() > 0; },
                                        std::chrono::milliseconds(20000)));
    EXPECT_EQ(modele.StockageVue().Texte(), edite);
    essai_ecran::Laisse(200ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/edition-reaffichee.png"));
    // Typing works again.
    modele.MetsSelectionOctets(static_cast<long>(edite.find("carne de") + 5), 0);
    EXPECT_TRUE(modele.TapeTexte("t"));
    EXPECT_NE(modele.StockageVue().Texte().find("son 19\u00e8me carnet de"), std::string::npos)
        << modele.StockageVue().Texte();
}

TEST(CorrecteurGtk, LesBoutonsDeLaBarreSontNommesEtEntreeCorrigeLaDetection)
{
    Prepare(false);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    Programme p(Exemple());
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
#ifdef ELVORIN_CADRES_ATSPI
    // A screen reader finds the text view and the toolbar's buttons by
    // their names.
    const std::string noms = essai_ecran::CadresAtspi(f.Titre(), "--boutons");
    for (const char* nom :
         {"Corriger", "Ignorer", "Ajouter", "Naviguer", "Imprimer", "Réglages", "Dictionnaires", "Guides"})
        EXPECT_NE(noms.find(std::string("bouton\t") + nom + "\n"), std::string::npos) << nom << "\n" << noms;
    EXPECT_NE(noms.find("texte\t"), std::string::npos) << noms;
#endif
    // «19ème» current, Return typed in the text corrects it through the
    // correct button.
    CtrlCorrecteur* c = p.Ctrl();
    ASSERT_NE(c, nullptr);
    c->DeselectionneDetection();
    c->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    c->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    c->ExecuteCommande(CtrlCorrecteur::kCmdSuivant, false, 0);
    plat::ui::Vue* vue = VueTexteDe(f.VueContenu());
    ASSERT_NE(vue, nullptr);
    auto* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    gtk_widget_grab_focus(GTK_WIDGET(tv->Widget()));
    essai_ecran::Laisse(200ms);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    x.Touche(XK_Return);
    plat::ui::VueTexte& modele = *vue->CommeVueTexte();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return modele.StockageVue().Texte().find("son 19e carnet") != std::string::npos;
    })) << modele.StockageVue().Texte();

    // Printing the window to a PDF file gives one page.
    const std::string pdf = std::string(ELVORIN_DOSSIER_ESSAI) + "/correcteur/impression.pdf";
    std::filesystem::remove(pdf);
    plat::ui::gtk::MetsFichierPDF(pdf);
    auto* fen = dynamic_cast<FenCorrecteur*>(c->DonneFenetre());
    ASSERT_NE(fen, nullptr);
    fen->MetsImpressionActive(true);
    fen->DonneControleurCocoa()->print();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return std::filesystem::exists(pdf); }));
    essai_ecran::Laisse(200ms);
    plat::ui::gtk::MetsFichierPDF({});
    const std::string octets = Lis(pdf);
    size_t pages = 0;
    for (size_t i = octets.find("/Type /Page"); i != std::string::npos; i = octets.find("/Type /Page", i + 1))
        if (octets.compare(i, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 1u) << octets.size();
    EXPECT_EQ(plat::ui::gtk::NbPagesImprimees(), 1);
}
