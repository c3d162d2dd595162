// The program itself on this display, `elvorin --dictionnaires été`, as a
// person starts it: its dictionaries window shows the definitions tab with
// the header of «été» under our style sheet and its homograph. Where the
// page puts the headword and the homograph link is asked of the page script
// in this process's window of the same size on the same data; the
// program's window, read back from the X server (`definitions-ete.png`),
// has dark text pixels there. Its close box then ends it with status 0.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeLance.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/shell/CtrlApp.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/dictionaries/window/fenetre/gtk/PlacesDefinitions.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitreFenetre = "Elvorin - Dictionnaires";

TEST(ProgrammeEteGtk, LeProgrammeSurEteMontreLaVedetteEtSonHomographe)
{
    const std::string dossier = ecran_dictionnaires::Prepare("programme-ete");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);

    // This process's window on «été»: where the page script puts the
    // headword and the homograph, in the X window's picture.
    ecran_dictionnaires::PlacesPage places;
    ASSERT_NO_FATAL_FAILURE(ecran_dictionnaires::PlacesDansLaFenetre(d, "été", "a.homographe",
                                                                     {".formecanonique", "a.homographe"}, places));
    const plat::ui::Rect vedette = places.elements[0], homographe = places.elements[1], page = places.page;
    const int largeurX = places.largeurX, hauteurX = places.hauteurX;
    plat::web::MoteurWeb::InstalleFabrique(nullptr);

    // The program, from settings of its own.
    std::filesystem::create_directories(dossier + "/config-programme");
    const std::string erreurs = dossier + "/stderr.txt";
    essai_ecran::ProgrammeLance programme(ELVORIN_PROGRAMME, {"--dictionnaires", "été"}, dossier + "/config-programme",
                                          ELVORIN_DONNEES_COMPILEES_TEST, erreurs);
    ASSERT_TRUE(programme.Lance());
    Window fenetre = 0;
    ASSERT_TRUE(essai_ecran::AttendsProgramme([&] { return (fenetre = essai_ecran::FenetreX(d, kTitreFenetre)) != 0; },
                                              std::chrono::seconds(60)))
        << essai_ecran::Lis(erreurs);
    XWindowAttributes a{};
    ASSERT_NE(XGetWindowAttributes(d, fenetre, &a), 0);
    EXPECT_EQ(a.width, largeurX);
    EXPECT_EQ(a.height, hauteurX);
    // The page is drawn once the program has read the data and laid it out:
    // a window not painted yet reads back black, the page is mostly white
    // paper with the headword's and the link's dark text where the page
    // script put them.
    const std::string image = dossier + "/definitions-ete.png";
    long sombresPage = 0, sombresVedette = 0, sombresHomographe = 0;
    const long surface = static_cast<long>(page.largeur * page.hauteur);
    EXPECT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            if (!essai_ecran::CaptureX(d, fenetre, image)) return false;
            sombresPage = essai_ecran::PixelsSombres(image, page);
            sombresVedette = essai_ecran::PixelsSombres(image, vedette);
            sombresHomographe = essai_ecran::PixelsSombres(image, homographe);
            return sombresPage < surface / 4 && sombresVedette > 20 && sombresHomographe > 5;
        },
        std::chrono::seconds(30)))
        << "the page is drawn (" << sombresPage << " dark pixels of " << surface
        << "), with the headword's text and the homograph link: " << sombresVedette << ", " << sombresHomographe;
    usleep(500000);

    // The close box, as a window manager asks it: the program ends.
    essai_ecran::DemandeFermeture(d, fenetre);
    int statut = 0;
    ASSERT_TRUE(programme.AttendsFin(statut, std::chrono::seconds(30))) << "the program ends with its window";
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

}  // namespace
