// The program itself on this display, started as a person starts it, and
// the test connector, a process of its own, sending it a dictionary
// request whose whole content is one plain text, «412%fr%a%%b%un%deux»
// (a version of the second generation, then the French group whose «%%»
// is one «%»): the program's dictionaries window comes on screen on the
// definitions of «deux». Where the page puts the headword is asked of the
// page script in this process's window of the same size on the same data;
// the program's window, read back from the X server
// (`requete-texte-deux.png`), has dark text pixels there. The program,
// which goes on serving its hosts' requests, ends with status 0 when it is
// asked to.
#include <gtest/gtest.h>
#include <signal.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeLance.h"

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
    // script put «deux»'s.
    const std::string image = dossier + "/requete-texte-deux.png";
    long sombresPage = 0, sombresVedette = 0;
    const long surface = static_cast<long>(page.largeur * page.hauteur);
    EXPECT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            if (!essai_ecran::CaptureX(d, fenetre, image)) return false;
            sombresPage = essai_ecran::PixelsSombres(image, page);
            sombresVedette = essai_ecran::PixelsSombres(image, vedette);
            return sombresPage < surface / 4 && sombresVedette > 20;
        },
        std::chrono::seconds(30)))
        << "the page is drawn (" << sombresPage << " dark pixels of " << surface
        << "), with the headword's text: " << sombresVedette;
    usleep(500000);

    // The end asked of the program, which serves its hosts' requests with
    // its window open.
    ASSERT_EQ(kill(programme.Pid(), SIGTERM), 0);
    int statut = 0;
    ASSERT_TRUE(programme.AttendsFin(statut, std::chrono::seconds(30))) << "the program ends when asked";
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

}  // namespace
