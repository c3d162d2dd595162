// Tests of the guides window's toolbar, menus, keys and commands over the
// guides the build compiles: the toolbar's items and their validation, the
// history's menu items and arrows, back and forward by Alt+Left and
// Alt+Right, the keyboard fallback into the search field (or the search
// sheet), the works menu's history keys while the window is key, and the
// commands that take the article's selection or the search text.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/IAppliCorrecteur.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSearchField.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/PressePapiers.h"
#include "settings/Appli.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/guides/window/EssaiFenGuides.h"

namespace {

using plat::ui::EvenementClavier;
using plat::ui::kModControle;
using plat::ui::kModOption;

// An application that records what the window asks of it.
class AppliEnregistreuse : public Appli, public IAppliCorrecteur {
public:
    AppliEnregistreuse() : ancienne_(Appli::DonneInstance()) { Appli::MetsInstance(this); }
    ~AppliEnregistreuse() override { Appli::MetsInstance(ancienne_); }
    AppliEnregistreuse(const AppliEnregistreuse&) = delete;
    AppliEnregistreuse& operator=(const AppliEnregistreuse&) = delete;

    void OuvreGuidesArticle(int article, int, const UniChaine&) override
    {
        appels.push_back("OuvreGuidesArticle " + std::to_string(article));
    }
    void OuvreGuidesTexte(int guide, const UniChaine&) override
    {
        appels.push_back("OuvreGuidesTexte " + std::to_string(guide));
    }
    void OuvreDictionnairesSurMot(int dictionnaire, const UniChaine& mot, IAgentTexteur*,
                                  const InterfaceAnalexAbs::MotResultat*, int, int) override
    {
        const char* utf8 = mot.PreteCString(UniChaine::kCodageUTF8);
        appels.push_back("OuvreDictionnaires " + std::to_string(dictionnaire) + " " + (utf8 ? utf8 : ""));
    }
    void AjouteMotAuDicoPerso(const char* mot, int, int, int, int, int e, int) override
    {
        const UniChaine u(mot, UniChaine::kCodageMacRoman);
        const char* utf8 = u.PreteCString(UniChaine::kCodageUTF8);
        appels.push_back(std::string("AjouteMotAuDicoPerso ") + (utf8 ? utf8 : "") + " " + std::to_string(e));
    }
    void ImporteDansDicoPerso(const std::string&) override {}
    void PrepareMoteur(int panneau) override { appels.push_back("PrepareMoteur " + std::to_string(panneau)); }
    void AfficheCommandeEchouee() override {}

    std::vector<std::string> appels;

private:
    Appli* ancienne_;
};

class BarreGuides : public FenGuidesEssai {
protected:
    int RegleChoisie()
    {
        const ItemGrammaire* item = ItemChoisi();
        return item != nullptr ? item->noRegle() : -1;
    }
    bool Touche(const std::string& touche, unsigned modificateurs = 0)
    {
        return fen->DonneFenetre()->ToucheEvenement(EvenementClavier{touche, modificateurs});
    }
};

TEST_F(BarreGuides, LaBarreGuidesSesElementsEtLeurValidation)
{
    plat::ui::BarreOutils* barre = fen->barreOutils();
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->Identifiant(), "toolbar.guides");
    EXPECT_EQ(fen->DonneFenetre()->BarreOutilsFenetre(), barre);
    // The default items in their order, the search field first.
    std::vector<std::string> ids;
    for (const auto& e : barre->Elements()) ids.push_back(e->Identifiant());
    EXPECT_EQ(ids, (std::vector<std::string>{"Vedette", "Navigation", "NSToolbarFlexibleSpaceItem", "Impr", "Dico"}));
    EXPECT_EQ(barre->ElementDIdentifiant("Vedette")->Libelle(), "Recherche");
    EXPECT_EQ(barre->ElementDIdentifiant("Vedette")->VueElement(), fen->champVedette());
    EXPECT_EQ(barre->ElementDIdentifiant("Navigation")->Libelle(), "Historique");
    EXPECT_EQ(barre->ElementDIdentifiant("Impr")->Libelle(), "Imprimer");
    EXPECT_EQ(barre->ElementDIdentifiant("Impr")->NomImage(), "Imprimer");
    EXPECT_EQ(barre->ElementDIdentifiant("Dico")->Libelle(), "Dictionnaires");
    ASSERT_NE(barre->ElementDIdentifiant("Navigation")->MenuForme(), nullptr);
    EXPECT_EQ(fen->toolbarItemForItemIdentifier("Autre", true), nullptr);
    EXPECT_EQ(fen->toolbarAllowedItemIdentifiers().size(), 7u);

