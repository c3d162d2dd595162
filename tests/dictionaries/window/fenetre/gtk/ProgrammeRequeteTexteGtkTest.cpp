// The program itself on this display, started as a person starts it, and
// the test connector, a process of its own, sending it a dictionary
// request whose whole content is one plain text, «412%fr%a%%b%un%deux»
// (a version of the second generation, then the French group whose «%%»
// is one «%»): the program's dictionaries window comes on screen on the
// definitions of «deux». Where the page puts the headword is asked of the
// page script in this process's window of the same size on the same data;
// the program's window, read back from the X server
// (`requete-texte-deux.png`), has dark text pixels there. The window's
// close box, clicked as a person does, takes it away while the program
// goes on serving its hosts' requests: a second request brings it back on
// «souvenir» (`requete-texte-souvenir.png`, the longer headword's blue past
// where «deux»'s ended), and the window manager's close request takes it
// away again. The program ends with status 0 when it is asked to.
#include <gtest/gtest.h>
#include <signal.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeLance.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "app/shell/CtrlApp.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/app/shell/programme/LanceConnecteur.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/dictionaries/window/fenetre/gtk/PlacesDefinitions.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitreFenetre = "Elvorin - Dictionnaires";

// The pixels of a picture's rectangle in the headword's colour (a blue
// clearly stronger than its red): the page's other texts are grey or black.
long PixelsBleus(const std::string& png, const plat::ui::Rect& r)
{
    GdkPixbuf* p = gdk_pixbuf_new_from_file(png.c_str(), nullptr);
    if (p == nullptr) return -1;
    const int l = gdk_pixbuf_get_width(p), h = gdk_pixbuf_get_height(p), n = gdk_pixbuf_get_n_channels(p);
    const int pas = gdk_pixbuf_get_rowstride(p);
    const guchar* px = gdk_pixbuf_get_pixels(p);
    long bleus = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.hauteur)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(l, static_cast<int>(r.x + r.largeur)); ++x) {
            const guchar* q = px + y * pas + x * n;
            if (q[2] > q[0] + 60 && q[2] < 230) ++bleus;
        }
    g_object_unref(p);
    return bleus;
}

// A click of the first button at a point of another program's window,
// through the test extension, as a person's.
void Clique(Display* d, Window w, int x, int y)
{
    int xr = 0, yr = 0;
    if (!ecran_dictionnaires::OrigineX(d, w, xr, yr)) return;
    XTestFakeMotionEvent(d, DefaultScreen(d), xr + x, yr + y, 0);
    XFlush(d);
    usleep(200000);
    XTestFakeButtonEvent(d, 1, True, 0);
    XFlush(d);
    usleep(100000);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
}

