// The messages the statistics panels' pages send to the objects of ours
// they may reach ("correcteur", "tarte"): the input is one message, as a
// page's script would post it, given to each object over panels whose
// controller counts a few detections and categories.
#include <memory>
#include <mutex>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/CorrecteurProxy.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesTempsView.h"
#include "app/corrector/window/TarteProxy.h"
#include "app/corrector/window/TarteTpProxy.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Builds three statistics panels over one controller holding fixed counts, then gives each input,
// as one string, to four proxies: two from the errors panel and one each from the categories and
// times panels. The panels last for the whole run, so whatever one message changes is still there
// for the next. No result is checked here, so a fault shows as a crash or a sanitizer report.
struct Panneaux {
    PrefsEnMemoire prefs;
    std::unique_ptr<CtrlCorrecteur> ctrl;
    std::unique_ptr<StatistiquesErreursView> erreurs;
    std::unique_ptr<StatistiquesCategoriesView> categories;
    std::unique_ptr<StatistiquesTempsView> temps;
    Panneaux()
    {
        // Set before the controller and views are made, so that preferences read through the
        // instance during their construction come from this in-memory store.
        Prefs::MetsInstance(&prefs);
        ctrl = std::make_unique<CtrlCorrecteur>();
        ctrl->mesStats.tabErreursMajeures[1] = 2;
        ctrl->mesStats.tabErreursMajeures[2] = 1;
        // The counts cycle from 0 to 4 (212 gives 2, 214 gives 4, 215 gives 0), so the range holds
        // both empty and tied entries.
        for (int p = 212; p <= 266; ++p) ctrl->mesStats.tabOccurPrisme[p] = p % 5;
        const plat::ui::Rect cadre{0, 0, 200, 470};
        erreurs = std::make_unique<StatistiquesErreursView>(cadre);
        erreurs->setCtrlCorrecteur(ctrl.get());
        erreurs->awakeFromNib();
        // The page-loaded calls are made by hand and come after the controller and awakeFromNib;
        // this view has two pages, so it needs two.
        erreurs->pageChargee(*erreurs->wvPrincipal(), true);
        erreurs->pageChargee(*erreurs->wvSecondaire(), true);
        categories = std::make_unique<StatistiquesCategoriesView>(cadre);
        categories->setCtrlCorrecteur(ctrl.get());
        categories->awakeFromNib();
        categories->pageChargee(true);
        temps = std::make_unique<StatistiquesTempsView>(cadre);
        temps->setCtrlCorrecteur(ctrl.get());
        temps->awakeFromNib();
        temps->pageChargee(true);
    }
};

Panneaux& LesPanneaux()
{
    static std::once_flag drapeau;
    static Panneaux* p = nullptr;
    // Never deleted, so the preferences instance stays valid and no view is destroyed at exit.
    std::call_once(drapeau, [] { p = new Panneaux; });
    return *p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    Panneaux& p = LesPanneaux();
    // Built from pointer and length, so NUL bytes inside the input are kept.
    const std::string message(reinterpret_cast<const char*>(donnees), taille);
    p.erreurs->proxyPrincipal()->recoisMessage(message);
    p.erreurs->proxySecondaire()->recoisMessage(message);
    p.categories->proxy()->recoisMessage(message);
    p.temps->proxy()->recoisMessage(message);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* m : {"ClicSurBoutonSurligneErrStats(0)", "ClicSurBoutonSurligneErrStats(1)",
                          "ClicSurBoutonSurligneErrStats(\"0\")", "setSelectedIndex(2)", "setSelectedIndex(11)",
                          "afficherToutesLesCategories", "cacherLesCategoriesRares()", "setSelectedIndex(-1)"})
        graines.emplace_back(m, m + std::string(m).size());
    return graines;
}