    // «Impr»: enabled while the window is not on screen; on screen, while
    // the article tab is shown.
    const plat::ui::ElementBarreOutils& impr = *barre->ElementDIdentifiant("Impr");
    fen->onglets().ChoisisOnglet("Recherche");
    EXPECT_TRUE(fen->validateToolbarItem(impr));
    fen->Montre();
    EXPECT_FALSE(fen->validateToolbarItem(impr));
    fen->onglets().ChoisisOnglet("Afficheur");
    EXPECT_TRUE(fen->validateToolbarItem(impr));
    EXPECT_TRUE(fen->validateToolbarItem(*barre->ElementDIdentifiant("Dico")));
}

TEST_F(BarreGuides, ValidationDesMenusHistoriqueCollerImpression)
{
    plat::ui::ElementMenu precedent("Article précédente", FenGuides::kTagReculer);
    plat::ui::ElementMenu suivant("Article suivante", FenGuides::kTagAvancer);
    plat::ui::ElementMenu coller("Coller", FenGuides::kTagColler);
    plat::ui::ElementMenu autre("Autre", 7);
    EXPECT_FALSE(fen->validateMenuItem("cmdNaviguer:", precedent));
    EXPECT_FALSE(fen->validateMenuItem("cmdNaviguer:", suivant));
    fen->AfficheArticle(716, {});
    fen->AfficheArticle(136, {});
    EXPECT_TRUE(fen->validateMenuItem("cmdNaviguer:", precedent));
    EXPECT_FALSE(fen->validateMenuItem("cmdNaviguer:", suivant));
    plat::ui::PressePapiers::General().Vide();
    EXPECT_FALSE(fen->validateMenuItem("collerDansVedette:", coller));
    plat::ui::PressePapiers::General().MetsChaine("heure");
    EXPECT_TRUE(fen->validateMenuItem("collerDansVedette:", coller));
    EXPECT_TRUE(fen->validateMenuItem("autre:", autre));
    EXPECT_TRUE(fen->validateMenuItem("print:", autre));
    fen->onglets().ChoisisOnglet("Recherche");
    EXPECT_FALSE(fen->validateMenuItem("print:", autre));
    EXPECT_FALSE(fen->validateMenuItem("runPageLayout:", autre));
    // The history menu of «Navigation»: its two items, Alt and the arrows.
    ASSERT_NE(fen->menuNaviguer(), nullptr);
    ASSERT_EQ(fen->menuNaviguer()->Elements().size(), 2u);
    EXPECT_EQ(fen->menuNaviguer()->Titre(), "Historique");
    EXPECT_EQ(fen->menuNaviguer()->Elements()[0]->EquivalentClavier(), plat::ui::kToucheGauche);
    EXPECT_EQ(fen->menuNaviguer()->Elements()[1]->ModificateursEquivalent(), kModOption);
}

