// Tests of the guides window's reading side over the guides the build
// compiles: an article shown from a rule, from the outline, from the guide
// list and from a link, the settings and the path after a load, the
// double click in an article, the close box, and the file names refused.

#include "guides/window/FenGuides.h"

#include "app/shell/FabriquesAppli.h"

#include <gtest/gtest.h>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/InterfaceGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/Controle.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueScindee.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/guides/window/EssaiFenGuides.h"

namespace {

// The article is asked for by rule number, and everything that depends on it is then read back:
// the file loaded, the outline row, the active guide, the path, the title and the stored settings.
// Rule 716 has to lead to Nombres_Heure.html and to the guide «Rédaction» without any guide being
// chosen first.
TEST_F(FenGuidesEssai, Article716DansRedactionAvecCheminEtReglages)
{
    // Set to 1 beforehand so that the 0 read at the end can only come from showing the article.
    prefs.estSurRecherche = 1;
    fen->AfficheArticle(716, {});
    EXPECT_EQ(FichierCourant(), "Nombres_Heure.html");
    EXPECT_EQ(RegleCourante(), 716);
    // Fatal, because the lines below dereference the chosen item.
    ASSERT_NE(ItemChoisi(), nullptr);
    EXPECT_EQ(ItemChoisi()->noRegle(), 716);
    EXPECT_EQ(fen->listeGuidesView().TexteCellule(fen->guideActif(), 0), "Rédaction");
    EXPECT_EQ(fen->enTeteArticles(), "Articles (68)");
    EXPECT_EQ(fen->cheminEnTete(), "Rédaction > " + ItemChoisi()->mot());
    // The application's name (the program's) and « - Guides».
    EXPECT_EQ(fen->DonneFenetre()->Titre(), fen->ctrl().DonneTitreFenetre());
    EXPECT_NE(fen->DonneFenetre()->Titre().find(" - Guides"), std::string::npos);
    EXPECT_EQ(prefs.numeroDeLArticle, 716);
    EXPECT_EQ(prefs.estSurRecherche, 0);
    EXPECT_EQ(fen->webView().TitrePage(), fen->ctrl().DonneTitreArticle(716));
}

// Rule 0 shows rule 136. Choosing the row of the article already on show must then leave both the
// load count and the one-item history as they were.
TEST_F(FenGuidesEssai, RegleZeroMontre136EtChoisirLArticleAfficheNeRechargeRien)
{
    fen->AfficheArticle(0, {});
    EXPECT_EQ(RegleCourante(), 136);
    // Counted after the first load, so only a load caused by the outline selection below could
    // change it.
    const int chargements = fen->NbChargements();
    auto& o = fen->articleOutlineView();
    const long ligne = o.LigneChoisie();
    ASSERT_GE(ligne, 0);
    // The row is already chosen; clearing the selection first makes choosing it again a real
    // change of selection.
    o.DeselectionneTout();
    o.SelectionneLigne(ligne);
    EXPECT_EQ(fen->NbChargements(), chargements);
    EXPECT_EQ(fen->webView().ListeElements().Taille(), 1u);
}

// Two ways of changing the guide are compared. A row chosen in the guide list loads an article,
// while montreOuvragePourNoRegle only moves the list to the guide that holds the rule.
TEST_F(FenGuidesEssai, ChoisirUnGuideChargeSaPremiereLigneLeChangementProgrammeNon)
{
    fen->AfficheArticle(716, {});
    const int redaction = fen->guideActif();
    fen->listeGuidesView().SelectionneLigne(2);
    EXPECT_EQ(fen->guideActif(), 2);
    ASSERT_NE(ItemChoisi(), nullptr);
    EXPECT_EQ(RegleCourante(), ItemChoisi()->noRegle());
    // The item chosen has no children, so the selection rests on an article and not on a heading
    // that groups several.
    EXPECT_EQ(ItemChoisi()->numberOfChildren(), 0);
    // Programmatic: no tab switch, no load.
    fen->onglets().ChoisisOnglet("Recherche");
    // Taken after the tab is switched, so the comparison covers montreOuvragePourNoRegle alone.
    const int chargements = fen->NbChargements();
    fen->montreOuvragePourNoRegle(716);
    EXPECT_EQ(fen->guideActif(), redaction);
    EXPECT_EQ(fen->NbChargements(), chargements);
    EXPECT_EQ(fen->onglets().IdentifiantOnglet(fen->onglets().IndexChoisi()), "Recherche");
    // A rule that no guide holds leaves the active guide in place.
    fen->montreOuvragePourNoRegle(99999);
    EXPECT_EQ(fen->guideActif(), redaction);
}

TEST_F(FenGuidesEssai, LiensAncreAutreArticleEtAdresseExterieure)
{
    std::vector<std::string> ouvertes;
    // The opener is shared by the whole program and this one captures a local vector by reference.
    // The previous one is kept so it can be put back before the vector goes away.
    auto ancien = plat::MetsOuvreurURL([&](const std::string& url) {
        ouvertes.push_back(url);
        return true;
    });
    fen->AfficheArticle(136, {});
    // CliqueLien takes the link's position in the page: 0 is an anchor, 1 another article, 2 an
    // outside address, 3 a path that climbs out of the folder. Link 1 is clicked last because it
    // replaces this page, and the other three with it.
    fen->chargeHTML(
        "<html><body><a href=\"#Ancr_Suite\">suite</a> <a href=\"Nombres_Heure.html#Ailleurs\">heure</a> "
        "<a href=\"https://exemple.org/page\">dehors</a> <a href=\"../../etc/passwd#Ancr_x\">x</a>"
        "</body></html>",
        FichierCourant());
    // The page and the history size are read after chargeHTML, so whatever that load adds is
    // already counted.
    const std::string page = fen->webView().URLCourante();
    const size_t items = fen->webView().ListeElements().Taille();
    fen->webView().CliqueLien(0);
    EXPECT_EQ(fen->webView().AncreCourante(), "Ancr_Suite");
    // Moving to an anchor within the page adds no history item.
    EXPECT_EQ(fen->webView().ListeElements().Taille(), items);
    fen->webView().CliqueLien(2);
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"https://exemple.org/page"}));
    EXPECT_EQ(fen->webView().URLCourante(), page);
    // A file outside the folder is never read, even with an anchor name.
    fen->webView().CliqueLien(3);
    EXPECT_EQ(fen->webView().URLCourante(), page);
    EXPECT_EQ(fen->webView().ListeElements().Taille(), items);
    // Another article: loaded from its top, with an item of its own.
    fen->webView().CliqueLien(1);
    EXPECT_EQ(FichierCourant(), "Nombres_Heure.html");
    EXPECT_EQ(fen->webView().ListeElements().Taille(), items + 1);
    // The rule follows the file: the link names only Nombres_Heure.html, yet the current rule
    // becomes 716.
    EXPECT_EQ(RegleCourante(), 716);
    plat::MetsOuvreurURL(ancien);
}

