// The GTK back end of the window model on a virtual display: the run loop
// inside GLib's, a model window as a GtkWindow of its title and size whose
// picture is the model's drawing, real clicks and keys reaching the model's
// views, the desktop's close request asking the model, the tree dump the
// same as headless, AT-SPI finding the window by its title, and a window
// above the normal level kept above on the X server.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/runloop/Boucle.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Images.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/SourceBoucle.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

// A view that fills its bounds with a colour and keeps the points of the
// mouse downs it gets.
class VueCouleur final : public plat::ui::Vue {
public:
    VueCouleur(Rect cadre, Couleur c) : Vue(cadre, "vue"), couleur_(c) {}
    void Dessine(plat::ui::ContexteDessin& c, const Rect&) override
    {
        c.Remplis(plat::ui::Chemin::Rectangle(Limites()), couleur_);
    }
    bool SourisEnfoncee(Point p) override
    {
        points.push_back(p);
        return true;
    }
    std::vector<Point> points;

private:
    Couleur couleur_;
};

// The window of the tests: two coloured views and a button.
struct FenetreEssai {
    explicit FenetreEssai(const std::string& titre) : fenetre(Rect{40, 40, 320, 200})
    {
        fenetre.MetsTitre(titre);
        rouge = &fenetre.VueContenu().AjouteNouvelle<VueCouleur>(Rect{20, 30, 100, 60}, Couleur{1, 0, 0, 1});
        bleue = &fenetre.VueContenu().AjouteNouvelle<VueCouleur>(Rect{180, 100, 80, 50}, Couleur{0, 0, 1, 1});
        bouton = &fenetre.VueContenu().AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton,
                                                                          Rect{20, 150, 80, 24});
        bouton->MetsTitre("Valider");
        bouton->MetsEquivalentClavier("Return");
        bouton->MetsAction([this](plat::ui::Controle&) { ++clics; });
    }
    plat::ui::Fenetre fenetre;
    VueCouleur* rouge;
    VueCouleur* bleue;
    plat::ui::Controle* bouton;
    int clics = 0;
};

// The pixel (red, green, blue) of a PNG at a point.
std::array<int, 3> Pixel(const std::string& png, int x, int y)
{
    GError* erreur = nullptr;
    GdkTexture* t = gdk_texture_new_from_filename(png.c_str(), &erreur);
    if (t == nullptr) {
        g_clear_error(&erreur);
        return {-1, -1, -1};
    }
    const int l = gdk_texture_get_width(t), h = gdk_texture_get_height(t);
    std::vector<guchar> octets(static_cast<size_t>(l) * h * 4);
    gdk_texture_download(t, octets.data(), static_cast<gsize>(l) * 4);
    g_object_unref(t);
    if (x < 0 || y < 0 || x >= l || y >= h) return {-1, -1, -1};
    // Premultiplied B, G, R, A in memory order on a little-endian machine.
    const guchar* p = &octets[(static_cast<size_t>(y) * l + x) * 4];
    return {p[2], p[1], p[0]};
}

class BackEndGtk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
};

}  // namespace