TEST_F(BarreGuides, AltGaucheEtAltDroiteParcourentLHistoriqueSansAjouterDElement)
{
    fen->AfficheArticle(716, {});
    fen->AfficheArticle(136, {});
    ASSERT_EQ(FichierCourant().empty(), false);
    EXPECT_EQ(RegleCourante(), 136);
    EXPECT_TRUE(fen->flecheGauche()->EstActif());
    EXPECT_FALSE(fen->flecheDroite()->EstActif());
    ASSERT_NE(fen->flecheGauche()->MenuBouton(), nullptr);
    ASSERT_EQ(fen->flecheGauche()->MenuBouton()->Elements().size(), 1u);
    EXPECT_EQ(fen->flecheGauche()->MenuBouton()->Elements()[0]->Titre(), fen->ctrl().DonneTitreArticle(716));

    EXPECT_TRUE(Touche(plat::ui::kToucheGauche, kModOption));
    EXPECT_EQ(FichierCourant(), "Nombres_Heure.html");
    EXPECT_EQ(RegleCourante(), 716);
    EXPECT_EQ(RegleChoisie(), 716);
    EXPECT_EQ(prefs.numeroDeLArticle, 716);
    EXPECT_EQ(fen->webView().ListeElements().Taille(), 2u);
    EXPECT_FALSE(fen->flecheGauche()->EstActif());
    EXPECT_TRUE(fen->flecheDroite()->EstActif());
    // Nothing further back: nothing happens.
    const int chargements = fen->NbChargements();
    EXPECT_TRUE(Touche(plat::ui::kToucheGauche, kModOption));
    EXPECT_EQ(fen->NbChargements(), chargements);

    EXPECT_TRUE(Touche(plat::ui::kToucheDroite, kModOption));
    EXPECT_EQ(RegleCourante(), 136);
    EXPECT_EQ(RegleChoisie(), 136);
    // An entry of the back arrow's menu: that item.
    ASSERT_EQ(fen->flecheGauche()->MenuBouton()->Elements().size(), 1u);
    fen->flecheGauche()->MenuBouton()->Elements()[0]->Choisis();
    EXPECT_EQ(RegleCourante(), 716);
    EXPECT_EQ(fen->webView().ListeElements().Taille(), 2u);
    // The history menu's forward item.
    fen->menuNaviguer()->Elements()[1]->Choisis();
    EXPECT_EQ(RegleCourante(), 136);
}

TEST_F(BarreGuides, LeChampVedetteCherchePendantLaFrappeEtSuitLHistorique)
{
    fen->AfficheArticle(716, {});
    TexoSearchField* champ = fen->champVedette();
    ASSERT_NE(champ, nullptr);
    // A person's editing of the field: each change searches.
    champ->TexteEditeNatif("heure", 5, 0);
    EXPECT_EQ(fen->vedette(), "heure");
    EXPECT_EQ(fen->onglets().IndexChoisi(), fen->onglets().IndexDIdentifiant("Recherche"));
    EXPECT_FALSE(fen->resultatsRecherche().empty());
    // A text the window sets shows in the field (an article empties it);
    // back brings the results with their text into the field again.
    fen->metsVedette("accord");
    EXPECT_EQ(champ->stringValue(), "accord");
    fen->AfficheArticle(136, {});
    EXPECT_EQ(champ->stringValue(), "");
    fen->cmdNaviguer(FenGuides::SensNavigation::Reculer);
    EXPECT_EQ(champ->stringValue(), "accord");
    // Return in the field searches its text; an empty field searches nothing.
    champ->Clique();
    EXPECT_EQ(fen->vedette(), "accord");
    const std::size_t elements = fen->webView().ListeElements().Taille();
    const int nbChargements = fen->NbChargements();
    champ->setStringValue("");
    champ->Clique();
    EXPECT_EQ(fen->webView().ListeElements().Taille(), elements);
    EXPECT_EQ(fen->NbChargements(), nbChargements);
    // The item in its menu form (labels only): the sheet on the field's text.
    champ->setStringValue("accord");
    ASSERT_NE(fen->barreOutils()->ElementDIdentifiant("Vedette"), nullptr);
    EXPECT_TRUE(fen->barreOutils()->ElementDIdentifiant("Vedette")->Choisis());
    EXPECT_TRUE(fen->feuilletOuvert());
    EXPECT_EQ(fen->texteFeuillet(), "accord");
    fen->annuleFeuillet();
    EXPECT_FALSE(fen->feuilletOuvert());
}