TEST(ProgrammeRequeteTexteGtk, LaRequeteEnTexteDuConnecteurOuvreLesDictionnairesSurDeux)
{
    const std::string dossier = ecran_dictionnaires::Prepare("programme-requete-texte");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);

    // This process's window on «deux»: where the page script puts the
    // headword, in the X window's picture.
    ecran_dictionnaires::PlacesPage places;
    ASSERT_NO_FATAL_FAILURE(
        ecran_dictionnaires::PlacesDansLaFenetre(d, "deux", ".formecanonique", {".formecanonique"}, places));
    const plat::ui::Rect vedette = places.elements[0], page = places.page;
    const int largeurX = places.largeurX, hauteurX = places.hauteurX;
    // The headword's line past «deux»'s end: a longer headword goes on
    // there.
    const plat::ui::Rect suite{vedette.x + vedette.largeur + 4, vedette.y, 200, vedette.hauteur};
    plat::web::MoteurWeb::InstalleFabrique(nullptr);

    // The program, from settings of its own, with no window asked.
    std::filesystem::create_directories(dossier + "/config-programme");
    const std::string erreurs = dossier + "/stderr.txt";
    essai_ecran::ProgrammeLance programme(ELVORIN_PROGRAMME, {}, dossier + "/config-programme",
                                          ELVORIN_DONNEES_COMPILEES_TEST, erreurs);
    ASSERT_TRUE(programme.Lance());

    // The connector's request, sent until the program's event port is
    // open; the reply carries nothing.
    std::pair<std::string, int> reponse;
    ASSERT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            reponse =
                essai_programme::Connecteur({std::to_string(programme.Pid()), "Dico", "----=^412%fr%a%%b%un%deux"});
            return reponse.second == 0;
        },
        std::chrono::seconds(60)))
        << reponse.first << essai_ecran::Lis(erreurs);
    EXPECT_EQ(reponse.first, "erreur 0\nparametres 0\n");
    Window fenetre = 0;
    ASSERT_TRUE(essai_ecran::AttendsProgramme([&] { return (fenetre = essai_ecran::FenetreX(d, kTitreFenetre)) != 0; },
                                              std::chrono::seconds(60)))
        << essai_ecran::Lis(erreurs);
    XWindowAttributes a{};
    ASSERT_NE(XGetWindowAttributes(d, fenetre, &a), 0);
    EXPECT_EQ(a.width, largeurX);
    EXPECT_EQ(a.height, hauteurX);
    // The page is drawn once the program has read the data and laid it
    // out: mostly white paper, the headword's dark text where the page
    // script put «deux»'s, and no longer headword (the window the program
    // opens as it starts may come first, on the word it was last on).
    const std::string image = dossier + "/requete-texte-deux.png";
    long sombresPage = 0, sombresVedette = 0, bleusSuiteAvant = 0;
    const long surface = static_cast<long>(page.largeur * page.hauteur);
    EXPECT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            if (!essai_ecran::CaptureX(d, fenetre, image)) return false;
            sombresPage = essai_ecran::PixelsSombres(image, page);
            sombresVedette = essai_ecran::PixelsSombres(image, vedette);
            bleusSuiteAvant = PixelsBleus(image, suite);
            return sombresPage < surface / 4 && sombresVedette > 20 && bleusSuiteAvant < 5;
        },
        std::chrono::seconds(30)))
        << "the page is drawn (" << sombresPage << " dark pixels of " << surface
        << "), with the headword's text: " << sombresVedette << ", none past «deux»'s end: " << bleusSuiteAvant;
    usleep(500000);

    // The window's close box, clicked as a person does (the title bar's
    // last button, at the window's top right): the window goes, the program
    // keeps serving its hosts.
    Clique(d, fenetre, a.width - 33, 26);
    EXPECT_TRUE(essai_ecran::AttendsProgramme([&] { return essai_ecran::FenetreX(d, kTitreFenetre) == 0; },
                                              std::chrono::seconds(30)))
        << "the close box takes the window away" << essai_ecran::Lis(erreurs);
    ASSERT_EQ(kill(programme.Pid(), 0), 0) << "the program keeps running";

    // A second request brings the window back, on «souvenir».
    ASSERT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            reponse =
                essai_programme::Connecteur({std::to_string(programme.Pid()), "Dico", "----=^412%fr%a%%b%un%souvenir"});
            return reponse.second == 0;
        },
        std::chrono::seconds(60)))
        << reponse.first << essai_ecran::Lis(erreurs);
    EXPECT_EQ(reponse.first, "erreur 0\nparametres 0\n");
    ASSERT_TRUE(essai_ecran::AttendsProgramme([&] { return (fenetre = essai_ecran::FenetreX(d, kTitreFenetre)) != 0; },
                                              std::chrono::seconds(60)))
        << essai_ecran::Lis(erreurs);
    const std::string image2 = dossier + "/requete-texte-souvenir.png";
    long bleusSuite = 0;
    EXPECT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            if (!essai_ecran::CaptureX(d, fenetre, image2)) return false;
            sombresPage = essai_ecran::PixelsSombres(image2, page);
            bleusSuite = PixelsBleus(image2, suite);
            return sombresPage < surface / 4 && bleusSuite > 20;
        },
        std::chrono::seconds(30)))
        << "the page is drawn (" << sombresPage << " dark pixels of " << surface
        << "), with the headword's text past «deux»'s end: " << bleusSuite << " pixels (on «deux»: " << bleusSuiteAvant
        << ")";
    usleep(500000);

    // The close box again, as the desktop's window manager asks it.
    essai_ecran::DemandeFermeture(d, fenetre);
    EXPECT_TRUE(essai_ecran::AttendsProgramme([&] { return essai_ecran::FenetreX(d, kTitreFenetre) == 0; },
                                              std::chrono::seconds(30)))
        << "the desktop's close request takes the window away" << essai_ecran::Lis(erreurs);
    ASSERT_EQ(kill(programme.Pid(), 0), 0) << "the program keeps running";

    // The end asked of the program, which serves its hosts' requests with
    // its window open.
    ASSERT_EQ(kill(programme.Pid(), SIGTERM), 0);
    int statut = 0;
    ASSERT_TRUE(programme.AttendsFin(statut, std::chrono::seconds(30))) << "the program ends when asked";
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

}  // namespace