TEST(DessinCairo, LaListeRejoueeDonneSesCouleursAuxPointsDeLaListe)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 40);
    cairo_t* cr = cairo_create(s);
    plat::ui::ContexteDessin c;
    c.Remplis(plat::ui::Chemin::Rectangle({0, 0, 60, 40}), Couleur::Blanc());
    c.Sauve();
    c.Translate(10, 5);
    c.Decoupe(plat::ui::Chemin::Rectangle({0, 0, 10, 10}));
    // Clipped to 10x10 at (10, 5).
    c.Remplis(plat::ui::Chemin::Rectangle({0, 0, 30, 30}), Couleur{1, 0, 0, 1});
    c.Restaure();
    c.Trace(plat::ui::Chemin().DeplaceVers({40, 20}).LigneVers({58, 20}), Couleur{0, 0, 1, 1}, 4);
    plat::ui::gtk::RejoueSurCairo(cr, c);
    cairo_surface_flush(s);
    auto pixel = [&](int x, int y) {
        const unsigned char* d = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
        return std::array<int, 3>{d[2], d[1], d[0]};
    };
    const struct {
        int x, y;
        std::array<int, 3> attendu;
    } cas[] = {
        {15, 10, {255, 0, 0}},      // inside the clip
        {25, 10, {255, 255, 255}},  // outside it: the clip held
        {15, 25, {255, 255, 255}},  // the translation is undone by Restaure
        {50, 20, {0, 0, 255}},      // the stroke, 4 wide
        {50, 24, {255, 255, 255}},
    };
    for (const auto& k : cas) EXPECT_EQ(pixel(k.x, k.y), k.attendu) << k.x << "," << k.y;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(DessinCairo, UneImageParSonNomEstSonFichierDecodeALaTailleDessinee)
{
    // An SVG image of ours: a green square with a red centre, 8 x 8.
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/images";
    std::filesystem::create_directories(dossier);
    std::ofstream(dossier + "/carre.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                                             "<rect width=\"8\" height=\"8\" fill=\"#00ff00\"/>"
                                             "<rect x=\"3\" y=\"3\" width=\"2\" height=\"2\" fill=\"#ff0000\"/></svg>";
    plat::ui::Images::AjouteDossier(dossier);
    ASSERT_EQ(plat::ui::Images::Taille("carre"), (plat::ui::Taille{8, 8}));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 80, 60);
    cairo_t* cr = cairo_create(s);
    plat::ui::ContexteDessin c;
    c.Remplis(plat::ui::Chemin::Rectangle({0, 0, 80, 60}), Couleur::Blanc());
    // Drawn at 32 x 32 at (10, 10), then at half opacity at (50, 10); a
    // name without a file draws nothing.
    c.DessineImage("carre", Rect{10, 10, 32, 32});
    c.DessineImage("carre", Rect{50, 10, 16, 16}, plat::ui::OperationComposition::SourceDessus, 0.5);
    plat::ui::Images::Enregistre("sansFichier", plat::ui::Taille{8, 8});
    c.DessineImage("sansFichier", Rect{0, 44, 16, 16});
    plat::ui::gtk::RejoueSurCairo(cr, c);
    cairo_surface_flush(s);
    auto pixel = [&](int x, int y) {
        const unsigned char* d = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
        return std::array<int, 3>{d[2], d[1], d[0]};
    };
    EXPECT_EQ(pixel(12, 12), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(pixel(26, 26), (std::array<int, 3>{255, 0, 0})) << "decoded at the drawn size, not scaled up";
    EXPECT_EQ(pixel(45, 12), (std::array<int, 3>{255, 255, 255})) << "nothing past the rectangle";
    const auto moitie = pixel(52, 12);
    EXPECT_NEAR(moitie[0], 128, 3);
    EXPECT_NEAR(moitie[1], 255, 3);
    EXPECT_EQ(pixel(8, 52), (std::array<int, 3>{255, 255, 255}));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    std::filesystem::remove_all(dossier);
}

TEST(DessinCairo, UnJPEGEnregistreParSesOctetsEstDecodeEtUnJPEGAbimeNeDessineRien)
{
    // A JPEG of 16 x 16, its left half red and its right half blue, written
    // by gdk-pixbuf (read back through our decoder).
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 16);
    ASSERT_NE(p, nullptr);
    guchar* px = gdk_pixbuf_get_pixels(p);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            guchar* q = px + y * gdk_pixbuf_get_rowstride(p) + x * 3;
            q[0] = x < 8 ? 255 : 0;
            q[1] = 0;
            q[2] = x < 8 ? 0 : 255;
        }
    gchar* tampon = nullptr;
    gsize taille = 0;
    ASSERT_TRUE(gdk_pixbuf_save_to_buffer(p, &tampon, &taille, "jpeg", nullptr, "quality", "100", nullptr));
    const std::string jpeg(tampon, taille);
    g_free(tampon);
    g_object_unref(p);
    ASSERT_TRUE(plat::ui::Images::EnregistreOctets("planche", jpeg));
    const size_t sos = jpeg.find("\xFF\xDA");
    ASSERT_NE(sos, std::string::npos);
    ASSERT_TRUE(plat::ui::Images::EnregistreOctets("abimee", jpeg.substr(0, (sos + jpeg.size()) / 2)));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 80, 40);
    cairo_t* cr = cairo_create(s);
    plat::ui::ContexteDessin c;
    c.Remplis(plat::ui::Chemin::Rectangle({0, 0, 80, 40}), Couleur::Blanc());
    // Drawn at twice its size; the damaged one beside it.
    c.DessineImage("planche", Rect{4, 4, 32, 32});
    c.DessineImage("abimee", Rect{44, 4, 32, 32});
    plat::ui::gtk::RejoueSurCairo(cr, c);
    cairo_surface_flush(s);
    auto pixel = [&](int x, int y) {
        const unsigned char* d = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
        return std::array<int, 3>{d[2], d[1], d[0]};
    };
    const auto rouge = pixel(10, 20), bleu = pixel(30, 20);
    EXPECT_GT(rouge[0], 220);
    EXPECT_LT(rouge[2], 40);
    EXPECT_LT(bleu[0], 40);
    EXPECT_GT(bleu[2], 220);
    EXPECT_EQ(pixel(2, 2), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(pixel(60, 20), (std::array<int, 3>{255, 255, 255})) << "a damaged JPEG is an empty image";
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    plat::ui::Images::Oublie();
}