TEST_F(BarreGuides, ImprEtLesCommandesDesFavorisPassentParLaFenetre)
{
    fen->AfficheArticle(716, {});
    plat::ui::ElementMenu element("Favori", 0);
    EXPECT_TRUE(fen->validateMenuItem("toggleElementActuelFavori:", element));
    EXPECT_TRUE(fen->validateMenuItem("ajouteAuxFavoris:", element));
    EXPECT_FALSE(fen->validateMenuItem("retireDesFavoris:", element));
    fen->ajouteAuxFavoris();
    EXPECT_FALSE(fen->validateMenuItem("ajouteAuxFavoris:", element));
    EXPECT_TRUE(fen->validateMenuItem("retireDesFavoris:", element));
    fen->retireDesFavoris();
    EXPECT_TRUE(fen->validateMenuItem("ajouteAuxFavoris:", element));

    // «Impr» prints the article.
    std::size_t pages = 0;
    const auto ancienne = plat::ui::OperationImpression::InstalleImprimante(
        [&](const plat::ui::OperationImpression& op) { pages = op.Pages().size(); });
    ASSERT_NE(fen->barreOutils()->ElementDIdentifiant("Impr"), nullptr);
    EXPECT_TRUE(fen->barreOutils()->ElementDIdentifiant("Impr")->Choisis());
    EXPECT_GT(pages, 0u);
    plat::ui::OperationImpression::InstalleImprimante(ancienne);
    // The results tab shown: «Impr» prints nothing.
    fen->metsVedette("heure");
    pages = 0;
    const auto ancienne2 = plat::ui::OperationImpression::InstalleImprimante(
        [&](const plat::ui::OperationImpression& op) { pages = op.Pages().size(); });
    fen->barreOutils()->ElementDIdentifiant("Impr")->Choisis();
    EXPECT_EQ(pages, 0u);
    plat::ui::OperationImpression::InstalleImprimante(ancienne2);
}

TEST_F(BarreGuides, UneLettreQueNulleVueNePrendVaDansLaRecherche)
{
    fen->AfficheArticle(716, {});
    EXPECT_TRUE(Touche("h"));
    EXPECT_TRUE(Touche("\u00e9"));
    EXPECT_EQ(fen->vedette(), "h\u00e9");
    // Return and Control combinations are not redirected; nor is a key's
    // name.
    EXPECT_FALSE(Touche("Return"));
    EXPECT_FALSE(Touche("c", kModControle));
    EXPECT_FALSE(Touche("F5"));
    EXPECT_EQ(fen->vedette(), "h\u00e9");
    EXPECT_FALSE(fen->feuilletOuvert());
    // A toolbar of labels only shows no search field: the sheet takes it.
    fen->barreOutils()->MetsModeAffichage(plat::ui::ModeAffichageBarre::TexteSeul);
    EXPECT_TRUE(Touche("m"));
    EXPECT_TRUE(fen->feuilletOuvert());
    EXPECT_EQ(fen->texteFeuillet(), "m");
    EXPECT_EQ(fen->vedette(), "h\u00e9");
}

