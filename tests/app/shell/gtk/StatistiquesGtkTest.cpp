// The statistics panels of the errors and of the categories in WebKit, on
// the example text as the program opens it: their pages load, a click on a
// bar's entry and on a category's row reaches the panels through the
// pages' objects, a picture of each is kept, and the tree dumps are those
// of a headless run, where the pages' messages are sent as the script
// would send them.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/CorrecteurProxy.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "controls/QCTarte.h"
#include "controls/QCWebView.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

extern char** environ;

namespace {

using essai_ecran::Exemple;
using essai_ecran::Lis;
using essai_ecran::Programme;

using namespace std::chrono_literals;

std::string Prepare(bool vide)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/statistiques";
    if (vide) std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

template <class T>
T* Panneau(FenCorrecteurCocoa& cocoa, std::uint16_t prisme)
{
    cocoa.selectionneLignePrisme(prisme);
    PanneauDetailsView* volet = cocoa.panneauDetailsView();
    if (volet == nullptr || volet->panneauxDetails() == nullptr) return nullptr;
    return dynamic_cast<T*>(volet->panneauxDetails()->pretePanneauDetailsAvecNoPrisme(prisme));
}

// What both runs do, step by step: `attends` runs the loop until a
// condition holds, `clic` clicks the entry of a page (through its script
// on screen, by the message its script sends headless), `etape` keeps the
// step's dump (and, on screen, its picture).
struct Etapes {
    std::function<bool(const std::function<bool()>&)> attends;
    std::function<void(QCWebView&, const std::string& script, const std::string& objet, const std::string& message)>
        clic;
    std::function<void(const std::string&)> etape;
};

void Deroule(Programme& p, const Etapes& e)
{
    CtrlCorrecteur& ctrl = *p.Ctrl();
    FenCorrecteurCocoa& cocoa = *p.Fen()->DonneControleurCocoa();
    // Counts of our own, so that bars and slices are there whatever the
    // engine counts.
    ctrl.mesStats.tabErreursMajeures[73 - 72] = 2;
    ctrl.mesStats.tabErreursMajeures[74 - 72] = 2;
    for (const auto& [prisme, n] : {std::pair{218, 1}, {219, 3}, {220, 2}, {226, 2}, {230, 1}})
        ctrl.mesStats.tabOccurPrisme[prisme] = n;

    auto* erreurs = Panneau<StatistiquesErreursView>(cocoa, 71);
    ASSERT_NE(erreurs, nullptr);
    ASSERT_TRUE(e.attends([&] { return erreurs->webViewsPrets(); })) << "both pages loaded";
    erreurs->rafraichirAffichage();
    ASSERT_TRUE(e.attends(
        [&] { return erreurs->wvPrincipal()->EvalueScript("document.querySelectorAll('#barres li').length") != "0"; }));
    e.etape("stats-erreurs");
    e.clic(*erreurs->wvPrincipal(), "document.querySelector('#barres li').click()", CorrecteurProxy::kNom,
           "ClicSurBoutonSurligneErrStats(0)");
    ASSERT_TRUE(e.attends([&] { return erreurs->prismeCourant() == 73; })) << "the bar's click reached the panel";
    e.etape("stats-erreurs-clic");

    auto* categories = Panneau<StatistiquesCategoriesView>(cocoa, 215);
    ASSERT_NE(categories, nullptr);
    ASSERT_TRUE(e.attends([&] { return categories->webViewPret() && categories->tarte()->pointes().size() == 5; }));
    e.etape("stats-categories");
    e.clic(*categories->webView(), "document.querySelectorAll('#legende tr')[1].click()", "tarte",
           "setSelectedIndex(1)");
    ASSERT_TRUE(e.attends([&] { return categories->tarte()->selectedIndex() == 1; }))
        << "the row's click chose the slice";
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 219);
    e.etape("stats-categories-clic");
}

}  // namespace

// The headless half of the next test, run by it in a process of its own.
TEST(StatistiquesGtk, DISABLED_MoitieSansTete)
{
    const std::string dossier = Prepare(false);
    plat::ui::GeometrieTexte::Installe(plat::ui::gtk::GeometriePango::SansAffichage());
    Programme p(Exemple());
    plat::Boucle& boucle = plat::Boucle::Courante();
    ASSERT_TRUE(boucle.TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    Etapes e;
    e.attends = [&](const std::function<bool()>& c) {
        if (c()) return true;
        return boucle.TourneJusqua(c, std::chrono::seconds(5));
    };
    // The headless engine answers no script: the entries are counted by the
    // page's calls, which the panel made.
    e.clic = [](QCWebView& vue, const std::string&, const std::string& objet, const std::string& message) {
        auto* moteur = dynamic_cast<plat::web::MoteurWebSansTete*>(&vue.Moteur());
        ASSERT_NE(moteur, nullptr);
        ASSERT_TRUE(moteur->PosteMessage(objet, message));
    };
    e.etape = [&](const std::string& nom) {
        boucle.TournePendant(std::chrono::milliseconds(300));
        std::ofstream(dossier + "/" + nom + ".sans-tete.arbre.txt") << plat::ui::DumpArbre(f);
    };
    Deroule(p, e);
}

TEST(StatistiquesGtk, LesPagesDesPanneauxDansWebKitAppellentLeursPanneaux)
{
    const std::string dossier = Prepare(true);
    {
        std::string filtre = "--gtest_filter=StatistiquesGtk.DISABLED_MoitieSansTete";
        std::string tous = "--gtest_also_run_disabled_tests";
        std::string moi = std::filesystem::read_symlink("/proc/self/exe").string();
        char* argv[] = {moi.data(), tous.data(), filtre.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, moi.c_str(), nullptr, nullptr, argv, environ), 0);
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        Programme p(Exemple());
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
        plat::ui::Fenetre& f = *p.Fenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        Etapes e;
        e.attends = [](const std::function<bool()>& c) { return essai_ecran::AttendsQue(c); };
        e.clic = [](QCWebView& vue, const std::string& script, const std::string&, const std::string&) {
            ASSERT_NE(dynamic_cast<plat::web::webkit::MoteurWebKit*>(&vue.Moteur()), nullptr);
            vue.EvalueScript(script);
        };
        e.etape = [&](const std::string& nom) {
            essai_ecran::Laisse(300ms);
            std::ofstream(dossier + "/" + nom + ".arbre.txt") << plat::ui::DumpArbre(f);
            // A window whose pane is still sliding has nothing to render for
            // a moment: the picture is taken once it has.
            EXPECT_TRUE(essai_ecran::AttendsQue([&] {
                return plat::ui::gtk::CaptureFenetrePNG(f, dossier + "/" + nom + ".png");
            })) << nom;
        };
        Deroule(p, e);
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
    for (const char* etape : {"stats-erreurs", "stats-erreurs-clic", "stats-categories", "stats-categories-clic"})
        EXPECT_EQ(Lis(dossier + "/" + etape + ".arbre.txt"), Lis(dossier + "/" + etape + ".sans-tete.arbre.txt"))
            << etape;
}
