// The dictionaries window's toolbar "dictionnaires" (default and allowed
// items, their texts, the print item's validation), the menus made in code
// and the variables pop-up inserting its wildcards into the search field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSearchField.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/fenetre/PileEssai.h"

namespace {

using namespace ouvrages_essai;
using Cocoa = FenDictionnairesCocoa;

// A tab that can print and whose one flag answers both the menu and the toolbar validation. It
// starts at false, so a test sees the refusal first and then the acceptance, without changing tab.
class TabImprimante : public TabOuvrages, public RepondImpression {
public:
    TabImprimante() : TabOuvrages("defs", "Définitions", std::make_unique<plat::ui::Vue>()) {}
    void prendsOuvrage(CtrlDictionnaires*) override {}
    void print() override {}
    bool validateMenuItem(const plat::ui::ElementMenu&) override { return reponse; }
    bool validateToolbarItem(const std::string&) override { return reponse; }
    bool reponse = false;
};

// A tab with a disclosure but no printing interface. The two flags are separate: one is the state
// that switching inverts, the other tells whether switching is offered at all.
class TabDevoileur : public TabOuvrages, public RepondDevoileur {
public:
    TabDevoileur() : TabOuvrages("syns", "Synonymes", std::make_unique<plat::ui::Vue>()) {}
    void prendsOuvrage(CtrlDictionnaires*) override {}
    bool devoileurOuvert() override { return ouvert; }
    bool devoileurActif() override { return actif; }
    void basculeDevoileur() override { ouvert = !ouvert; }
    bool ouvert = false;
    bool actif = true;
};

// The settings and the application are declared before the window, so they exist while it is built
// and are destroyed after it. The Cocoa reference points into the object held by the unique
// pointer and is valid only as long as that object lives.
class Barre : public ::testing::Test {
protected:
    Barre() : fen(std::make_unique<FenBibliotheque>()), cocoa(*fen->DonneFenCocoa()) {}
    // The toolbar is forgotten in the destructor's body, which runs before the members are
    // destroyed, so the window still exists at this point.
    ~Barre() override { OublieToolbarDict(); }
    std::vector<std::string> Titres(const plat::ui::Menu& m)
    {
        // Title and tag are joined so that one comparison checks the order, the texts and the tags
        // together. A separator shows as "-" followed by its own tag, as in "-/1002".
        std::vector<std::string> t;
        for (const auto& e : m.Elements()) t.push_back(e->Titre() + "/" + std::to_string(e->Tag()));
        return t;
    }

