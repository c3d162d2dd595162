// The guides window on this display, over the guides the build compiles,
// as a person reads it: opened at rule 716, the page WebKit shows is
// «Nombres_Heure» (its document title, read by the page script, is the
// article's title) with the entry selected in the outline of «Rédaction»;
// a click on another row of the outline loads that row's article, and
// Alt+Left, typed on the X server, brings the first back. The
// window's tree dumps equal those of the same steps without a display, and
// AT-SPI finds the window by its title. Pictures and dumps are kept in the
// test's folder.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/platform/ui/gtk/EssaiEcran.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "settings/PrefsEnMemoire.h"

namespace {

using namespace std::chrono_literals;

// A folder of the test's own, emptied.
std::string Prepare(const char* nom)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/guides/" + nom;
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    return dossier;
}

const ItemGrammaire* ItemChoisi(FenGuides& fen)
{
    auto& o = fen.articleOutlineView();
    return o.LigneChoisie() < 0 ? nullptr : static_cast<const ItemGrammaire*>(o.ItemDeLigne(o.LigneChoisie()));
}

int RegleCourante(FenGuides& fen)
{
    auto* item = dynamic_cast<ArticleGuideWebHistoryItem*>(fen.webView().ListeElements().Courant().get());
    return item != nullptr ? item->noRegle() : -1;
}

std::unique_ptr<FenGuides> Ouvre(PrefsEnMemoire& prefs)
{
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    LibereGuides();
    return FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
}

// The first row after the selected one that is an article of its own: no
// children, a rule whose title is not the one on show nor the default
// page's; -1 when none.
long AutreLigne(FenGuides& fen)
{
    const ArticleOutlineView& o = fen.articleOutlineView();
    const ItemGrammaire* choisi = ItemChoisi(fen);
    if (choisi == nullptr) return -1;
    const std::string titreChoisi = fen.ctrl().DonneTitreArticle(choisi->noRegle());
    const std::string titreDefaut = fen.ctrl().DonneTitreArticle(0);
    for (long l = o.LigneChoisie() + 1; l < o.NombreLignes(); ++l) {
        const auto* item = static_cast<const ItemGrammaire*>(o.ItemDeLigne(l));
        if (item == nullptr || item->numberOfChildren() > 0 || item->noRegle() <= 0) continue;
        const std::string titre = fen.ctrl().DonneTitreArticle(item->noRegle());
        if (!titre.empty() && titre != titreChoisi && titre != titreDefaut) return l;
    }
    return -1;
}

// The same steps without a display (no peer for the window): the dumps
// after the article 716 and after choosing the other row.
std::vector<std::string> DumpsSansEcran()
{
    std::vector<std::string> dumps;
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    {
        PrefsEnMemoire prefs;
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        if (fen != nullptr) {
            fen->Montre();
            fen->AfficheArticle(716, {});
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            fen->articleOutlineView().CliqueLigne(AutreLigne(*fen), 1);
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            fen->DonneFenetre()->ToucheEvenement(
                plat::ui::EvenementClavier{plat::ui::kToucheGauche, plat::ui::kModOption});
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
        }
        fen.reset();
        LibereGuides();
    }
    plat::ui::FabriquePairs::Installe(ecran);
    return dumps;
}

// The page's document title once WebKit has shown the load of `fichier`.
bool AttendsPage(FenGuides& fen, const std::string& fichier, const std::string& titre)
{
    return essai_ecran::AttendsQue(
        [&] {
            const std::string& url = fen.webView().URLCourante();
            return url.size() >= fichier.size() &&
                   url.compare(url.size() - fichier.size(), fichier.size(), fichier) == 0 &&
                   fen.webView().EvalueScript("document.title") == titre;
        },
        20000ms);
}