TEST_F(FenGuidesEssai, DoubleCliqueAltOuvreLesDictionnairesSinonLaRecherche)
{
    std::vector<std::string> dictionnaires;
    // A static hook that outlives the window and captures a local vector, hence the reset to
    // nullptr at the end of the test.
    FenGuides::MetsOuvreDictionnaires([&](const std::string& mot) { dictionnaires.push_back(mot); });
    fen->AfficheArticle(716, {});
    fen->webView().MetsSelection("heure");
    fen->DoubleCliqueArticle(true);
    EXPECT_EQ(dictionnaires, (std::vector<std::string>{"heure"}));
    // With Alt the word goes to the dictionaries alone and the search field stays empty.
    EXPECT_EQ(fen->vedette(), "");
    fen->DoubleCliqueArticle(false);
    EXPECT_EQ(fen->vedette(), "heure");
    EXPECT_EQ(dictionnaires.size(), 1u);
    // From the web view: a left release of two clicks, Alt held, acts
    // once its word is selected (the engine tells the event again then),
    // once per event; plain, the word goes to the search field; a single
    // click is no double click.
    dictionnaires.clear();
    auto& web = fen->webView();
    const plat::ui::Point p{20, 10};
    // The release comes before the word is selected, so nothing can be looked up yet; the request
    // waits for SignaleElementSurvole.
    web.EvenementSourisWeb(plat::web::EvenementWeb{plat::web::EvenementWeb::Relachee, true, 2, plat::ui::kModOption, 0},
                           p);
    web.MetsSelection("minutes");
    web.SignaleElementSurvole(p);
    // Told a second time with no new release in between, the pending double click is already
    // spent: the list must hold «minutes» once, not twice.
    web.SignaleElementSurvole(p);
    EXPECT_EQ(dictionnaires, (std::vector<std::string>{"minutes"}));
    web.EvenementSourisWeb(plat::web::EvenementWeb{plat::web::EvenementWeb::Relachee, true, 2, 0, 0}, p);
    web.MetsSelection("cadran");
    web.SignaleElementSurvole(p);
    EXPECT_EQ(fen->vedette(), "cadran");
    // Alt is held but the click count is 1, so neither the dictionary list nor the search field
    // may change.
    web.EvenementSourisWeb(plat::web::EvenementWeb{plat::web::EvenementWeb::Relachee, true, 1, plat::ui::kModOption, 0},
                           p);
    web.MetsSelection("heure");
    web.SignaleElementSurvole(p);
    EXPECT_EQ(dictionnaires.size(), 1u);
    EXPECT_EQ(fen->vedette(), "cadran");
    FenGuides::MetsOuvreDictionnaires(nullptr);
}