TEST(SourceBoucle, LesTravauxEtLesMinuteriesDeLaBoucleTournentDansGLib)
{
    plat::Boucle& boucle = plat::Boucle::Principale();
    plat::ui::gtk::SourceBoucle source(boucle);
    plat::ui::gtk::PiloteModalGLib pilote;
    int travaux = 0;
    bool minuterie = false;
    bool idleGLib = false;
    boucle.Poste([&] { ++travaux; });
    boucle.ExecuteApres(30ms, [&] { minuterie = true; });
    g_idle_add_once([](gpointer d) { *static_cast<bool*>(d) = true; }, &idleGLib);
    EXPECT_TRUE(pilote.TourneJusqua(
        boucle, [&] { return travaux == 1 && minuterie && idleGLib; }, 2s));
    // A wait that never holds ends at its limit, not later.
    const auto debut = plat::Horloge::now();
    EXPECT_FALSE(pilote.TourneJusqua(
        boucle, [] { return false; }, 60ms));
    const auto duree = plat::Horloge::now() - debut;
    EXPECT_GE(duree, 60ms);
    EXPECT_LT(duree, 1s);
    // Arrete ends the wait and the main loop under GLib.
    boucle.Poste([&] { boucle.Arrete(); });
    EXPECT_FALSE(pilote.TourneJusqua(
        boucle, [] { return false; }, 5s));
    boucle.Poste([&] { boucle.Arrete(); });
    plat::ui::gtk::TourneAvecGLib(boucle);
    SUCCEED() << "the loop under GLib returned on Arrete";
}

// The toolkit's drawing at its own priority (GDK_PRIORITY_REDRAW), as
// GLib sees a frame clock that is always behind.
constexpr gint kPrioriteDessin = G_PRIORITY_HIGH_IDLE + 20;

TEST(SourceBoucle, UnDessinSansFinNeRetientPasLesTravauxDeLaBoucle)
{
    plat::Boucle& boucle = plat::Boucle::Principale();
    plat::ui::gtk::SourceBoucle source(boucle);
    int images = 0;
    const guint dessin = g_idle_add_full(
        kPrioriteDessin,
        [](gpointer d) -> gboolean {
            ++*static_cast<int*>(d);
            return G_SOURCE_CONTINUE;
        },
        &images, nullptr);
    bool fait = false;
    int imagesAvant = -1;
    boucle.Poste([&] {
        fait = true;
        imagesAvant = images;
    });
    bool minuterie = false;
    boucle.ExecuteApres(20ms, [&] { minuterie = true; });
    const auto debut = plat::Horloge::now();
    while (!(fait && minuterie) && plat::Horloge::now() - debut < 5s) g_main_context_iteration(nullptr, FALSE);
    g_source_remove(dessin);
    EXPECT_TRUE(fait) << "the loop's posted work waited as long as the drawing went on";
    EXPECT_TRUE(minuterie) << "the loop's timer waited as long as the drawing went on";
    // The drawing still went first: the work waited for the watch.
    EXPECT_GT(imagesAvant, 0);
}

TEST(SourceBoucle, LeDessinPasseAvantLesTravauxQuandLaBoucleEstServie)
{
    plat::Boucle& boucle = plat::Boucle::Principale();
    plat::ui::gtk::SourceBoucle source(boucle);
    std::vector<std::string> ordre;
    boucle.Poste([&] { ordre.push_back("travail"); });
    g_idle_add_full(
        kPrioriteDessin,
        [](gpointer d) -> gboolean {
            static_cast<std::vector<std::string>*>(d)->push_back("dessin");
            return G_SOURCE_REMOVE;
        },
        &ordre, nullptr);
    const auto debut = plat::Horloge::now();
    while (ordre.size() < 2 && plat::Horloge::now() - debut < 2s) g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(ordre, (std::vector<std::string>{"dessin", "travail"}));
}

