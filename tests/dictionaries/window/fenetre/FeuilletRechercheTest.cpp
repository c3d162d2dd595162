// The dictionaries window's search sheet: begun by the toolbar's search item
// with the search field's text selected, «Chercher» searching its text,
// «Annuler» leaving the consultation as it was; with a toolbar of labels
// only, the keys typed and the wildcards go to it. The window becoming key:
// its host agent resumed, the history keys given to the menu «Ouvrages» and
// taken back when another window becomes key. The guides button and command:
// the guides on the replacement word at the guide an item names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/AppliElvorin.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/FabriquesAppli.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoSearchField.h"
#include "connectors/core/AgentTexteur.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/InterfaceDictionnaires.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ChampCombine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/web/VueWeb.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/fenetre/PileEssai.h"

namespace {

using namespace ouvrages_essai;
using namespace fenetre_essai;

class Feuillet : public ::testing::Test {
protected:
    Feuillet() : fen(std::make_unique<FenBibliotheque>()), cocoa(*fen->DonneFenCocoa()), f(*fen->DonneFenetre())
    {
        cocoa.prendsPileOuvrages(&pile);
    }
    ~Feuillet() override
    {
        if (fen) cocoa.prendsPileOuvrages(nullptr);
    }
    CtrlEtats& Historique() { return fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneCtrlEtats(); }
    plat::ui::Controle& Bouton(const char* id)
    {
        auto* c = dynamic_cast<plat::ui::Controle*>(
            interface_dictionnaires::Trouve(cocoa.feuilletRecherche()->VueContenu(), id));
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    void ChoisisRecherche() { cocoa.barreOutils()->ElementDIdentifiant("Vedette")->Choisis(); }

    ReglagesEssai reglages;
    AppliEnregistreuse appli;
    PileEssai pile;
    std::unique_ptr<FenBibliotheque> fen;
    FenDictionnairesCocoa& cocoa;
    plat::ui::Fenetre& f;
};

TEST_F(Feuillet, TheSearchItemBeginsTheSheetWithTheFieldsTextSelectedAndChercherSearchesIt)
{
    ASSERT_NE(cocoa.feuilletRecherche(), nullptr);
    ASSERT_NE(cocoa.vedetteFeuillet(), nullptr);
    EXPECT_FALSE(cocoa.feuilletEstOuvert());
    cocoa.vedette()->setStringValue("zibrou");
    ChoisisRecherche();
    ASSERT_TRUE(cocoa.feuilletEstOuvert());
    EXPECT_EQ(f.FeuilleAttachee(), cocoa.feuilletRecherche());
    EXPECT_EQ(cocoa.vedetteFeuillet()->stringValue(), "zibrou");
    EXPECT_EQ(cocoa.vedetteFeuillet()->selection(), (PlageTexte{0, 6}));
    EXPECT_EQ(cocoa.feuilletRecherche()->PremierRepondeur(), cocoa.vedetteFeuillet());
    // Typing replaces the selected text; nothing is consulted yet.
    cocoa.vedetteFeuillet()->insereTexte("zibroulettes");
    EXPECT_EQ(Historique().DonneNbEtats(), 0u);
    // The item chosen again leaves the sheet as it is.
    ChoisisRecherche();
    EXPECT_EQ(cocoa.vedetteFeuillet()->stringValue(), "zibroulettes");
    Bouton("finFeuillet").Clique();
    EXPECT_FALSE(cocoa.feuilletEstOuvert());
    EXPECT_EQ(f.FeuilleAttachee(), nullptr);
    EXPECT_EQ(cocoa.vedette()->stringValue(), "zibroulettes");
    EXPECT_FALSE(cocoa.listeResultatsModele().empty());
}

TEST_F(Feuillet, AnnulerClosesTheSheetAndConsultsNothing)
{
    EXPECT_EQ(Bouton("annuleFeuillet").Titre(), "Annuler");
    EXPECT_EQ(Bouton("finFeuillet").Titre(), "Chercher");
    cocoa.vedette()->setStringValue("maison");
    ChoisisRecherche();
    cocoa.vedetteFeuillet()->insereTexte("zibroulettes");
    Bouton("annuleFeuillet").Clique();
    EXPECT_FALSE(cocoa.feuilletEstOuvert());
    EXPECT_EQ(cocoa.vedette()->stringValue(), "maison");
    EXPECT_EQ(Historique().DonneNbEtats(), 0u);
    // Without the sheet on the window, its commands do nothing.
    cocoa.finFeuillet();
    cocoa.annuleFeuillet();
    EXPECT_EQ(Historique().DonneNbEtats(), 0u);
}

TEST_F(Feuillet, AnotherSheetOnTheWindowIsAnsweredFirst)
{
    plat::ui::Fenetre alerte(plat::ui::Rect{0, 0, 200, 80}, "alerte");
    alerte.CommenceFeuille(f, [](long) {});
    ChoisisRecherche();
    EXPECT_FALSE(cocoa.feuilletEstOuvert());
    EXPECT_EQ(f.FeuilleAttachee(), &alerte);
    alerte.TermineFeuille(0);
    ChoisisRecherche();
    EXPECT_TRUE(cocoa.feuilletEstOuvert());
}

TEST_F(Feuillet, WithLabelsOnlyAKeyTypedInAnArticleAndAWildcardGoToTheSheet)
{
    plat::web::VueWeb& article = *cocoa.noteView();
    pile.Onglet(1)->premier = &article;
    pile.selectionneOnglet(pile.Onglet(1));
    // Icons and labels: the search field takes the key, no sheet.
    EXPECT_FALSE(cocoa.barreTexteSeul());
    f.PrendsPremierRepondeur(&article);
    cocoa.vedette()->setStringValue("");
    EXPECT_TRUE(f.ToucheEvenement({"m", 0}));
    EXPECT_FALSE(cocoa.feuilletEstOuvert());
    EXPECT_EQ(cocoa.vedette()->stringValue(), "m");

    cocoa.barreOutils()->MetsModeAffichage(plat::ui::ModeAffichageBarre::TexteSeul);
    EXPECT_TRUE(cocoa.barreTexteSeul());
    f.PrendsPremierRepondeur(&article);
    EXPECT_TRUE(f.ToucheEvenement({"a", 0}));
    ASSERT_TRUE(cocoa.feuilletEstOuvert());
    // The field's text was selected: the key replaced it.
    EXPECT_EQ(cocoa.vedetteFeuillet()->stringValue(), "a");
    EXPECT_EQ(cocoa.vedette()->stringValue(), "m");
    plat::ui::Menu* jokers = cocoa.joker()->MenuBouton();
    ASSERT_NE(jokers, nullptr);
    ASSERT_GE(jokers->Elements().size(), 2u);
    jokers->Elements()[1]->Choisis();
    EXPECT_EQ(cocoa.vedetteFeuillet()->stringValue(), "a?");
    EXPECT_EQ(cocoa.vedette()->stringValue(), "m");
}

TEST_F(Feuillet, TheSheetOnTheWindowGoesWithTheWindow)
{
    ChoisisRecherche();
    ASSERT_TRUE(cocoa.feuilletEstOuvert());
    // A real close deletes the module window (and its controller): the
    // sheet is taken off the window before both go.
    f.Ferme();
    (void)fen.release();
    SUCCEED();
}

}  // namespace

// ---- The window becoming key and ceasing to be

namespace {

// A host agent that counts its resumptions for the tools.
class AgentCompteur : public AgentTexteur {
public:
    AgentCompteur() : AgentTexteur(2) {}
    TexoProtoTexteur* DonneHote() override { return nullptr; }
    bool DocEstMort() override { return false; }
    void ReprendsPourOutils() override { ++reprises; }
    int reprises = 0;
};

class Cle : public ::testing::Test {
protected:
    Cle() : fen(std::make_unique<FenBibliotheque>()), cocoa(*fen->DonneFenCocoa()), f(*fen->DonneFenetre())
    {
        mesAnciensMenus = plat::ui::BarreMenus::Principale().Menus();
        auto ouvrages = std::make_shared<plat::ui::Menu>("Ouvrages");
        ouvrages->AjouteElement("Recherche précédente", 101).MetsObjetRepresente(std::string("cmdNaviguer:"));
        ouvrages->AjouteElement("Recherche suivante", 102).MetsObjetRepresente(std::string("cmdNaviguer:"));
        ouvrages->AjouteElement("Guides", 0).MetsObjetRepresente(std::string("doCmdGuides:"));
        plat::ui::BarreMenus::Principale().MetsMenus({ouvrages});
    }
    ~Cle() override { plat::ui::BarreMenus::Principale().MetsMenus(mesAnciensMenus); }
    std::string Touches(std::size_t i)
    {
        const plat::ui::ElementMenu& e = *FenDictionnairesCocoa::menuOuvrages()->Elements()[i];
        return e.EquivalentClavier() + "/" + std::to_string(e.ModificateursEquivalent());
    }