TEST_F(BarreGuides, LeMenuOuvragesPrendAltFlechesTantQueLaFenetreEstCle)
{
    const auto anciens = plat::ui::BarreMenus::Principale().Menus();
    auto ouvrages = std::make_shared<plat::ui::Menu>("Ouvrages");
    ouvrages->AjouteElement("Article précédente", 101).MetsObjetRepresente(std::string("cmdNaviguer:"));
    ouvrages->AjouteElement("Article suivante", 102).MetsObjetRepresente(std::string("cmdNaviguer:"));
    ouvrages->AjouteElement("Guides", 0).MetsObjetRepresente(std::string("doCmdGuides:"));
    plat::ui::BarreMenus::Principale().MetsMenus({ouvrages});
    auto touches = [&](std::size_t i) {
        const plat::ui::ElementMenu& e = *ouvrages->Elements()[i];
        return e.EquivalentClavier() + "/" + std::to_string(e.ModificateursEquivalent());
    };
    const std::string alt = std::to_string(static_cast<unsigned>(kModOption));
    fen->Montre();
    EXPECT_EQ(touches(0), std::string(plat::ui::kToucheGauche) + "/" + alt);
    EXPECT_EQ(touches(1), std::string(plat::ui::kToucheDroite) + "/" + alt);
    EXPECT_EQ(touches(2), "/0");
    plat::ui::Fenetre autre(plat::ui::Rect{0, 0, 200, 100});
    autre.OrdonneDevant();
    autre.DevientCle();
    EXPECT_EQ(touches(0), "/0");
    EXPECT_EQ(touches(1), "/0");
    plat::ui::BarreMenus::Principale().MetsMenus(anciens);
}

// The window's own items of the works menu while it is key: the history,
// the favourites and the zoom, validated and run by the window, gone when
// another window is key.
TEST_F(BarreGuides, LesElementsDuMenuOuvragesDeLaFenetreTantQuElleEstCle)
{
    const auto anciens = plat::ui::BarreMenus::Principale().Menus();
    auto ouvrages = std::make_shared<plat::ui::Menu>("Ouvrages");
    ouvrages->AjouteElement("Guides", 0).MetsObjetRepresente(std::string("doCmdGuides:"));
    plat::ui::BarreMenus& barre = plat::ui::BarreMenus::Principale();
    barre.MetsMenus({ouvrages});
    // The bar's own validator would enable everything: the window's items
    // ask the window.
    barre.MetsValidateur([](plat::ui::ElementMenu&, plat::ui::Menu&) { return true; });
    auto titres = [&] {
        std::vector<std::string> t;
        for (const auto& e : ouvrages->Elements()) t.push_back(e->Titre());
        return t;
    };
    auto element = [&](const std::string& action) -> plat::ui::ElementMenu* {
        for (const auto& e : ouvrages->Elements())
            if (const auto* a = std::any_cast<std::string>(&e->ObjetRepresente()); a != nullptr && *a == action)
                return e.get();
        return nullptr;
    };
    fen->AfficheArticle(716, {});
    fen->Montre();
    EXPECT_EQ(titres(), (std::vector<std::string>{"Guides", "-", "Article précédente", "Article suivante",
                                                  "Ajouter aux favoris", "Afficher les favoris", "Agrandir le texte",
                                                  "Réduire le texte", "Taille normale du texte"}));
    EXPECT_EQ(fen->elementsMenus().size(), 8u);
    // Back and forward take Alt+Left and Alt+Right; with one page behind
    // nothing, then back is enabled and goes back.
    plat::ui::ElementMenu* recule = element("cmdNaviguer:");
    ASSERT_NE(recule, nullptr);
    EXPECT_EQ(recule->EquivalentClavier(), plat::ui::kToucheGauche);
    EXPECT_EQ(recule->ModificateursEquivalent(), static_cast<unsigned>(kModOption));
    barre.Ouvre(*ouvrages);
    EXPECT_FALSE(recule->EstActif());
    fen->AfficheArticle(136, {});
    barre.Ouvre(*ouvrages);
    ASSERT_TRUE(recule->EstActif());
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*recule));
    EXPECT_EQ(RegleChoisie(), 716);
    // The favourites' toggle: titled by the window, enabled on an article.
    plat::ui::ElementMenu* favori = element("toggleElementActuelFavori:");
    ASSERT_NE(favori, nullptr);
    barre.Ouvre(*ouvrages);
    EXPECT_TRUE(favori->EstActif());
    EXPECT_EQ(favori->Titre(), "Ajouter aux favoris");
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*favori));
    EXPECT_TRUE(fen->articleActuelEstFavori());
    barre.Ouvre(*ouvrages);
    EXPECT_EQ(favori->Titre(), "Retirer des favoris");
    // The results shown: the toggle is disabled.
    fen->metsVedette("heure");
    barre.Ouvre(*ouvrages);
    EXPECT_FALSE(favori->EstActif());
    EXPECT_FALSE(plat::ui::BarreMenus::Choisis(*favori));
    // The favourites guide.
    ASSERT_NE(element("montreLesFavoris:"), nullptr);
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*element("montreLesFavoris:")));
    EXPECT_EQ(fen->listeGuidesView().LigneChoisie(), static_cast<long>(ItemGrammaire::Racines().size()) - 1);
    // The zoom's three commands.
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*element("zoomAugmenter:")));
    EXPECT_GT(fen->webView().MultiplicateurTexte(), 1.0);
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*element("zoomDiminuer:")));
    EXPECT_NEAR(fen->webView().MultiplicateurTexte(), 1.0, 1e-6);
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*element("zoomDiminuer:")));
    EXPECT_LT(fen->webView().MultiplicateurTexte(), 1.0);
    EXPECT_TRUE(plat::ui::BarreMenus::Choisis(*element("zoomDefaut:")));
    EXPECT_DOUBLE_EQ(fen->webView().MultiplicateurTexte(), 1.0);
    // Another window key: the items go.
    plat::ui::Fenetre autre(plat::ui::Rect{0, 0, 200, 100});
    autre.OrdonneDevant();
    autre.DevientCle();
    EXPECT_EQ(titres(), (std::vector<std::string>{"Guides"}));
    EXPECT_TRUE(fen->elementsMenus().empty());
    barre.MetsValidateur({});
    barre.MetsMenus(anciens);
}