    fenetre_essai::ReglagesEssai reglages;
    AppliEnregistreuse appli;
    std::unique_ptr<FenBibliotheque> fen;
    Cocoa& cocoa;
};

TEST_F(Barre, TheDefaultItemsInTheirOrderAndTheAllowedOnes)
{
    ASSERT_NE(cocoa.barreOutils(), nullptr);
    EXPECT_EQ(cocoa.barreOutils()->Identifiant(), "dictionnaires");
    std::vector<std::string> ids;
    for (const auto& e : cocoa.barreOutils()->Elements()) ids.push_back(e->Identifiant());
    // The bar built for the window is compared with the declared list first, and the list with the
    // literal names afterwards, so a failure shows whether the building or the declaration
    // differs.
    EXPECT_EQ(ids, Cocoa::toolbarDefaultItemIdentifiers());
    EXPECT_EQ(Cocoa::toolbarDefaultItemIdentifiers(),
              (std::vector<std::string>{"Vedette", "Joker", "Navigation", "NSToolbarFlexibleSpaceItem", "MotHasard",
                                        "Impr", "Gram"}));
    EXPECT_EQ(Cocoa::toolbarAllowedItemIdentifiers(),
              (std::vector<std::string>{"Vedette", "Joker", "Navigation", "MotHasard", "Impr", "Gram",
                                        "NSToolbarSeparatorItem", "NSToolbarSpaceItem", "NSToolbarFlexibleSpaceItem"}));
    // Every allowed item but the spaces is made, for the palette too; an
    // unknown identifier is not.
    for (const std::string& id : Cocoa::toolbarAllowedItemIdentifiers()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "NSToolbarSpaceItem" is skipped and "Navigation" is not.
        if (id.rfind("NSToolbar", 0) == 0) continue;
        EXPECT_NE(cocoa.toolbarItemForItemIdentifier(id, false), nullptr) << id;
    }
    // The result is a null pointer, so a caller passing an identifier from elsewhere has to check
    // it before use.
    EXPECT_EQ(cocoa.toolbarItemForItemIdentifier("Dico", true), nullptr);
}

TEST_F(Barre, TheItemsCarryTheirLabelsAndToolTips)
{
    struct Cas {
        const char* id;
        const char* libelle;
        const char* libellePalette;
        const char* bulle;
    };
    // The wildcard item is the one whose two labels differ: it shows no text in the bar, yet it
    // needs a name in the palette.
    const Cas cas[] = {
        {"Vedette", "Recherche", "Recherche", "Vedette de recherche"},
        {"Joker", "", "Variables", "Variables de recherche"},
        {"Navigation", "Historique", "Historique", "Chemin ou menu précédent/suivant"},
        {"Gram", "Guides", "Guides", "Ouvre les guides en cherchant le mot sélectionné"},
        {"Impr", "Imprimer", "Imprimer", "Imprime cette fenêtre"},
        {"MotHasard", "Découvrir", "Découvrir", "Choisir un mot au hasard dans le dictionnaire d’Elvorin"},
    };
    for (const Cas& c : cas) {
        const plat::ui::ElementBarreOutils* e = cocoa.barreOutils()->ElementDIdentifiant(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->Libelle(), c.libelle) << c.id;
        EXPECT_EQ(e->LibellePalette(), c.libellePalette) << c.id;
        EXPECT_EQ(e->Bulle(), c.bulle) << c.id;
    }
}

// Validation is asked directly here, item by item, and its return value is checked. The test of
// the window below reads the state stored in the item instead, which changes only when the window
// validates its bar.
TEST_F(Barre, ThePrintItemFollowsTheSelectedTabOrThePrintableContent)
{
    const plat::ui::ElementBarreOutils* impr = cocoa.barreOutils()->ElementDIdentifiant("Impr");
    ASSERT_NE(impr, nullptr);
    // Nothing consulted, no tab: nothing to print.
    EXPECT_FALSE(cocoa.validateToolbarItem(*impr));
    // Every other item is enabled.
    EXPECT_TRUE(cocoa.validateToolbarItem(*cocoa.barreOutils()->ElementDIdentifiant("Vedette")));
    // A tab that prints answers for itself.
    auto tab = std::make_unique<TabImprimante>();
    // The plain pointer is taken before the tab is moved into the pile, which owns it from then
    // on. It lets the test change the answer of a tab already in place.
    TabImprimante* defs = tab.get();
    PileOngletsArticles& pile = *cocoa.pileArticles();
    pile.pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    // Filling the slot is not enough: the print item asks the selected tab, so the tab for the
    // definitions has to be chosen as well.
    pile.selectionneOnglet(pile.afficheurPourTypeDico(TexoDefs::kDefinitions));
    EXPECT_FALSE(cocoa.validateToolbarItem(*impr));
    defs->reponse = true;
    // The flag alone changed between the two calls, so the answer comes from the tab at each
    // validation and is not remembered from the first one.
    EXPECT_TRUE(cocoa.validateToolbarItem(*impr));
}

TEST_F(Barre, TheWindowShowsTheToolbarItsItemsValidatedAsTheDisplayChanges)
{
    ASSERT_NE(cocoa.window(), nullptr);
    EXPECT_EQ(cocoa.window()->BarreOutilsFenetre(), cocoa.barreOutils());
    plat::ui::ElementBarreOutils* impr = cocoa.barreOutils()->ElementDIdentifiant("Impr");
    ASSERT_NE(impr, nullptr);
    // Validated when attached: nothing to print yet, the search is there.
    EXPECT_FALSE(impr->EstActif());
    EXPECT_TRUE(cocoa.barreOutils()->ElementDIdentifiant("Vedette")->EstActif());
    auto tab = std::make_unique<TabImprimante>();
    // The tab agrees to print before it is installed, yet the item is checked only after a
    // consultation, since that is what makes the window validate its bar again.
    tab->reponse = true;
    PileOngletsArticles& pile = *cocoa.pileArticles();
    pile.pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    pile.selectionneOnglet(pile.afficheurPourTypeDico(TexoDefs::kDefinitions));
    // A consultation validates the items again: the tab now prints.
    cocoa.vedette()->setStringValue("zibroulettes");
    // Clicking the field launches the search for the text just set; setting the text alone does
    // not consult.
    cocoa.vedette()->Clique();
    EXPECT_TRUE(impr->EstActif());
}

TEST_F(Barre, TheMenusMadeInCode)
{
    ASSERT_NE(cocoa.menuRecherche(), nullptr);
    EXPECT_EQ(cocoa.menuRecherche()->Titre(), "Recherche");
    // The tags mark the roles of the entries of the recent searches. The separator and the
    // clearing command share 1002, so a lookup by that tag alone cannot tell them apart.
    EXPECT_EQ(Titres(*cocoa.menuRecherche()),
              (std::vector<std::string>{"Aucune recherche récente/1003", "Recherches récentes/1000",
                                        "<les mots vont ici>/1001", "-/1002", "Vider la liste/1002"}));
    ASSERT_NE(cocoa.menuNaviguer(), nullptr);
    EXPECT_EQ(cocoa.menuNaviguer()->Titre(), "Historique");
    EXPECT_EQ(Titres(*cocoa.menuNaviguer()),
              (std::vector<std::string>{"Recherche précédente/101", "Recherche suivante/102"}));
    EXPECT_EQ(cocoa.menuNaviguer()->Elements()[0]->EquivalentClavier(), "Left");
    EXPECT_EQ(cocoa.menuNaviguer()->Elements()[1]->EquivalentClavier(), "Right");
    ASSERT_NE(cocoa.menuHasard(), nullptr);
    EXPECT_EQ(cocoa.menuHasard()->Titre(), "Découvrir");
    // The entries run from the highest tag down to 0, so a position in this menu is not a kind:
    // the first entry has tag 4. Lookups below therefore go by tag.
    EXPECT_EQ(Titres(*cocoa.menuHasard()), (std::vector<std::string>{"Un mot rare/4", "Un pays/3", "Une ville/2",
                                                                     "Un personnage/1", "-/-1", "N’importe lequel/0"}));
    // The random-word button carries the menu; choosing an item keeps its
    // kind for the next draw.
    ASSERT_NE(cocoa.boutonHasard(), nullptr);
    ASSERT_NE(cocoa.boutonHasard()->MenuBouton(), nullptr);
    // Kind 0 is checked from the start, before anything has been chosen.
    EXPECT_TRUE(cocoa.menuHasard()->ElementDeTag(0)->EstCoche());
    // The choice is made in the button's menu and the checks are then read in both menus, so the
    // two have to be kept in step whichever one is used.
    cocoa.boutonHasard()->MenuBouton()->ElementDeTag(3)->Choisis();
    EXPECT_EQ(cocoa.typeMotHasard(), 3);
    // The kind drawn is checked, in both menus.
    EXPECT_TRUE(cocoa.menuHasard()->ElementDeTag(3)->EstCoche());
    EXPECT_TRUE(cocoa.boutonHasard()->MenuBouton()->ElementDeTag(3)->EstCoche());
    EXPECT_FALSE(cocoa.menuHasard()->ElementDeTag(0)->EstCoche());
    // Going back through the other menu shows that the kind can be chosen from either, and leaves
    // it at 0 as it was at the start.
    cocoa.menuHasard()->ElementDeTag(0)->Choisis();
    EXPECT_EQ(cocoa.typeMotHasard(), 0);
}

TEST_F(Barre, AWildcardOfTheVariablesPopUpGoesIntoTheSearchField)
{
    ASSERT_NE(cocoa.joker(), nullptr);
    plat::ui::Menu* m = cocoa.joker()->MenuBouton();
    ASSERT_NE(m, nullptr);
    // The face and two wildcards are used by index below, so a shorter menu has to stop the test
    // here.
    ASSERT_GE(m->Elements().size(), 3u);
    // The first item is the face: it inserts nothing.
    EXPECT_FALSE(m->Elements()[0]->ObjetRepresente().has_value());
    cocoa.vedette()->setStringValue("mais");
    // Not being edited: the field takes the focus, the wildcard goes after
    // the word.
    m->Elements()[1]->Choisis();
    EXPECT_EQ(cocoa.vedette()->stringValue(), "mais?");
    EXPECT_EQ(fen->DonneFenetre()->PremierRepondeur(), cocoa.vedette());
    // Being edited: in place of the selection.
    cocoa.vedette()->setSelection(PlageTexte{0, 4});
    m->Elements()[2]->Choisis();
    EXPECT_EQ(cocoa.vedette()->stringValue(), "*?");
    // An item without a wildcard changes nothing.
    plat::ui::ElementMenu vide("rien");
    // The item is handed straight to the insertion method, as it belongs to no menu. With no
    // represented object, the text and its earlier wildcard stay as they were.
    cocoa.ajouteJoker(vide);
    EXPECT_EQ(cocoa.vedette()->stringValue(), "*?");
}

// Each action asks something different: the print commands ask the selected tab, the disclosure
// asks the tab's disclosure interface, the random-word kinds are compared with the kind drawn, and
// the history command depends on the item's tag. Validation may also change the item passed in,
// its title or its check mark.
TEST_F(Barre, TheMenuCommandsAreValidatedByTheirAction)
{
    PileOngletsArticles& pile = *cocoa.pileArticles();
    auto imprimante = std::make_unique<TabImprimante>();
    // Both tabs are moved into the pile, so these plain pointers are the only way left to change
    // their flags while the window asks them.
    TabImprimante* defs = imprimante.get();
    pile.pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(imprimante));
    auto devoileur = std::make_unique<TabDevoileur>();
    TabDevoileur* syns = devoileur.get();
    pile.pile().prendsTab(FenPileOuvrages::kTabSyns, std::move(devoileur));
    plat::ui::ElementMenu element("Imprimer…");
    // A tab that prints answers for both print commands.
    pile.selectionneOnglet(pile.afficheurPourTypeDico(TexoDefs::kDefinitions));
    EXPECT_FALSE(cocoa.validateMenuItem("print:", element));
    defs->reponse = true;
    EXPECT_TRUE(cocoa.validateMenuItem("print:", element));
    EXPECT_TRUE(cocoa.validateMenuItem("runPageLayout:", element));
    // The printing tab has no disclosure.
    plat::ui::ElementMenu tout("Masquer tout");
    EXPECT_FALSE(cocoa.validateMenuItem("masquerOuDevoilerTout:", tout));
    // The command itself also returns false when the selected tab has no disclosure, so calling it
    // without validating first is harmless.
    EXPECT_FALSE(cocoa.masquerOuDevoilerTout());
    // The synonyms' tab: not printing, nothing to print yet; its disclosure
    // titles the item by its state and switches.
    pile.selectionneOnglet(pile.afficheurPourTypeDico(TexoDefs::kSynonymes));
    EXPECT_FALSE(cocoa.validateMenuItem("print:", element));
    EXPECT_TRUE(cocoa.validateMenuItem("masquerOuDevoilerTout:", tout));
    // The title names what the command would do next: the tab is closed, so the item offers to
    // open it although it was created as "Masquer tout".
    EXPECT_EQ(tout.Titre(), "Dévoiler tout");
    EXPECT_TRUE(cocoa.masquerOuDevoilerTout());
    EXPECT_TRUE(syns->ouvert);
    EXPECT_TRUE(cocoa.validateMenuItem("masquerOuDevoilerTout:", tout));
    EXPECT_EQ(tout.Titre(), "Masquer tout");
    syns->actif = false;
    // An inactive disclosure disables the item even though the tab still implements the interface
    // and is open.
    EXPECT_FALSE(cocoa.validateMenuItem("masquerOuDevoilerTout:", tout));
    // The random-word kinds: checked for the kind drawn.
    plat::ui::ElementMenu pays("Un pays", 3), rare("Un mot rare", 4);
    // The kind is set by its number, without a menu. Validation then enables both entries and
    // checks only the one whose tag is 3.
    cocoa.choisirMotHasard(3);
    EXPECT_TRUE(cocoa.validateMenuItem("choisirMotHasard:", pays));
    EXPECT_TRUE(pays.EstCoche());
    EXPECT_TRUE(cocoa.validateMenuItem("choisirMotHasard:", rare));
    EXPECT_FALSE(rare.EstCoche());
    // No tab with a page: nothing to search.
    EXPECT_FALSE(cocoa.validateMenuItem("actionPanneauRecherche:", element));
    // Another action goes by its tag.
    plat::ui::ElementMenu precedent("Recherche précédente", Cocoa::kTagPrecedent);
    // Nothing has been consulted in this window, so there is no earlier state to go back to.
    EXPECT_FALSE(cocoa.validateMenuItem("cmdNaviguer:", precedent));
}

}  // namespace