    ReglagesEssai reglages;
    AppliEnregistreuse appliDicos;
    std::vector<std::shared_ptr<plat::ui::Menu>> mesAnciensMenus;
    std::unique_ptr<FenBibliotheque> fen;
    FenDictionnairesCocoa& cocoa;
    plat::ui::Fenetre& f;
};

TEST_F(Cle, WhileKeyTheWorksMenuHistoryItemsTakeAltLeftAndAltRight)
{
    ASSERT_NE(FenDictionnairesCocoa::menuOuvrages(), nullptr);
    const std::string alt = std::to_string(static_cast<unsigned>(plat::ui::kModOption));
    // On screen, front.
    f.OrdonneDevant();
    f.DevientCle();
    EXPECT_EQ(Touches(0), std::string(plat::ui::kToucheGauche) + "/" + alt);
    EXPECT_EQ(Touches(1), std::string(plat::ui::kToucheDroite) + "/" + alt);
    // An item of another action keeps its keys.
    EXPECT_EQ(Touches(2), "/0");
    // Another window becomes key: the arrows go from the menu.
    plat::ui::Fenetre autre(plat::ui::Rect{0, 0, 200, 100});
    autre.OrdonneDevant();
    autre.DevientCle();
    EXPECT_EQ(Touches(0), "/0");
    EXPECT_EQ(Touches(1), "/0");
}

TEST_F(Cle, BecomingKeyResumesTheWindowsHostAgent)
{
    AppliElvorin appli;
    AgentCompteur agent;
    fen->AttacheTexteur(&agent);
    agent.jeSuisSuspendu = true;
    f.DevientCle();
    EXPECT_EQ(agent.reprises, 1);
    EXPECT_FALSE(agent.jeSuisSuspendu);
    // Without an agent, becoming key again resumes nothing.
    fen->AttacheTexteur(nullptr);
    plat::ui::Fenetre autre(plat::ui::Rect{0, 0, 200, 100});
    autre.OrdonneDevant();
    autre.DevientCle();
    f.DevientCle();
    EXPECT_EQ(agent.reprises, 1);
    // The application ends as at the program's end.
    appli.FermeTout(nullptr);
    appli.Termine();
}

}  // namespace

// ---- The guides button

namespace {

// The guides window of the application, recording what it is asked.
class GuidesEnregistres : public FenModuleGuides {
public:
    explicit GuidesEnregistres(std::vector<std::string>& journal) : monJournal(journal) {}
    plat::ui::Fenetre* DonneFenetre() const override { return nullptr; }
    // The application shows the window when it makes it and after each
    // request: only the requests are recorded.
    void Montre() override {}
    void Ferme() override { delete this; }
    bool EstPrincipale() override { return false; }
    void MetsTexteRecherche(const UniChaine& texte) override { monJournal.push_back("Recherche " + Utf8(texte)); }
    void MontreGuide(int guide, const UniChaine& texte) override
    {
        monJournal.push_back("Guide " + std::to_string(guide) + " " + Utf8(texte));
    }
    void MontreArticle(int article, const UniChaine&) override
    {
        monJournal.push_back("Article " + std::to_string(article));
    }

private:
    std::vector<std::string>& monJournal;
};

class Guides : public ::testing::Test {
protected:
    Guides() : fen(std::make_unique<FenBibliotheque>()), cocoa(*fen->DonneFenCocoa()) {}

