// The corrector window on screen, as the program opens it on the example
// text: the underlines under the model's glyph rectangles of the three
// words it flags and none under the others, the same tree dump as the
// headless run, the frame found by AT-SPI under the window's title.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using plat::ui::Rect;

std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The program's start on a text: the application launched, the text in a
// document of the process, its corrector opened.
struct Programme {
    explicit Programme(const std::string& texte)
    {
        application.Lance();
        document.windowControllerDidLoadNib();
        const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
        document.textView->replaceCharactersInRange(
            0, 0,
            std::u16string(reinterpret_cast<const char16_t*>(u.PreteUniCString()), static_cast<size_t>(u.Longueur())));
        document.textView->MetsSelection(0, 0);
        document.doCmdCorrecteur();
    }
    ~Programme()
    {
        if (CtrlCorrecteur* c = Ctrl()) c->FermeCorrecteur(false);
        document.close();
    }
    CtrlCorrecteur* Ctrl() const
    {
        AppliElvorin* a = application.DonneAppli();
        return a != nullptr ? a->DonneDernierCorrecteur() : nullptr;
    }
    plat::ui::Fenetre* Fenetre() const
    {
        CtrlCorrecteur* c = Ctrl();
        auto* m = c != nullptr ? dynamic_cast<FenModule*>(c->DonneFenetre()) : nullptr;
        return m != nullptr ? m->DonneFenetre() : nullptr;
    }
    // Every sentence shown.
    bool Pret() const
    {
        CtrlCorrecteur* c = Ctrl();
        return c != nullptr && Fenetre() != nullptr && c->DonneNbFinsAnalyse() > 0;
    }
    // Installed before the application, which takes the makers when made.
    struct Installations {
        Installations()
        {
            DDialogue::InstalleTableAlertes();
            FenCorrecteur::Installe();
        }
    } installations;
    CtrlApp application;
    TexoDocument document;
};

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

std::string Exemple()
{
    return Lis(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
}

}  // namespace

// The headless half of the next test, which runs it in a process of its
// own (never alone).
TEST(CorrecteurGtk, DISABLED_MoitieSansTete)
{
    const std::string dossier = Prepare(false);
    Programme p(Exemple());
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    std::ofstream(dossier + "/arbre-sans-tete.txt") << plat::ui::DumpArbre(*p.Fenetre());
}

TEST(CorrecteurGtk, LeCorrecteurSurEcranSouligneSesTroisMotsEtSonArbreEstCeluiSansTete)
{
    const std::string dossier = Prepare(true);
    const std::string texte = Exemple();
    ASSERT_FALSE(texte.empty());

    // The headless run first, in a process of its own that never starts
    // the toolkit: this program again, running only the headless half.
    const std::string dumpSansTete = dossier + "/arbre-sans-tete.txt";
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
    const std::string png = dossier + "/corrector.png";
    ASSERT_TRUE(plat::ui::gtk::CaptureFenetrePNG(f, png));
    GError* e = nullptr;
    GdkTexture* t = gdk_texture_new_from_filename(png.c_str(), &e);
    ASSERT_NE(t, nullptr);
    const int l = gdk_texture_get_width(t), h = gdk_texture_get_height(t);
    std::vector<guchar> px(static_cast<size_t>(l) * h * 4);
    gdk_texture_download(t, px.data(), static_cast<gsize>(l) * 4);
    g_object_unref(t);
    // The content's offset in the picture.
    GtkWidget* w = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f));
    graphene_point_t o = GRAPHENE_POINT_INIT(0, 0), dans;
    ASSERT_TRUE(gtk_widget_compute_point(gtk_window_get_child(GTK_WINDOW(w)), w, &o, &dans));
    const auto* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    // The red (0xDE, 0, 0) pixels just under a word's rectangles.
    auto rouges = [&](const std::string& mot) {
        int n = 0;
        for (const Rect& r : RectanglesMot(*vue, mot)) {
            const int x = static_cast<int>(dans.x + r.x + r.largeur / 2 + tv->DecalageX());
            for (int y = static_cast<int>(dans.y + r.y + tv->DecalageY());
                 y < dans.y + r.y + r.hauteur + 6 + tv->DecalageY(); ++y) {
                if (x < 0 || y < 0 || x >= l || y >= h) continue;
                const guchar* q = &px[(static_cast<size_t>(y) * l + x) * 4];
                if (q[2] > 180 && q[1] < 60 && q[0] < 60) ++n;
            }
        }
        return n;
    };
    for (const char* mot : {"zibroulettes", "19\u00e8me", "10 pm"}) EXPECT_GT(rouges(mot), 0) << mot;
    EXPECT_EQ(rouges("Paul"), 0);
}