TEST_F(FenGuidesEssai, LaCaseDeFermetureCacheEtLaFenetreGardeTout)
{
    fen->AfficheArticle(716, {});
    fen->Montre();
    EXPECT_TRUE(fen->DonneFenetre()->EstVisible());
    const std::string page = fen->webView().URLCourante();
    // The close request hides the window without destroying it, which is why fen is still used
    // afterwards.
    fen->DonneFenetre()->DemandeFermeture();  // the close box
    EXPECT_FALSE(fen->DonneFenetre()->EstVisible());
    fen->Montre();
    fen->Ferme();
    EXPECT_FALSE(fen->DonneFenetre()->EstVisible());
    fen->Montre();
    EXPECT_TRUE(fen->DonneFenetre()->EstVisible());
    EXPECT_EQ(fen->webView().URLCourante(), page);
    // Still one item after two hidings, so showing the window again did not reload the article.
    EXPECT_EQ(fen->webView().ListeElements().Taille(), 1u);
    ASSERT_NE(ItemChoisi(), nullptr);
    EXPECT_EQ(ItemChoisi()->noRegle(), 716);
}

TEST_F(FenGuidesEssai, NomsEtReglesRefusesNeLisentRienHorsDuDossier)
{
    fen->AfficheArticle(716, {});
    const std::string page = fen->webView().URLCourante();
    // The name with a zero byte needs its explicit length: 18 characters, the zero and the x make
    // 20. Built without it, the string would stop at the zero and become the valid name
    // Nombres_Heure.html.
    for (const std::string& nom : {std::string("../Zaduzodu.04.psi"), std::string("/etc/passwd"), std::string(),
                                   std::string(".."), std::string("a/b.html"), std::string("Inexistant.html"),
                                   std::string("Nombres_Heure.html\0x", 20), std::string("..\\..\\x")}) {
        fen->chargeFichier(nom, {});
        EXPECT_EQ(fen->webView().URLCourante(), page) << nom;
        EXPECT_EQ(fen->webView().ListeElements().Taille(), 1u) << nom;
    }
    for (int regle : {-5, 99999, 116, 935}) {
        fen->AfficheArticle(regle, {});
        EXPECT_EQ(fen->webView().URLCourante(), page) << regle;
    }
    // A highlighted text loads the article on show again, with the text.
    fen->AfficheArticle(716, "pm");
    // One item from the first load and one from this one; the refused names and rules in between
    // added none.
    EXPECT_EQ(fen->webView().ListeElements().Taille(), 2u);
    auto* item = dynamic_cast<ArticleGuideWebHistoryItem*>(fen->webView().ListeElements().Courant().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->chaineASurligner(), "pm");
}

TEST(FenGuides, LaFabriqueInstalleeOuvreSurLeDossierDuLexique)
{
    // A copy, since FabriquesInstallees gives access to the shared factories that Installe
    // changes; it is assigned back at the end.
    FabriquesAppli sauvees = FabriquesInstallees();
    FenGuides::Installe();
    ASSERT_TRUE(static_cast<bool>(FabriquesInstallees().fenGuides));
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    std::unique_ptr<FenModuleGuides> fen(FabriquesInstallees().fenGuides());
    ASSERT_NE(fen, nullptr);
    EXPECT_EQ(fen->DonneSorte(), FenModule::kGuides);
    EXPECT_TRUE(fen->EstUtilisable());
    fen.reset();
    MetsDossierLexique("/nulle/part");
    // The same factory gave a window a moment ago, so the folder is looked up at each call and not
    // fixed by Installe.
    EXPECT_EQ(FabriquesInstallees().fenGuides(), nullptr);
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    FabriquesInstallees() = sauvees;
}

TEST(FenGuides, SansDossierDArticlesPasDeFenetre)
{
    PrefsEnMemoire prefs;
    EXPECT_EQ(FenGuides::Cree("/nulle/part/Grammaire", &prefs), nullptr);
    EXPECT_EQ(FenGuides::Cree("", &prefs), nullptr);
}