TEST_F(BackEndGtk, LaFenetreDuModeleSAfficheSousSonTitreEtSonImageEstSonDessin)
{
    // The same window headless, for its tree dump.
    std::string dumpSansTete;
    {
        auto gtk = plat::ui::FabriquePairs::Installe(nullptr);
        FenetreEssai headless("Fenêtre d’essai");
        headless.fenetre.OrdonneDevant();
        dumpSansTete = plat::ui::DumpArbre(headless.fenetre);
        headless.fenetre.Ferme();
        plat::ui::FabriquePairs::Installe(gtk);
    }
    FenetreEssai e("Fenêtre d’essai");
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(e.fenetre));
    EXPECT_STREQ(gtk_window_get_title(w), "Fenêtre d’essai");
    int l = 0, h = 0;
    gtk_window_get_default_size(w, &l, &h);
    EXPECT_EQ(l, 320);
    EXPECT_EQ(h, 200);
    EXPECT_EQ(plat::ui::DumpArbre(e.fenetre), dumpSansTete) << "the back end leaves the model as it is";

    const std::string png = std::string(ELVORIN_DOSSIER_ESSAI) + "/fenetre-essai.png";
    // The views' colours at the screen's offsets of their model points.
    int x0 = 0, y0 = 0, xr = 0, yr = 0, xb = 0, yb = 0;
    ASSERT_TRUE(plat::ui::gtk::PointEcran(e.fenetre, {0, 0}, x0, y0));
    ASSERT_TRUE(plat::ui::gtk::PointEcran(e.fenetre, {70, 60}, xr, yr));
    ASSERT_TRUE(plat::ui::gtk::PointEcran(e.fenetre, {220, 125}, xb, yb));
    int xf = 0, yf = 0;
    // The picture is the whole toolkit window: its origin is where the
    // content's origin lies on screen less the content's offset in it.
    GtkWidget* zone = gtk_window_get_child(w);
    graphene_point_t o = GRAPHENE_POINT_INIT(0, 0), dansFenetre;
    ASSERT_TRUE(gtk_widget_compute_point(zone, GTK_WIDGET(w), &o, &dansFenetre));
    xf = x0 - static_cast<int>(dansFenetre.x);
    yf = y0 - static_cast<int>(dansFenetre.y);
    // A window just mapped may not have drawn its views yet on a loaded
    // machine: the picture is taken again until its blue view shows.
    EXPECT_TRUE(essai_ecran::AttendsQue([&] {
        return plat::ui::gtk::CaptureFenetrePNG(e.fenetre, png) &&
               Pixel(png, xb - xf, yb - yf) == std::array<int, 3>{0, 0, 255};
    }));
    EXPECT_EQ(Pixel(png, xr - xf, yr - yf), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(png, xb - xf, yb - yf), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Pixel(png, xr - xf + 70, yr - yf), (std::array<int, 3>{255, 255, 255}));
    e.fenetre.Ferme();
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !gtk_widget_get_visible(GTK_WIDGET(w)); }));
}

TEST_F(BackEndGtk, UnClicEtUneToucheDuServeurXVontAuxOperationsDuModele)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    FenetreEssai e("Fenêtre des clics");
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    ASSERT_TRUE(x.Clique(e.fenetre, {50, 45}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !e.rouge->points.empty(); }));
    EXPECT_NEAR(e.rouge->points[0].x, 30, 1) << "in the view's own coordinates";
    EXPECT_NEAR(e.rouge->points[0].y, 15, 1);
    EXPECT_TRUE(e.bleue->points.empty());
    ASSERT_TRUE(x.Clique(e.fenetre, {200, 110}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !e.bleue->points.empty(); }));
    EXPECT_NEAR(e.bleue->points[0].x, 20, 1);
    EXPECT_NEAR(e.bleue->points[0].y, 10, 1);
    // Return presses the button of that key.
    x.Touche(XK_Return);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return e.clics == 1; }));
    e.fenetre.Ferme();
}

