// The encyclopedia from the definitions tab as a person sees it, in WebKit
// against the tests' loopback server (the program's encyclopedia host):
// with the encyclopedia allowed, the unknown-word article of «zibroulettes»
// has its other-resources link; a real click on it asks the confirmation
// sheet, then the encyclopedia tab shows our waiting page while the server
// holds the article, then the server's page with its title in the header,
// the list of works gaining «Wikipédia» with its load over.
// The server stopped, the next article shows our error page. The same steps
// without a display (the link's navigation decided by the tab, the sheet
// answered) leave the window's tree as the screen run does.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DSelectionTableView.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "dictionaries/window/onglets/TabWikipedia.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "settings/Prefs.h"
#include "tests/dictionaries/window/encyclopedie/ServeurEncyclopedie.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

bool FinitPar(const std::string& s, const std::string& fin)
{
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// The encyclopedia's steps without a display, from settings of their own:
// the unknown word's article, its link's navigation decided by the tab as a
// click does, the sheet answered «Continuer», the server's page loaded in
// the encyclopedia tab; the window's tree then. The window is drawn as the
// program without a display draws it (`elvorin --svg`), so that the list of
// works prepares its cells, the encyclopedia's spinner with them; its
// picture is kept beside the screen's.
std::string DumpEncyclopedieSansEcran(const std::string& dossier)
{
    std::string dump;
    ecran_dictionnaires::SansEcran(dossier, [&] {
        CtrlApp application;
        application.Lance();
        if (Prefs::DonneInstance() == nullptr) return;
        Prefs::DonneInstance()->accesWikipedia.accesPermis = 1;
        plat::ui::Alerte::Repondeur ancien =
            plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) { a.Boutons()[0]->Clique(); });
        FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, "zibroulettes");
        if (fen != nullptr) {
            FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
            auto* defs = dynamic_cast<TabDefinitions*>(cocoa.pileArticles()->pile().tabDefs());
            auto* wiki = dynamic_cast<TabWikipedia*>(cocoa.pileArticles()->pile().tabWikipedia());
            if (defs != nullptr && wiki != nullptr &&
                essai_ecran::AttendsQue([&] { return defs->typeDictionnaire() == TexoDefs::kMotInconnu; })) {
                plat::web::ActionNavigation lien;
                lien.type = plat::web::TypeNavigation::LienClique;
                lien.url = "wikipedia:zibroulettes";
                defs->decidePolicy(lien);
                if (essai_ecran::AttendsQue(
                        [&] {
                            return cocoa.pileArticles()->pile().selectedTabViewItem() == wiki &&
                                   !wiki->estEnTrainDeCharger() &&
                                   wiki->titreOuvrageView->Titre().Texte().find("zibroulettes") != std::string::npos;
                        },
                        15000ms)) {
                    plat::ui::ContexteDessin dessin;
                    plat::ui::Fenetre& f = *fen->DonneFenetre();
                    f.Dessine(dessin);
                    std::ofstream(dossier + "/sans-ecran-encyclopedie.svg")
                        << dessin.EcrisSVG(plat::ui::Taille{f.Cadre().largeur, f.Cadre().hauteur});
                    dump = plat::ui::DumpArbre(f);
                }
            }
            fen->DonneFenetre()->Ferme();
        }
        plat::ui::Alerte::MetsRepondeur(ancien);
    });
    return dump;
}

