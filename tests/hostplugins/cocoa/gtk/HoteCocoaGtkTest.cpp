// The module's host on screen: a right click in its text view pops its
// menu up with the tools after a separator (the picture stays in the
// test's build folder, hote-cocoa-menu.png); the corrector's item for the
// whole document starts the registered application, whose corrector opens
// on screen over the host's text read through the text relay, its faults
// found; once the menu closed the host's menu holds its own items only.
// The same over a page-layout document of two boxes: the correction lands
// in the box it belongs to (hote-cocoa-boites.png).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/agent/programme/EssaiApplication.h"
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/hotes/DisProgramme.h"

namespace {

using essai::Dis;
using essai_agent::Attends;
using plat::ValeurIPC;

std::string NomsFenetres(Display* d)
{
    std::string noms;
    for (const auto& f : essai_ecran::FenetresNommees(d)) noms += "«" + f.second + "» ";
    return noms;
}

// The folder of a test's pictures in the test's build folder, emptied.
std::string DossierImages(const std::string& nom)
{
    const std::string images = std::string(ELVORIN_DOSSIER_ESSAI) + "/" + nom;
    std::filesystem::remove_all(images);
    std::filesystem::create_directories(images);
    return images;
}

// A click of `bouton` at (xf, yf) of the window: the pointer moved there,
// a pause of `pause` microseconds, then the button pressed and released.
void Clique(Display* d, Window fenetre, int xf, int yf, unsigned bouton, useconds_t pause)
{
    int x = 0;
    int y = 0;
    Window enfant = 0;
    XTranslateCoordinates(d, fenetre, DefaultRootWindow(d), xf, yf, &x, &y, &enfant);
    XTestFakeMotionEvent(d, -1, x, y, 0);
    XFlush(d);
    usleep(pause);
    XTestFakeButtonEvent(d, bouton, True, 0);
    XTestFakeButtonEvent(d, bouton, False, 0);
    XFlush(d);
}

// A click in the corrector's window, with the pause its answer takes.
void CliqueCorrecteur(Display* d, Window correcteur, int xf, int yf)
{
    Clique(d, correcteur, xf, yf, 1, 150000);
    usleep(400000);
}

// Waits until the host shows its menu (its answer no longer the closed
// menu's, "--" first); `menu` holds the last answer.
bool AttendsMenu(const std::string& controle, std::string* menu)
{
    return Attends([&] {
        *menu = Dis(controle, "essaiMenuMontre").EnUtf8();
        return menu->rfind("--\n", 0) != 0;
    });
}

// The corrector's window on screen; 0 while there is none.
Window FenetreCorrecteur(Display* d)
{
    for (const auto& [w, nom] : essai_ecran::FenetresNommees(d))
        if (nom.rfind("Elvorin - Correcteur", 0) == 0) return w;
    return 0;
}

TEST(HoteCocoaGtk, ARightClickShowsTheToolsAndTheCorrectorOpensOnTheHostsText)
{
    essai_agent::DossierEssai dossier;
    dossier.PaquetApplication("Applications", "7.6.0");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    const std::string images = DossierImages("hote-cocoa");
    const std::string controle = "essai-hote-cocoa-ecran-" + std::to_string(getpid());
    essai::HoteLance hote(ELVORIN_HOTE_COCOA, {"--texte", ELVORIN_TEXTE_EXEMPLE, "--controle", controle, "--titre",
                                               "Carnet de voyage", "--ecran"});

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    Window fenetre = 0;
    ASSERT_TRUE(Attends([&] { return (fenetre = essai_ecran::FenetreX(d, "Carnet de voyage")) != 0; }))
        << NomsFenetres(d);
    usleep(800000);

    // A right click in the text view.
    XWindowAttributes a{};
    XGetWindowAttributes(d, fenetre, &a);
    Clique(d, fenetre, a.width / 3, a.height / 3, 3, 100000);
    std::string menu;
    ASSERT_TRUE(AttendsMenu(controle, &menu)) << menu;
    EXPECT_EQ(menu.rfind("Copier\nColler\n-\nElvorin - Correcteur (document entier)\n", 0), 0u) << menu;
    usleep(700000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, DefaultRootWindow(d), images + "/hote-cocoa-menu.png"));