// A view that asks for the pointing hand over its left half.
class VueLien final : public plat::ui::Vue {
public:
    using Vue::Vue;
    std::string Curseur(Point p) const override { return p.x < Limites().largeur / 2 ? kCurseurMain : ""; }
};

TEST_F(BackEndGtk, LePointeurSurUnLienMontreLaMainDuModele)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    FenetreEssai e("Fenêtre du curseur");
    e.fenetre.VueContenu().AjouteNouvelle<VueLien>(Rect{180, 20, 100, 40});
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    GtkWidget* zone = plat::ui::gtk::PairGtk::De(e.fenetre)->Zone();
    ASSERT_NE(zone, nullptr);
    auto nom = [&]() -> std::string {
        GdkCursor* c = gtk_widget_get_cursor(zone);
        return c != nullptr && gdk_cursor_get_name(c) != nullptr ? gdk_cursor_get_name(c) : "";
    };
    auto bouge = [&](Point p) {
        int ex = 0, ey = 0;
        ASSERT_TRUE(plat::ui::gtk::PointEcran(e.fenetre, p, ex, ey));
        x.Bouge(ex, ey);
    };
    bouge({200, 40});
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return nom() == "pointer"; })) << nom();
    EXPECT_EQ(e.fenetre.Curseur(), plat::ui::Vue::kCurseurMain);
    bouge({260, 40});
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return nom() == "default"; })) << nom();
    EXPECT_EQ(e.fenetre.Curseur(), plat::ui::Vue::kCurseurFleche);
    e.fenetre.Ferme();
}

TEST_F(BackEndGtk, LaFermetureDemandeeParLeBureauDemandeAuModele)
{
    FenetreEssai e("Fenêtre à fermer");
    int demandes = 0;
    bool accepte = false;
    e.fenetre.MetsPeutFermer([&] {
        ++demandes;
        return accepte;
    });
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(e.fenetre));
    gtk_window_close(w);
    essai_ecran::Laisse();
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(e.fenetre.EstVisible()) << "refused by the model";
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(w)));
    accepte = true;
    gtk_window_close(w);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !gtk_widget_get_visible(GTK_WIDGET(w)); }));
    EXPECT_EQ(demandes, 2);
    EXPECT_FALSE(e.fenetre.EstVisible());
}

#ifdef ELVORIN_CADRES_ATSPI
TEST_F(BackEndGtk, AtspiTrouveLeCadreDeLApplicationParLeTitreDeLaFenetre)
{
    FenetreEssai e("Correcteur accessible");
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    // The reader is another process; this one's loop answers it meanwhile.
    const std::string sortie = essai_ecran::CadresAtspi("Correcteur accessible");
    EXPECT_NE(sortie.find("\tCorrecteur accessible\n"), std::string::npos) << sortie;
    e.fenetre.Ferme();
}
#endif

TEST_F(BackEndGtk, UneFenetreAuDessusDuNiveauNormalResteAuDessusSurLeServeurX)
{
    FenetreEssai normale("Fenêtre normale");
    normale.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(normale.fenetre));
    EXPECT_FALSE(essai_ecran::AuDessusSurLeServeur(normale.fenetre)) << "a normal window is not kept above";

    // The level set before the window is shown, as an alert does.
    FenetreEssai alerte("Fenêtre au-dessus");
    alerte.fenetre.MetsNiveau(1000);
    alerte.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(alerte.fenetre));
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::AuDessusSurLeServeur(alerte.fenetre); }));
    EXPECT_FALSE(essai_ecran::AuDessusSurLeServeur(normale.fenetre));

    // Back to the normal level while shown, then up again.
    alerte.fenetre.MetsNiveau(plat::ui::kNiveauNormal);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !essai_ecran::AuDessusSurLeServeur(alerte.fenetre); }));
    alerte.fenetre.MetsNiveau(plat::ui::kNiveauEtat);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::AuDessusSurLeServeur(alerte.fenetre); }));

    // Hidden and shown again: the toolkit writes the initial state anew at
    // the map, and the level's state is set after it.
    auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(alerte.fenetre));
    alerte.fenetre.Ferme();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !gtk_widget_get_mapped(w); }));
    alerte.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(alerte.fenetre));
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::AuDessusSurLeServeur(alerte.fenetre); }));
    alerte.fenetre.Ferme();
    normale.fenetre.Ferme();
}
