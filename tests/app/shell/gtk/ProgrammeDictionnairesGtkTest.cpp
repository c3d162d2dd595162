// The program itself on this display, `elvorin --dictionnaires maison`: its
// window shows, letters are typed into it, its close box (asked as a
// window manager asks it) hides it and the program ends with status 0;
// what it wrote on its error output holds no toolkit CRITICAL or WARNING
// (a reference given back twice, a widget freed while its owner still
// held it). The picture and the error output stay in the test's folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/app/shell/gtk/ProgrammeLance.h"

namespace {

using essai_ecran::AttendsProgramme;

TEST(ProgrammeDictionnairesGtk, TheWindowTypedInThenClosedEndsTheProgramWithoutAToolkitCritical)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/programme-dictionnaires";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    const std::string erreurs = dossier + "/stderr.txt";
    essai_ecran::ProgrammeLance programme(ELVORIN_PROGRAMME, {"--dictionnaires", "maison"}, dossier + "/config",
                                          ELVORIN_DONNEES_COMPILEES_TEST, erreurs);
    ASSERT_TRUE(programme.Lance());
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    Window fenetre = 0;
    ASSERT_TRUE(AttendsProgramme([&] { return (fenetre = essai_ecran::FenetreX(d, "Elvorin - Dictionnaires")) != 0; },
                                 std::chrono::seconds(60)))
        << essai_ecran::Lis(erreurs);
    usleep(1500000);
    // Letters typed into the window given the keyboard (the proposals of
    // the search field, if it has the keys, come and go with them).
    XRaiseWindow(d, fenetre);
    XSetInputFocus(d, fenetre, RevertToParent, CurrentTime);
    XFlush(d);
    usleep(300000);
    for (KeySym k : {XK_c, XK_h, XK_a, XK_t}) {
        essai_ecran::Tape(d, k);
        usleep(150000);
    }
    usleep(500000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, fenetre, dossier + "/dictionnaires.png"));
    // The close box, as a window manager asks it.
    essai_ecran::DemandeFermeture(d, fenetre);
    int statut = 0;
    ASSERT_TRUE(programme.AttendsFin(statut, std::chrono::seconds(30))) << "the program ends with its window";
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    const std::string sortie = essai_ecran::Lis(erreurs);
    EXPECT_EQ(sortie.find("CRITICAL"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("-WARNING"), std::string::npos) << sortie;
}

}  // namespace