// The interface file «Guides»: its views by the identifiers the window
// finds them by, the window's own views being the file's; a file that
// lacks one of them gives no window.
TEST(FenGuides, LeFichierDInterfaceGuidesEtSesVues)
{
    // The name has to be registered before Existe and Charge can find it.
    interface_guides::Enregistre();
    ASSERT_TRUE(plat::ui::RegistreInterfaces::Existe("Guides"));
    std::unique_ptr<plat::ui::Fenetre> f = plat::ui::RegistreInterfaces::Charge("Guides");
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->Cadre().largeur, 900);
    EXPECT_DOUBLE_EQ(f->Cadre().hauteur, 640);
    plat::ui::Vue& c = f->VueContenu();
    using interface_guides::Trouve;
    // Each cast checks two things at once: that the identifier is found and that the view has the
    // type expected.
    EXPECT_NE(dynamic_cast<plat::ui::VueScindee*>(Trouve(c, "maSplitView")), nullptr);
    EXPECT_NE(Trouve(c, "listeSplit"), nullptr);
    EXPECT_NE(Trouve(c, "articlesSplit"), nullptr);
    EXPECT_NE(dynamic_cast<plat::ui::VueTable*>(Trouve(c, "listeGuidesView")), nullptr);
    EXPECT_NE(dynamic_cast<ArticleOutlineView*>(Trouve(c, "arbreArticlesView")), nullptr);
    EXPECT_NE(dynamic_cast<plat::ui::VueEnTeteTable*>(Trouve(c, "enTeteArticles")), nullptr);
    EXPECT_NE(dynamic_cast<plat::ui::VueEnTeteTable*>(Trouve(c, "titreGuideView")), nullptr);
    auto* onglets = dynamic_cast<plat::ui::VueOnglets*>(Trouve(c, "ongletView"));
    ASSERT_NE(onglets, nullptr);
    // Fatal, because the identifiers are then read at indices 0 and 1.
    ASSERT_EQ(onglets->NombreOnglets(), 2);
    EXPECT_EQ(onglets->IdentifiantOnglet(0), "Afficheur");
    EXPECT_EQ(onglets->IdentifiantOnglet(1), "Recherche");
    EXPECT_NE(dynamic_cast<plat::web::VueWeb*>(Trouve(c, "contentView")), nullptr);
    EXPECT_NE(dynamic_cast<RechercheTableView*>(Trouve(c, "listeRecherche")), nullptr);
    EXPECT_NE(dynamic_cast<plat::ui::VueEnTeteTable*>(Trouve(c, "enTeteRecherche")), nullptr);
    EXPECT_EQ(Trouve(c, "autre"), nullptr);
    std::unique_ptr<plat::ui::Fenetre> feuillet = interface_guides::ConstruisFeuilletRecherche();
    ASSERT_NE(feuillet, nullptr);
    EXPECT_NE(dynamic_cast<TexoSearchField*>(Trouve(feuillet->VueContenu(), "vedetteFeuillet")), nullptr);
    auto* fin = dynamic_cast<plat::ui::Controle*>(Trouve(feuillet->VueContenu(), "finFeuillet"));
    ASSERT_NE(fin, nullptr);
    // The Return key triggers this control.
    EXPECT_EQ(fin->EquivalentClavier(), "\r");

    // The window's outlets are the file's views.
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    PrefsEnMemoire prefs;
    {
        std::unique_ptr<FenGuides> fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Vue& cf = fen->DonneFenetre()->VueContenu();
        // Addresses are compared, so the accessor must return the very view found in the window's
        // tree, not another of the same type.
        EXPECT_EQ(Trouve(cf, "listeRecherche"), &fen->listeRecherche());
        EXPECT_EQ(Trouve(cf, "arbreArticlesView"), &fen->articleOutlineView());
        EXPECT_EQ(Trouve(cf, "contentView"), &fen->webView());
        EXPECT_EQ(Trouve(cf, "ongletView"), &fen->onglets());
    }

    // A file «Guides» without its web view: no window.
    plat::ui::RegistreInterfaces::Enregistre("Guides", plat::ui::RegistreInterfaces::Constructeur([] {
                                                 auto f = interface_guides::Construis();
                                                 // Renaming the view is enough to make the lookup of
                                                 // «contentView» fail while the rest of the interface
                                                 // stays whole.
                                                 if (auto* v = interface_guides::Trouve(f->VueContenu(), "contentView"))
                                                     v->MetsIdentifiant("autre");
                                                 return f;
                                             }));
    EXPECT_EQ(FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs), nullptr);
    // The registry is shared, so the real constructor is put back; the creation that follows shows
    // that the refusal came from the altered interface alone.
    plat::ui::RegistreInterfaces::Enregistre("Guides",
                                             plat::ui::RegistreInterfaces::Constructeur(&interface_guides::Construis));
    EXPECT_NE(FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs), nullptr);
    // By now no FenGuides is alive: the first ended with its block, the last with the statement
    // above.
    LibereGuides();
}

}  // namespace
