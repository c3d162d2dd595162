// The guides window's search, favourites, zoom and printing on this display,
// over the guides the build compiles: a search for «accord» shows the
// results table; a click on a row (through the X server's test extension)
// opens its article, highlighted; back returns to the same rows; the
// article added to the favourites shows under «Favoris»; the zoom at the
// slider's maximum enlarges the article's text and is kept by the next
// window; the article printed to a PDF file has its title and «Page 1» in
// its header (read back from the file). The window's tree dumps equal
// those of the same steps without a display. Pictures and dumps are kept
// in the test's folder.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/platform/ui/gtk/EssaiEcran.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/TexoSliderZoom.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "guides/window/ItemGrammaireFavoris.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/gtk/ImprimanteGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "settings/PrefsEnMemoire.h"

namespace {

using namespace std::chrono_literals;

std::string Prepare(const char* nom)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/guides/" + nom;
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    return dossier;
}

std::unique_ptr<FenGuides> Ouvre(PrefsEnMemoire& prefs)
{
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    return FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
}

// The text of a page of a PDF file, as the poppler tools read it (empty
// when they cannot).
std::string TextePDF(const std::string& pdf, int page)
{
    const std::string sortie = pdf + ".page" + std::to_string(page) + ".txt";
    const std::string commande = "pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                 " '" + pdf + "' '" + sortie + "'";
    if (std::system(commande.c_str()) != 0) return {};
    std::ifstream f(sortie);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Onglet(FenGuides& fen)
{
    return fen.onglets().IdentifiantOnglet(fen.onglets().IndexChoisi());
}

// The steps that change what the window shows, as the test takes them.
struct Etapes {
    std::function<void(FenGuides&)> recherche = [](FenGuides& fen) { fen.controlTextDidChange("accord"); };
    std::function<void(FenGuides&)> retour = [](FenGuides& fen) {
        fen.cmdNaviguer(FenGuides::SensNavigation::Reculer);
    };
};

// The same steps without a display: the dumps after the search, the
// opened result, the way back, the favourites shown and the zoom at its
// maximum.
std::vector<std::string> DumpsSansEcran(const std::string& dossierDefauts)
{
    std::vector<std::string> dumps;
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    {
        plat::PreferencesUtilisateur defauts("com.elvorin.essai.sansecran", dossierDefauts);
        FenGuides::MetsPreferencesUtilisateur(&defauts);
        PrefsEnMemoire prefs;
        LibereGuides();
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        if (fen != nullptr) {
            fen->Montre();
            Etapes().recherche(*fen);
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            // The click a person makes on the first row.
            const plat::ui::Rect r = fen->listeRecherche().RectDeLigne(0);
            fen->listeRecherche().CliqueEnPoint({r.x + r.largeur / 2, r.y + r.hauteur / 2}, 1, 0);
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            Etapes().retour(*fen);
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            // The article again, to the favourites, the favourites shown.
            fen->cmdNaviguer(FenGuides::SensNavigation::Avancer);
            fen->toggleElementActuelFavori();
            fen->montreLesFavoris();
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            // The zoom at its maximum.
            if (TexoSliderZoom* zoom = fen->sliderZoom(); zoom != nullptr) {
                zoom->SetDoubleValue(zoom->MaxValue());
                fen->changerTaille();
            }
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
        }
        fen.reset();
        FenGuides::MetsPreferencesUtilisateur(nullptr);
        LibereGuides();
    }
    plat::ui::FabriquePairs::Installe(ecran);
    return dumps;
}

TEST(RechercheGuidesGtk, ChercherOuvrirRevenirFavorisZoomEtImpression)
{
    const std::string dossier = Prepare("recherche");
    std::filesystem::create_directories(dossier + "/defauts-sans-ecran");
    std::filesystem::create_directories(dossier + "/defauts");
    const std::vector<std::string> sansEcran = DumpsSansEcran(dossier + "/defauts-sans-ecran");
    ASSERT_EQ(sansEcran.size(), 5u);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    plat::PreferencesUtilisateur defauts("com.elvorin.essai", dossier + "/defauts");
    FenGuides::MetsPreferencesUtilisateur(&defauts);
    {
        PrefsEnMemoire prefs;
        LibereGuides();
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        fen->Montre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));

        // The search typed on the keyboard, as a person does it: the keys
        // no view takes land in the search field, each change searches; the
        // results table in its tab.
        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        ASSERT_TRUE(x.DonneClavier(f));
        for (KeySym k : {XK_a, XK_c, XK_c, XK_o, XK_r, XK_d}) {
            x.Frappe(k);
            essai_ecran::Laisse(50ms);
        }
        ASSERT_TRUE(
            essai_ecran::AttendsQue([&] { return fen->vedette() == "accord" && Onglet(*fen) == "Recherche"; }, 10000ms))
            << "«" << fen->vedette() << "» " << Onglet(*fen);
        ASSERT_NE(fen->champVedette(), nullptr);
        EXPECT_EQ(fen->champVedette()->stringValue(), "accord");
        ASSERT_GE(fen->resultatsRecherche().size(), 2u);
        EXPECT_EQ(Onglet(*fen), "Recherche");
        const FenGuides::Resultats lignes = fen->resultatsRecherche();
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-recherche.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-recherche.png"));

        // A click on the first row, as a person does it: its article,
        // highlighted, in WebKit.
        const plat::ui::Rect r = fen->listeRecherche().VersFenetre(fen->listeRecherche().RectDeLigne(0));
        ASSERT_TRUE(x.Clique(f, {r.x + r.largeur / 2, r.y + r.hauteur / 2}));
        ASSERT_TRUE(essai_ecran::AttendsQue(
            [&] {
                return dynamic_cast<RegleRechercheWebHistoryItem*>(fen->webView().ListeElements().Courant().get()) !=
                           nullptr &&
                       fen->webView().EvalueScript("document.getElementsByName('PremierSurlignement').length") == "1";
            },
            20000ms))
            << fen->webView().URLCourante();
        EXPECT_EQ(Onglet(*fen), "Afficheur");
        EXPECT_TRUE(lignes[0]->estConsultay());
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-resultat.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-resultat.png"));

        // Alt+Left on the keyboard: back to the same rows in the same order.
        ASSERT_TRUE(x.DonneClavier(f));
        x.Touche(XK_Left, {XK_Alt_L});
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return Onglet(*fen) == "Recherche"; }, 10000ms));
        EXPECT_EQ(Onglet(*fen), "Recherche");
        EXPECT_EQ(fen->resultatsRecherche(), lignes);
        EXPECT_EQ(fen->vedette(), "accord");
        essai_ecran::Laisse(300ms);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[2]);

        // The opened article to the favourites: under «Favoris».
        fen->cmdNaviguer(FenGuides::SensNavigation::Avancer);
        ASSERT_EQ(Onglet(*fen), "Afficheur");
        fen->toggleElementActuelFavori();
        const ItemGrammaireFavoris& favoris = fen->preteGuideFavoris();
        ASSERT_EQ(favoris.numberOfChildren(), 1);
        EXPECT_EQ(favoris.childAtIndex(0)->noRegle(), lignes[0]->noRegle());
        fen->montreLesFavoris();
        essai_ecran::Laisse(300ms);
        EXPECT_EQ(fen->articleOutlineView().NombreLignes(), 1);
        EXPECT_EQ(fen->articleOutlineView().TexteCellule(0, 0), fen->ctrl().DonneTitreArticle(lignes[0]->noRegle()));
        std::ofstream(dossier + "/guides-favoris.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[3]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-favoris.png"));

        // The zoom at its maximum: WebKit's text larger.
        TexoSliderZoom* zoom = fen->sliderZoom();
        ASSERT_NE(zoom, nullptr);
        const std::string largeur = "document.body.scrollHeight";
        const double avant = std::atof(fen->webView().EvalueScript(largeur).c_str());
        zoom->SetDoubleValue(zoom->MaxValue());
        fen->changerTaille();
        EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(static_cast<float>(zoom->MaxValue())), 1e-5);
        EXPECT_TRUE(essai_ecran::AttendsQue(
            [&] { return std::atof(fen->webView().EvalueScript(largeur).c_str()) > avant * 1.1; }, 10000ms))
            << avant << " " << fen->webView().EvalueScript(largeur);
        std::ofstream(dossier + "/guides-zoom.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[4]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-zoom.png"));

        // Printed to a PDF file: the header's title and «Page 1».
        plat::ui::gtk::InstalleImprimante();
        const std::string pdf = dossier + "/guides-impression.pdf";
        plat::ui::gtk::MetsFichierPDF(pdf);
        std::vector<std::string> pages;
        plat::ui::OperationImpression::Imprimante gtk;
        gtk = plat::ui::OperationImpression::InstalleImprimante([&](const plat::ui::OperationImpression& op) {
            for (size_t i = 0; i < op.Pages().size(); ++i) pages.push_back(op.PageSVG(i));
            if (gtk) gtk(op);
        });
        fen->print();
        EXPECT_TRUE(essai_ecran::AttendsQue([&] { return fen->affichageAutomatique(); }, 20000ms));
        ASSERT_FALSE(pages.empty());
        EXPECT_NE(pages.front().find("Page 1"), std::string::npos);
        EXPECT_NE(pages.front().find(fen->webView().TitrePage()), std::string::npos) << fen->webView().TitrePage();
        EXPECT_TRUE(essai_ecran::AttendsQue([&] { return std::filesystem::exists(pdf); }, 10000ms));
        EXPECT_GE(plat::ui::gtk::NbPagesImprimees(), 1);
        // The PDF file itself: its first page's text holds the header.
        const std::string premierePage = TextePDF(pdf, 1);
        EXPECT_NE(premierePage.find("Page 1"), std::string::npos) << premierePage.substr(0, 400);
        EXPECT_NE(premierePage.find(fen->webView().TitrePage()), std::string::npos) << premierePage.substr(0, 400);
        plat::ui::OperationImpression::InstalleImprimante(gtk);
        plat::ui::gtk::MetsFichierPDF({});
        fen.reset();
    }
    {
        // The next window: the zoom kept.
        PrefsEnMemoire prefs;
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        ASSERT_NE(fen->sliderZoom(), nullptr);
        EXPECT_NEAR(fen->sliderZoom()->DoubleValue(), fen->sliderZoom()->MaxValue(), 1e-5);
        fen.reset();
        LibereGuides();
    }
    FenGuides::MetsPreferencesUtilisateur(nullptr);
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