TEST(GuidesGtk, Article716PuisUnClicDansLePlanChargeUnAutreArticle)
{
    const std::string dossier = Prepare("article-716");
    const std::vector<std::string> sansEcran = DumpsSansEcran();
    ASSERT_EQ(sansEcran.size(), 3u);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        PrefsEnMemoire prefs;
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        fen->Montre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        fen->AfficheArticle(716, {});

        // «Nombres_Heure», as WebKit shows it, with entry 716 selected under
        // «Rédaction».
        const std::string titre716 = fen->ctrl().DonneTitreArticle(716);
        ASSERT_FALSE(titre716.empty());
        ASSERT_TRUE(AttendsPage(*fen, "Nombres_Heure.html", titre716))
            << fen->webView().URLCourante() << " «" << fen->webView().EvalueScript("document.title") << "»";
        EXPECT_EQ(RegleCourante(*fen), 716);
        ASSERT_NE(ItemChoisi(*fen), nullptr);
        EXPECT_EQ(ItemChoisi(*fen)->noRegle(), 716);
        EXPECT_EQ(fen->listeGuidesView().TexteCellule(fen->guideActif(), 0), "Rédaction");
        EXPECT_EQ(fen->enTeteArticles(), "Articles (68)");
        EXPECT_EQ(fen->cheminEnTete(), "Rédaction > " + ItemChoisi(*fen)->mot());
        EXPECT_EQ(prefs.numeroDeLArticle, 716);
        EXPECT_EQ(prefs.estSurRecherche, 0);
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-716.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-716.png"));

#ifdef ELVORIN_CADRES_ATSPI
        const std::string cadres = essai_ecran::CadresAtspi(f.Titre());
        EXPECT_NE(cadres.find("\t" + f.Titre() + "\n"), std::string::npos) << cadres;
#endif

        // A click on a row of the outline below, another article, as a person
        // does it.
        const long autre = AutreLigne(*fen);
        ASSERT_GE(autre, 0);
        auto* item = static_cast<const ItemGrammaire*>(fen->articleOutlineView().ItemDeLigne(autre));
        ASSERT_NE(item, nullptr);
        const int regleAutre = item->noRegle();
        const std::string titreAutre = fen->ctrl().DonneTitreArticle(regleAutre);
        ASSERT_FALSE(titreAutre.empty());
        ASSERT_NE(titreAutre, titre716);
        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        const plat::ui::Rect r = fen->articleOutlineView().VersFenetre(fen->articleOutlineView().RectDeLigne(autre));
        ASSERT_TRUE(x.Clique(f, {r.x + r.largeur / 2, r.y + r.hauteur / 2}));
        ASSERT_TRUE(AttendsPage(*fen, ".html", titreAutre))
            << fen->webView().URLCourante() << " «" << fen->webView().EvalueScript("document.title") << "»";
        EXPECT_EQ(fen->articleOutlineView().LigneChoisie(), autre);
        EXPECT_EQ(RegleCourante(*fen), regleAutre);
        EXPECT_EQ(prefs.numeroDeLArticle, regleAutre);
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-autre.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-autre.png"));

        // Alt+Left on the keyboard: the first article again, from the
        // history, its entry selected; no item added.
        const size_t items = fen->webView().ListeElements().Taille();
        ASSERT_TRUE(x.DonneClavier(f));
        x.Touche(XK_Left, {XK_Alt_L});
        ASSERT_TRUE(AttendsPage(*fen, "Nombres_Heure.html", titre716))
            << fen->webView().URLCourante() << " «" << fen->webView().EvalueScript("document.title") << "»";
        ASSERT_NE(ItemChoisi(*fen), nullptr);
        EXPECT_EQ(ItemChoisi(*fen)->noRegle(), 716);
        EXPECT_EQ(RegleCourante(*fen), 716);
        EXPECT_EQ(fen->webView().ListeElements().Taille(), items);
        EXPECT_EQ(prefs.numeroDeLArticle, 716);
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-retour.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[2]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-retour.png"));
        fen.reset();
        LibereGuides();
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