TEST_F(BarreGuides, LesCommandesPrennentLaSelectionSinonLaRecherche)
{
    AppliEnregistreuse appli;
    fen->AfficheArticle(716, {});
    fen->MetsTexteRecherche(UniChaine("quatre\nheures", UniChaine::kCodageUTF8));
    // No selection: the search field's text, its line feed a space.
    fen->doCmdDictionnaire(nullptr);
    fen->doCmdDicoPersonnel();
    fen->webView().MetsSelection("dix\nheures");
    fen->doCmdDictionnaire(nullptr);
    fen->doCmdDicoPersonnel();
    // The settings at the guides' panel.
    fen->cmdReglages();
    EXPECT_EQ(appli.appels,
              (std::vector<std::string>{"OuvreDictionnaires 0 quatre heures", "AjouteMotAuDicoPerso quatre heures 4",
                                        "OuvreDictionnaires 0 dix heures", "AjouteMotAuDicoPerso dix heures 4",
                                        "PrepareMoteur 17"}));
    // The title again on the refresh notification.
    fen->DonneFenetre()->MetsTitre("autre");
    plat::CentreNotifications::ParDefaut().Poste(FenGuides::kNotificationRafraichir);
    EXPECT_EQ(fen->DonneFenetre()->Titre(), fen->ctrl().DonneTitreFenetre());
}

TEST_F(BarreGuides, LesEnTetesDessinentLeCheminEtLeNombreDArticles)
{
    fen->AfficheArticle(716, {});
    const std::string arbre = plat::ui::DumpArbre(*fen->DonneFenetre());
    EXPECT_NE(arbre.find("Articles (68)"), std::string::npos) << arbre;
    EXPECT_NE(arbre.find(fen->cheminEnTete()), std::string::npos) << arbre;
    EXPECT_EQ(fen->cheminEnTete().rfind("Rédaction > ", 0), 0u);
}

}  // namespace
