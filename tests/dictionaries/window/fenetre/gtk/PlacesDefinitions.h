#pragma once
// Helper of the screen tests that compare the program's window with this
// process's: where this process's dictionaries window, on a word's
// definitions, puts elements of its page, in the coordinates of its X
// window, and that window's size. The program started afterwards opens a
// window of the same size on the same data, so its picture has the same
// elements at the same places.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/app/shell/gtk/FenetresX.h"

#include <chrono>
#include <string>
#include <vector>

#include "app/shell/CtrlApp.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/VueWeb.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace ecran_dictionnaires {

constexpr const char* kTitreFenetreDictionnaires = "Elvorin - Dictionnaires";

struct PlacesPage {
    std::vector<plat::ui::Rect> elements;  // one a selector, in their order
    plat::ui::Rect page{};                 // the whole page
    int largeurX = 0, hauteurX = 0;        // the X window's size
};

// The X window's top-left corner on the screen.
inline bool OrigineX(Display* d, Window w, int& x, int& y)
{
    Window enfant = 0;
    return XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &enfant) != 0;
}

// Opens this process's window on the definitions of `mot`, waits until its
// page holds an element of `attendu`, reads where the first element of
// each selector lies (each must be there) and closes the window. A fatal
// failure of the test when a step fails: call it under
// ASSERT_NO_FATAL_FAILURE.
inline void PlacesDansLaFenetre(Display* d, const char* mot, const std::string& attendu,
                                const std::vector<std::string>& selecteurs, PlacesPage& places)
{
    using namespace std::chrono_literals;
    CtrlApp application;
    application.Lance();
    FenBibliotheque* fen = OuvreSur(application, TexoDefs::kDefinitions, mot);
    ASSERT_NE(fen, nullptr);
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* tab = dynamic_cast<TabDefinitions*>(fen->DonneFenCocoa()->pileArticles()->pile().tabDefs());
    ASSERT_NE(tab, nullptr);
    plat::web::VueWeb& vue = *tab->monWebView;
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return vue.EvalueScript("document.querySelector('" + attendu + "') ? 'oui' : 'non'") == "oui"; },
        10000ms));
    essai_ecran::Laisse(500ms);
    places.elements.clear();
    for (const std::string& s : selecteurs) places.elements.push_back(DansLaFenetre(vue, RectDe(vue, s)));
    places.page = DansLaFenetre(vue, plat::ui::Rect{0, 0, vue.Limites().largeur, vue.Limites().hauteur});
    for (const plat::ui::Rect& r : places.elements) ASSERT_GT(r.largeur, 0);
    Window w = 0;
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return (w = essai_ecran::FenetreX(d, kTitreFenetreDictionnaires)) != 0; }));
    int xc = 0, yc = 0, xw = 0, yw = 0;
    ASSERT_TRUE(plat::ui::gtk::PointEcran(f, {0, 0}, xc, yc));
    ASSERT_TRUE(OrigineX(d, w, xw, yw));
    const auto decale = [&](plat::ui::Rect& r) {
        r.x += xc - xw;
        r.y += yc - yw;
    };
    for (plat::ui::Rect& r : places.elements) decale(r);
    decale(places.page);
    XWindowAttributes a{};
    ASSERT_NE(XGetWindowAttributes(d, w, &a), 0);
    places.largeurX = a.width;
    places.hauteurX = a.height;
    f.Ferme();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::FenetreX(d, kTitreFenetreDictionnaires) == 0; }));
}

}  // namespace ecran_dictionnaires