    ReglagesEssai reglages;
    AppliEnregistreuse appliDicos;
    std::unique_ptr<FenBibliotheque> fen;
    FenDictionnairesCocoa& cocoa;
    std::vector<std::string> journal;
};

TEST_F(Guides, TheGuidesOpenOnTheReplacementWordAtTheGuideOfTheItemsTag)
{
    FabriquesAppli fabriques;
    fabriques.chargeMoteur = [] { return true; };
    fabriques.fenGuides = [this] { return new GuidesEnregistres(journal); };
    AppliElvorin appli(fabriques);
    plat::ui::ChampCombine& remplacer = *cocoa.champRemplacer();
    remplacer.AjouteElement("logis");
    remplacer.AjouteElement("demeure");
    // No word chosen in the field: its first word.
    remplacer.MetsTexte("");
    // Tag 4 names guide 2 in the table of commands (and 104 too, modulo
    // 100).
    plat::ui::ElementMenu quatre("Guide", 104);
    cocoa.doCmdGuides(&quatre);
    ASSERT_EQ(journal, (std::vector<std::string>{"Guide 2 logis"}));
    // The chosen word; the toolbar's item names no guide.
    journal.clear();
    remplacer.ChoisisElement(1);
    cocoa.barreOutils()->ElementDIdentifiant("Gram")->Choisis();
    EXPECT_EQ(journal, (std::vector<std::string>{"Recherche demeure"}));
    // The guides button itself does the same; a tag the table does not hold
    // names no guide either.
    journal.clear();
    ASSERT_NE(cocoa.boutonGuides(), nullptr);
    cocoa.boutonGuides()->Clique();
    plat::ui::ElementMenu autre("Autre", 99);
    cocoa.doCmdGuides(&autre);
    EXPECT_EQ(journal, (std::vector<std::string>{"Recherche demeure", "Recherche demeure"}));
    // The application ends as at the program's end (the guides window it
    // made goes with it).
    appli.FermeTout(nullptr);
    appli.Termine();
}

TEST_F(Guides, WithoutTheApplicationNothingOpensAndWithoutItsMenuTheButtonHasNone)
{
    cocoa.doCmdGuides(nullptr);
    EXPECT_TRUE(journal.empty());
    // No works menu in this process: the button has no menu.
    ASSERT_NE(cocoa.boutonGuides(), nullptr);
    EXPECT_EQ(cocoa.boutonGuides()->MenuBouton(), nullptr);
}

}  // namespace