TEST(EncyclopedieGtk, LeLienDuMotInconnuLaFeuillePuisLaPageEtLErreur)
{
    const std::string dossier = ecran_dictionnaires::Prepare("encyclopedie");
    ASSERT_GE(encyclopedie_essai::Ecoute(), 0);
    essai::ServeurHTTPEssai::Pages pages = encyclopedie_essai::PagesEssai();
    essai::PageEssai fiche;
    fiche.type = "text/html; charset=UTF-8";
    fiche.corps =
        "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"UTF-8\"/><title>Zibroulettes — Wikipédia</title>"
        "</head><body><h1>Zibroulettes</h1><p>Voir la <a href=\"/wiki/Maison\">maison</a>.</p></body></html>";
    // Held a while, so that the waiting page is seen before it.
    fiche.delai = 1500ms;
    pages["/wiki/zibroulettes"] = fiche;
    auto serveur = std::make_unique<essai::ServeurHTTPEssai>(pages, 40, std::chrono::seconds(60),
                                                             encyclopedie_essai::Ecoute(), encyclopedie_essai::Port());

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    const std::string sansEcran = DumpEncyclopedieSansEcran(dossier);
    ASSERT_FALSE(sansEcran.empty()) << "the run without a display did not reach the encyclopedia's page";
    std::ofstream(dossier + "/sans-ecran-encyclopedie.arbre.txt") << sansEcran;
    const int requetesSansEcran = serveur->NbRequetes("/wiki/zibroulettes");
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    CtrlApp application;
    application.Lance();
    AppliElvorin* appli = application.DonneAppli();
    ASSERT_NE(appli, nullptr);
    ASSERT_NE(Prefs::DonneInstance(), nullptr);
    Prefs::DonneInstance()->accesWikipedia.accesPermis = 1;
    std::vector<std::string> feuilles;
    plat::ui::Alerte::Repondeur ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        feuilles.push_back(a.Message());
        a.Boutons()[0]->Clique();
    });

    FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, "zibroulettes");
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* defs = dynamic_cast<TabDefinitions*>(cocoa.pileArticles()->pile().tabDefs());
    auto* wiki = dynamic_cast<TabWikipedia*>(cocoa.pileArticles()->pile().tabWikipedia());
    ASSERT_NE(defs, nullptr);
    ASSERT_NE(wiki, nullptr);
    plat::web::VueWeb& article = *defs->monWebView;

    // The unknown word's article and its link to the encyclopedia.
    const std::string kRect =
        "(() => { const e = document.querySelector('div.lien_wikipedia a'); if (!e) return ''; const r = "
        "e.getBoundingClientRect(); return (r.left + r.width / 2) + ' ' + (r.top + r.height / 2); })()";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !article.EvalueScript(kRect).empty(); }, 10000ms))
        << article.EvalueScript("document.body ? document.body.innerHTML : ''");
    EXPECT_EQ(defs->typeDictionnaire(), TexoDefs::kMotInconnu);
    double px = 0, py = 0;
    std::sscanf(article.EvalueScript(kRect).c_str(), "%lf %lf", &px, &py);
    const plat::ui::Rect cadre = article.VersFenetre(article.Limites());
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(x.Clique(f, {cadre.x + px, cadre.y + py}));

    // The sheet, then the encyclopedia's page.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !feuilles.empty(); }, 5000ms));
    EXPECT_EQ(feuilles[0], "Accès à Wikipédia");
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return cocoa.pileArticles()->pile().selectedTabViewItem() == wiki; }, 10000ms));
    plat::web::VueWeb& page = *wiki->monWebView;
    // Our waiting page while the server holds the article.
    const std::string kAttente = "typeof getVersion === 'function' ? 'o' : 'n'";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return page.EvalueScript(kAttente) == "o"; }, 10000ms))
        << page.URLCourante();
    EXPECT_TRUE(wiki->estEnTrainDeCharger());
    // The list of works turns the encyclopedia's spinner in its row while
    // the page loads (the table prepares the row's count cell).
    FenListeOuvrages& liste = cocoa.listeOuvragesDelegue();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        const plat::ui::IndicateurAttente* spinner = liste.indicateur(TexoDefs::kWikipedia);
        return spinner != nullptr && spinner->EstEnCours();
    }));
    EXPECT_FALSE(liste.indicateur(TexoDefs::kWikipedia)->EstCachee());
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] {
            return page.EvalueScript("document.querySelector('h1') ? document.querySelector('h1').textContent : ''") ==
                   "Zibroulettes";
        },
        15000ms))
        << page.URLCourante() << " " << page.DerniereErreur().message;
    EXPECT_EQ(requetesSansEcran, 1);
    EXPECT_EQ(serveur->NbRequetes("/wiki/zibroulettes"), 2);
    EXPECT_NE(wiki->titreOuvrageView->Titre().Texte().find("zibroulettes"), std::string::npos)
        << wiki->titreOuvrageView->Titre().Texte();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !wiki->estEnTrainDeCharger(); }));
    // Loaded: the spinner stops and hides.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !liste.indicateur(TexoDefs::kWikipedia)->EstEnCours(); }));
    EXPECT_TRUE(liste.indicateur(TexoDefs::kWikipedia)->EstCachee());
    EXPECT_GE(ecran_dictionnaires::LigneDe(*cocoa.listeOuvragesView(), "Wikipédia"), 0);
    essai_ecran::Laisse(500ms);
    const std::string arbre = plat::ui::DumpArbre(f);
    std::ofstream(dossier + "/encyclopedie.arbre.txt") << arbre;
    EXPECT_EQ(arbre, sansEcran) << "the window's tree is the one of the run without a display";
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/encyclopedie.png"));

    // The server stopped: the next article shows our error page.
    serveur.reset();
    encyclopedie_essai::FermeEcoute();
    page.Navigue(page.URLCourante().substr(0, page.URLCourante().rfind('/')) + "/Maison");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return FinitPar(page.URLCourante(), "/PageErreurWiki.html"); }, 20000ms))
        << page.URLCourante();
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return page.EvalueScript("document.getElementById('erreur') ? 'o' : 'n'") == "o"; }));
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/encyclopedie-erreur.png"));
    EXPECT_TRUE(encyclopedie_essai::RouvreEcoute());
    plat::ui::Alerte::MetsRepondeur(ancien);
    f.Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
