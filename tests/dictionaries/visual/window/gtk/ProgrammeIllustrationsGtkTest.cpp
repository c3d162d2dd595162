// The program itself on this display, `elvorin --dictionnaires --ouvrage 12
// chat`, on the data the build installs, which hold no illustration: its
// dictionaries window opens on the visual dictionary's tab, whose dark
// ground fills most of the window under the header of none for the word
// (picture panorel-sans-donnees.png in the test's build folder). Its close
// box then ends it with status 0.

#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeLance.h"
// clang-format off
#include <sys/wait.h>
// clang-format on

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

constexpr const char* kTitreFenetre = "Elvorin - Dictionnaires";

TEST(ProgrammeIllustrationsGtk, LOuvrageDouzeSansDonneesMontreAucuneIllustration)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/programme-illustrations";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    const std::string erreurs = dossier + "/stderr.txt";
    essai_ecran::ProgrammeLance programme(ELVORIN_PROGRAMME, {"--dictionnaires", "--ouvrage", "12", "chat"},
                                          dossier + "/config", ELVORIN_DONNEES_COMPILEES_TEST, erreurs);
    ASSERT_TRUE(programme.Lance());
    Window fenetre = 0;
    ASSERT_TRUE(essai_ecran::AttendsProgramme([&] { return (fenetre = essai_ecran::FenetreX(d, kTitreFenetre)) != 0; },
                                              std::chrono::seconds(60)))
        << essai_ecran::Lis(erreurs);
    XWindowAttributes a{};
    ASSERT_NE(XGetWindowAttributes(d, fenetre, &a), 0);
    const std::string image = std::string(ELVORIN_DOSSIER_ESSAI) + "/panorel-sans-donnees.png";
    const plat::ui::Rect tout{0, 0, static_cast<double>(a.width), static_cast<double>(a.height)};
    const long surface = static_cast<long>(a.width) * a.height;
    long sombres = 0;
    // Drawn once the program has laid the tab out: its dark ground covers
    // a good part of the window (a window not painted yet is all black).
    EXPECT_TRUE(essai_ecran::AttendsProgramme(
        [&] {
            if (!essai_ecran::CaptureX(d, fenetre, image)) return false;
            sombres = essai_ecran::PixelsSombres(image, tout);
            return sombres > surface / 5 && sombres < surface * 9 / 10;
        },
        std::chrono::seconds(30)))
        << sombres << " dark pixels of " << surface;
    essai_ecran::DemandeFermeture(d, fenetre);
    int statut = 0;
    ASSERT_TRUE(programme.AttendsFin(statut, std::chrono::seconds(30))) << "the program ends with its window";
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

}  // namespace
