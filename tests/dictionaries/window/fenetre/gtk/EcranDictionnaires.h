#pragma once
// Helpers of the dictionaries window's screen tests: a folder of the test's
// own for its pictures, dumps and settings, a row of a table by its text,
// the application opening the window on a word, and where a page puts an
// element.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueTable.h"
#include "platform/web/VueWeb.h"

namespace ecran_dictionnaires {

// A folder of the test's own under "dictionnaires", emptied: the pictures
// and dumps of the other tests stay. The settings go to its "config" and
// the lexicon is the one the build compiled.
inline std::string Prepare(const char* nom)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/dictionnaires/" + nom;
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

// Runs steps without a display (no peer for the windows made meanwhile),
// from settings of their own ("config-sans-ecran" in the test's folder) as
// fresh as the screen run's; the display and the screen run's settings are
// back afterwards.
inline void SansEcran(const std::string& dossier, const std::function<void()>& etapes)
{
    const std::string reglages = dossier + "/config-sans-ecran";
    std::filesystem::create_directories(reglages);
    setenv("XDG_CONFIG_HOME", reglages.c_str(), 1);
    setenv("XDG_DATA_HOME", reglages.c_str(), 1);
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    etapes();
    plat::ui::FabriquePairs::Installe(ecran);
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
}

// The row of a table's first column holding exactly a text; -1.
inline long LigneDe(const plat::ui::VueTable& t, const std::string& texte)
{
    for (long i = 0; i < t.NombreLignes(); ++i)
        if (t.TexteCellule(i, 0) == texte) return i;
    return -1;
}

// The application opens the dictionaries on a word in a tab (0: the
// active work's); the window, null when none opened.
inline FenBibliotheque* OuvreSur(CtrlApp& application, int onglet, const char* mot)
{
    AppliElvorin* appli = application.DonneAppli();
    if (appli == nullptr) return nullptr;
    appli->OuvreDictionnaires(onglet, UniChaine(mot, UniChaine::kCodageUTF8), static_cast<IAgentTexteur*>(nullptr),
                              static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
    return dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
}

// The program opened on a word in a tab without a display, from settings
// of its own as fresh as the screen run's: the window's tree dump, the
// window closed after; empty if none opened.
inline std::string DumpSansEcran(const std::string& dossier, int onglet, const char* mot)
{
    std::string dump;
    SansEcran(dossier, [&] {
        CtrlApp application;
        application.Lance();
        if (FenBibliotheque* fen = OuvreSur(application, onglet, mot)) {
            dump = plat::ui::DumpArbre(*fen->DonneFenetre());
            fen->DonneFenetre()->Ferme();
        }
    });
    return dump;
}

// The page's rectangle of the first element of a selector, in the web
// view's coordinates ("l t w h"); empty when the page has none.
inline plat::ui::Rect RectDe(plat::web::VueWeb& vue, const std::string& selecteur)
{
    const std::string r = vue.EvalueScript("(() => { const e = document.querySelector('" + selecteur +
                                           "'); if (!e) return ''; const r = e.getBoundingClientRect(); "
                                           "return r.left + ' ' + r.top + ' ' + r.width + ' ' + r.height; })()");
    plat::ui::Rect rect{};
    if (r.empty()) return rect;
    std::sscanf(r.c_str(), "%lf %lf %lf %lf", &rect.x, &rect.y, &rect.largeur, &rect.hauteur);
    return rect;
}

// A rectangle of a web view's page in its window's content.
inline plat::ui::Rect DansLaFenetre(const plat::web::VueWeb& vue, const plat::ui::Rect& r)
{
    const plat::ui::Rect cadre = vue.VersFenetre(vue.Limites());
    return plat::ui::Rect{cadre.x + r.x, cadre.y + r.y, r.largeur, r.hauteur};
}

}  // namespace ecran_dictionnaires