    // The corrector's item.
    ASSERT_TRUE(Dis(controle, "essaiActive:", {ValeurIPC::Utf8("Correcteur (document entier)")}).EnBooleen());
    ASSERT_TRUE(Attends([&] { return dossier.ProcessusDesPaquets().size() == 1; }))
        << "the registered application is started";
    EXPECT_TRUE(Attends([&] {
        return dossier.LisJournal().find("detections=27-28/7 42-47/7 57-62/7 73-85/4\n") != std::string::npos;
    })) << dossier.LisJournal();
    // The menu closed: the host's own items only.
    EXPECT_TRUE(Attends([&] { return Dis(controle, "essaiMenuMontre").EnUtf8() == "--\nCopier\nColler\n"; }))
        << Dis(controle, "essaiMenuMontre").EnUtf8();
    // The corrector's window on the screen.
    Window correcteur = 0;
    EXPECT_TRUE(Attends([&] { return (correcteur = FenetreCorrecteur(d)) != 0; })) << NomsFenetres(d);
    ASSERT_NE(correcteur, 0u);
    usleep(1000000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, correcteur, images + "/hote-cocoa-correcteur.png"));

    // «19ème» picked in the detections' list, then «Corriger»: the host's
    // view reads the correction, written through the relay.
    XRaiseWindow(d, correcteur);
    XFlush(d);
    usleep(300000);
    CliqueCorrecteur(d, correcteur, 225, 169);
    CliqueCorrecteur(d, correcteur, 64, 75);
    std::string texte;
    EXPECT_TRUE(Attends(
        [&] { return (texte = Dis(controle, "essaiTexte").EnUtf8()).find("son 19e carnet") != std::string::npos; },
        std::chrono::seconds(20)))
        << texte;
    EXPECT_TRUE(essai_ecran::CaptureX(d, correcteur, images + "/hote-cocoa-corrige.png"));
    Dis(controle, "essaiQuitte");
}

// A page-layout document of two boxes on screen: the corrector for the
// whole document shows both boxes' faults, and «Corriger» on «19ème», in
// the second box, writes «19e» into the second view at its own place, the
// first box untouched (the picture of the host's window after it stays in
// the test's build folder, hote-cocoa-boites.png).
TEST(HoteCocoaGtk, TheCorrectorOverTwoBoxesWritesItsCorrectionInTheRightBox)
{
    essai_agent::DossierEssai dossier;
    dossier.PaquetApplication("Applications", "7.6.0");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    const std::string images = DossierImages("hote-cocoa-boites");
    const std::string premiere = dossier.Chemin() + "/premiere.txt";
    const std::string seconde = dossier.Chemin() + "/seconde.txt";
    const std::string textePremiere = "Hier soir, Paul est arrivé a la gare vers 10 pm.";
    std::ofstream(premiere) << textePremiere;
    std::ofstream(seconde) << "Il avait son 19ème carnet de zibroulettes.";
    const std::string controle = "essai-hote-cocoa-boites-" + std::to_string(getpid());
    essai::HoteLance hote(ELVORIN_HOTE_COCOA, {"--texte", premiere, "--seconde-boite", seconde, "--controle", controle,
                                               "--titre", "Carnet en deux boites", "--ecran"});

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    Window fenetre = 0;
    ASSERT_TRUE(Attends([&] { return (fenetre = essai_ecran::FenetreX(d, "Carnet en deux boites")) != 0; }))
        << NomsFenetres(d);
    usleep(800000);

    // A right click in the first box.
    XWindowAttributes a{};
    XGetWindowAttributes(d, fenetre, &a);
    Clique(d, fenetre, a.width / 3, a.height / 8, 3, 100000);
    std::string menu;
    ASSERT_TRUE(AttendsMenu(controle, &menu)) << menu;
    EXPECT_EQ(menu.rfind("Copier\nColler\n-\nElvorin - Correcteur (document entier)\n", 0), 0u) << menu;
    usleep(300000);
    ASSERT_TRUE(Dis(controle, "essaiActive:", {ValeurIPC::Utf8("Correcteur (document entier)")}).EnBooleen());
    ASSERT_TRUE(Attends([&] { return dossier.ProcessusDesPaquets().size() == 1; }))
        << "the registered application is started";
    // Both boxes' faults: the hour and «a» in the first, the numeral and the
    // unknown word in the second (positions of the corrector's display).
    EXPECT_TRUE(Attends([&] {
        return dossier.LisJournal().find("detections=27-28/7 42-47/7 64-69/7 80-92/4\n") != std::string::npos;
    })) << dossier.LisJournal();
    Window correcteur = 0;
    EXPECT_TRUE(Attends([&] { return (correcteur = FenetreCorrecteur(d)) != 0; })) << NomsFenetres(d);
    ASSERT_NE(correcteur, 0u);
    usleep(1000000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, correcteur, images + "/hote-cocoa-boites-correcteur.png"));

    // «19ème» picked in the detections' list (its third row), then
    // «Corriger».
    XRaiseWindow(d, correcteur);
    XFlush(d);
    usleep(300000);
    CliqueCorrecteur(d, correcteur, 225, 169);
    CliqueCorrecteur(d, correcteur, 64, 75);
    std::string texte;
    EXPECT_TRUE(Attends(
        [&] {
            texte = Dis(controle, "essaiTexteBoite:", {ValeurIPC::Entier32(1)}).EnUtf8();
            return texte == "Il avait son 19e carnet de zibroulettes.";
        },
        std::chrono::seconds(20)))
        << texte;
    EXPECT_EQ(Dis(controle, "essaiTexteBoite:", {ValeurIPC::Entier32(0)}).EnUtf8(), textePremiere);
    // The host's window in front for its picture.
    XRaiseWindow(d, fenetre);
    XFlush(d);
    usleep(700000);
    EXPECT_TRUE(essai_ecran::CaptureX(d, fenetre, images + "/hote-cocoa-boites.png"));
    Dis(controle, "essaiQuitte");
}

}  // namespace
