// The corrector window's toolbar (items, faces, menus and enabling from the
// active commands), the validation and retitling of its menu items, and the
// menus of correction commands built for each kind of menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/shell/DMenuBouton.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Images.h"
#include "platform/ui/Menu.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"

namespace {

using fenetre_essai::FenetreCorrecteur;
using plat::ui::ElementMenu;
using plat::ui::Menu;
using C = CtrlCorrecteur;

// Fixture for the tests below. They drive two objects from the base fixture: `ctrl`, whose command
// masks are set by hand, and `cocoa`, the window side that turns those masks into faces, titles,
// tags and enabled states.
class BarreCorrecteur : public FenetreCorrecteur {
protected:
    void SetUp() override
    {
        // Registered before the base set-up runs, so that anything created there can already find
        // the images. The restore image is 64 by 64 while the others are 32 high, which lets a
        // later test see it being scaled down.
        plat::ui::Images::Enregistre("IconeCorriger", plat::ui::Taille{32, 32});
        plat::ui::Images::Enregistre("IconeCorrigerPopup", plat::ui::Taille{40, 32});
        plat::ui::Images::Enregistre("IconeDecorriger", plat::ui::Taille{64, 64});
        plat::ui::Images::Enregistre("IconeIgnorer", plat::ui::Taille{32, 32});
        plat::ui::Images::Enregistre("IconeIgnorerPopup", plat::ui::Taille{40, 32});
        FenetreCorrecteur::SetUp();
    }
    // The commands the controller reports and the window was given.
    void Actifs(std::uint32_t a, std::uint32_t forcees = 0)
    {
        // The active mask goes to both sides, because the menus are built from the controller
        // while the window holds its own copy. The forced mask goes to the controller alone. The
        // toolbar is validated last, once both masks are in place.
        ctrl.mesCommandesActives = a;
        ctrl.mesCommandesForcees = forcees;
        cocoa->setActifs(a);
        cocoa->valideBarreOutils();
    }
    plat::ui::ElementBarreOutils* Element(const char* id) { return cocoa->barreOutils()->ElementDIdentifiant(id); }
    // Copies titles and tags out of the menu, so two results can be compared by value even if the
    // second request rebuilds the same menu object. A separator shows up as an entry titled "-".
    static std::vector<std::pair<std::string, long>> Entrees(const Menu& m)
    {
        std::vector<std::pair<std::string, long>> v;
        for (const auto& e : m.Elements()) v.emplace_back(e->Titre(), e->Tag());
        return v;
    }
    // Tests write to its `prefs` directly. A change counts from the next menu request, with no
    // notice to the window.
    PrefsInstallees reglages;
};

// The default list has nine identifiers: the eight labelled items and the flexible space, which is
// why the loop over labels leaves the space out.
TEST_F(BarreCorrecteur, TheToolbarHoldsItsEightItemsInTheDefaultOrder)
{
    std::vector<std::string> ids;
    for (const auto& e : cocoa->barreOutils()->Elements()) ids.push_back(e->Identifiant());
    EXPECT_EQ(ids, FenCorrecteurCocoa::toolbarDefaultItemIdentifiers());
    // The literal list is needed besides the comparison above: if the toolbar and the default list
    // changed together, that comparison would still pass.
    EXPECT_EQ(ids, (std::vector<std::string>{"Corr", "Igno", "Ajou", "Navi", "NSToolbarFlexibleSpaceItem", "Impr",
                                             "Regl", "Dico", "Gram"}));
    EXPECT_EQ(FenCorrecteurCocoa::toolbarAllowedItemIdentifiers().size(), 11u);
    EXPECT_EQ(cocoa->barreOutils()->Identifiant(), "toolbar.correcteur");
    struct Cas {
        const char* id;
        const char* libelle;
    };
    for (const Cas& c :
         {Cas{"Corr", "Corriger"}, Cas{"Igno", "Ignorer"}, Cas{"Ajou", "Ajouter"}, Cas{"Navi", "Naviguer"},
          Cas{"Impr", "Imprimer"}, Cas{"Regl", "Réglages"}, Cas{"Dico", "Dictionnaires"}, Cas{"Gram", "Guides"}}) {
        ASSERT_NE(Element(c.id), nullptr) << c.id;
        EXPECT_EQ(Element(c.id)->Libelle(), c.libelle) << c.id;
        EXPECT_EQ(Element(c.id)->LibellePalette(), c.libelle) << c.id;
    }
    EXPECT_EQ(Element("Corr")->Bulle(), "Applique la correction et passe à la suivante");
    // An unknown identifier gives null, not an empty item, so callers have to check the result.
    EXPECT_EQ(cocoa->toolbarItemForItemIdentifier("Zoom", true), nullptr);
}

TEST_F(BarreCorrecteur, TheLocalisedTextsReadTheTablesElseTheEscapedDefaults)
{
    // The key ends with a space and has to be passed that way; the text it returns has none.
    EXPECT_EQ(FenCorrecteurCocoa::Localise("Retablir "), "Rétablir");
    EXPECT_EQ(FenCorrecteurCocoa::Localise("Detection precedente"), "Détection précédente");
    // The doubled backslashes put the escape itself into the string, as a backslash, U and four
    // hex digits. Localise decodes it: 00E9 becomes é and 2026 becomes the ellipsis. The default
    // is used only because the key is absent.
    EXPECT_EQ(FenCorrecteurCocoa::Localise("Cle absente", "R\\U00E9glages\\U2026"), "Réglages…");
    EXPECT_EQ(FenCorrecteurCocoa::Localise("Cle absente"), "Cle absente");
    // G is not a hex digit and the last escape stops after two digits, so neither can be decoded
    // and both stay as written.
    EXPECT_EQ(FenCorrecteurCocoa::Localise("Cle absente", "mal \\U00G9 form\\U00"), "mal \\U00G9 form\\U00");
}

TEST_F(BarreCorrecteur, IdenticalCasesWithCorrectGiveThePopUpFaceAndTheCorrectMenu)
{
    // Zero puts the single case before the identical cases; the order of the two expected entries
    // depends on it.
    reglages.prefs.detectionsMultiples = 0;
    Actifs(C::kCmdCorriger | C::kCmdCasSeul | C::kCmdCasIdentiques);
    DMenuBouton* b = cocoa->boutonCorriger();
    EXPECT_EQ(b->Image().nom, "IconeCorrigerPopup");
    ASSERT_NE(b->MenuBouton(), nullptr);
    // Each tag joins a verb bit and a scope bit: 9 is 8 + 1, correct this case, and 12 is 8 + 4,
    // correct the identical cases.
    EXPECT_EQ(Entrees(*b->MenuBouton()),
              (std::vector<std::pair<std::string, long>>{{"Corriger ce cas", 9}, {"Corriger les cas identiques", 12}}));
    ASSERT_NE(Element("Corr")->MenuForme(), nullptr);
    ASSERT_NE(Element("Corr")->MenuForme()->SousMenu(), nullptr);
    // The toolbar item's menu form has to carry the same two entries as the button, as its
    // submenu.
    EXPECT_EQ(Element("Corr")->MenuForme()->SousMenu()->Elements().size(), 2u);
    EXPECT_TRUE(Element("Corr")->EstActif());
    EXPECT_EQ(cocoa->modificateursEquivalent(*b), 0u);
    // Without identical cases: the plain face, no menu.
    Actifs(C::kCmdCorriger | C::kCmdCasSeul);
    // `b` is still the same button: validation changes its face and menu in place, so a menu
    // pointer taken earlier must not be kept.
    EXPECT_EQ(b->Image().nom, "IconeCorriger");
    EXPECT_EQ(b->MenuBouton(), nullptr);
    EXPECT_EQ(Element("Corr")->MenuForme()->SousMenu(), nullptr);
}

TEST_F(BarreCorrecteur, OnlyRestoreShowsTheRestoreFaceOnOptionReturn)
{
    Actifs(C::kCmdRetablir);
    DMenuBouton* b = cocoa->boutonCorriger();
    EXPECT_EQ(b->Image().nom, "IconeDecorriger");
    // The restore image is brought to the height of the one shown before.
    EXPECT_EQ(b->Image().taille.hauteur, 32);
    // The width follows the same ratio as the height: 64 × 32 / 64 = 32.
    EXPECT_EQ(b->Image().taille.largeur, 32);
    EXPECT_EQ(b->EquivalentClavier(), "\r");
    // Restoring needs Option with Return, whereas correcting uses Return with no modifier, so a
    // plain Return does not undo a correction.
    EXPECT_EQ(cocoa->modificateursEquivalent(*b), unsigned{plat::ui::kModOption});
    EXPECT_EQ(Element("Corr")->Libelle(), "Rétablir");
    EXPECT_EQ(Element("Corr")->Bulle(), "Défait la correction et rétablit le texte original");
    EXPECT_TRUE(Element("Corr")->EstActif());
    // Cleared first, so that the command found afterwards can only come from choosing the item.
    cocoa->oublieDerniereCommande();
    EXPECT_TRUE(Element("Corr")->Choisis());
    ASSERT_TRUE(cocoa->derniereCommande().has_value());
    // The one "Corr" item serves both verbs: what it sends depends on the state at the last
    // validation, not on its identifier.
    EXPECT_EQ(cocoa->derniereCommande()->code, C::kCmdRetablir);
    // Nothing active: the correct face, disabled.
    Actifs(0);
    EXPECT_EQ(b->Image().nom, "IconeCorriger");
    EXPECT_FALSE(Element("Corr")->EstActif());
    EXPECT_FALSE(b->EstActif());
}

TEST_F(BarreCorrecteur, NeverFlagAgainAloneEnablesTheIgnoreButtonWithItsPopUp)
{
    Actifs(C::kCmdNePlusSignaler, C::kCmdNePlusSignaler);
    EXPECT_EQ(cocoa->boutonIgnorer()->Image().nom, "IconeIgnorerPopup");
    EXPECT_TRUE(Element("Igno")->EstActif());
    ASSERT_NE(cocoa->boutonIgnorer()->MenuBouton(), nullptr);
    // Only the entry with tag 0x80 appears: no verb with a case scope is active, so there is no
    // "this case" or "identical cases" entry to add.
    EXPECT_EQ(Entrees(*cocoa->boutonIgnorer()->MenuBouton()),
              (std::vector<std::pair<std::string, long>>{{"Ne plus signaler", 0x80}}));
    // Reactivate alone: its own face on Option-Tab, no menu.
    Actifs(C::kCmdReactiver);
    EXPECT_EQ(cocoa->boutonIgnorer()->Image().nom, "IconeReactiver");
    EXPECT_EQ(cocoa->boutonIgnorer()->MenuBouton(), nullptr);
    EXPECT_EQ(Element("Igno")->Libelle(), "Réactiver");
    EXPECT_EQ(cocoa->modificateursEquivalent(*cocoa->boutonIgnorer()), unsigned{plat::ui::kModOption});
    EXPECT_TRUE(Element("Igno")->EstActif());
    Actifs(0);
    EXPECT_FALSE(Element("Igno")->EstActif());
    // With nothing active the item goes back to its default label, so "Réactiver" does not linger
    // on a disabled button.
    EXPECT_EQ(Element("Igno")->Libelle(), "Ignorer");
}

TEST_F(BarreCorrecteur, TheOtherItemsFollowTheirBits)
{
    Actifs(C::kCmdAjouter | C::kCmdSuivant);
    EXPECT_TRUE(Element("Ajou")->EstActif());
    EXPECT_TRUE(Element("Navi")->EstActif());
    // Printing has no bit in the command mask. It has its own switch, which takes effect on the
    // item at once, without a new call to valideBarreOutils.
    cocoa->setImpressionActive(false);
    EXPECT_FALSE(Element("Impr")->EstActif());
    cocoa->setImpressionActive(true);
    EXPECT_TRUE(Element("Impr")->EstActif());
    Actifs(0);
    EXPECT_FALSE(Element("Ajou")->EstActif());
    EXPECT_FALSE(Element("Navi")->EstActif());
    // The settings item does not depend on the command mask and stays enabled when the mask is
    // zero.
    EXPECT_TRUE(Element("Regl")->EstActif());
}

// ---- Menu items

ElementMenu& Ajoute(Menu& m, const char* titre, const char* action, long tag)
{
    ElementMenu& e = m.AjouteElement(titre, tag);
    // The represented object holds the action's name, and validation picks its rule from it. The
    // returned reference points into the menu and stays usable when more items are added.
    e.MetsObjetRepresente(std::string(action));
    return e;
}

TEST_F(BarreCorrecteur, AMainMenuCaseItemFollowsTheVerbOfTheCurrentDetection)
{
    Menu principal("Correcteur");
    ElementMenu& e = Ajoute(principal, "Ignorer les cas identiques", "cmdMenuContextuel:", 0x44);
    cocoa->setMenuCorrecteur(&principal);
    Actifs(C::kCmdReactiver | C::kCmdCasIdentiques);
    EXPECT_TRUE(cocoa->validateMenuItem(e, &principal));
    EXPECT_EQ(e.Titre(), "Réactiver les cas identiques");
    // The verb bit is swapped and the scope bit kept: 0x44 is 0x40 + 4, and 0x104 is 0x100 + 4.
    EXPECT_EQ(e.Tag(), 0x104);
    Actifs(C::kCmdIgnorer | C::kCmdCasSeul);
    // The title and tag are rewritten even though the item ends up disabled: ignoring is active,
    // but the identical-cases bit is not.
    EXPECT_FALSE(cocoa->validateMenuItem(e, &principal));
    EXPECT_EQ(e.Titre(), "Ignorer les cas identiques");
    EXPECT_EQ(e.Tag(), 0x44);
    // Outside the main menu the item is left alone.
    Menu autre("Autre");
    ElementMenu& f = Ajoute(autre, "Corriger ce cas", "cmdMenuContextuel:", 9);
    Actifs(C::kCmdRetablir | C::kCmdCasSeul);
    EXPECT_FALSE(cocoa->validateMenuItem(f, &autre));
    EXPECT_EQ(f.Titre(), "Corriger ce cas");
    EXPECT_EQ(f.Tag(), 9);
    // The window was given the address of a local menu, so it has to be cleared before that menu
    // goes out of scope.
    cocoa->setMenuCorrecteur(nullptr);
}

TEST_F(BarreCorrecteur, GroupItemsTakeTheirLevelsGroupAndItsWordForError)
{
    const std::vector<FenCorrecteurCocoa::Groupe> groupes{{126, "a"}, {127, "b"}, {162, "c"}, {163, "d"}};
    struct Cas {
        const char* titre;
        std::vector<FenCorrecteurCocoa::Groupe> groupes;
        long tag;
        const char* apres;
    };
    for (const Cas& c : {
             // The level word picks the position in the list: "groupe" the first (126), "classe"
             // the second (127), "sous-classe" the third (162). Since "sous-classe" contains
             // "classe", it has to be recognised first, or this row would get 127.
             Cas{"Afficher la sous-classe de l’Erreur", groupes, 0x2000000 | 162,
                 "Afficher la sous-classe de l’Alerte"},
             Cas{"Afficher la classe de l’Erreur", groupes, 0x2000000 | 127, "Afficher la classe de l’Alerte"},
             Cas{"Afficher le groupe de l’Alerte", groupes, 0x2000000 | 126, "Afficher le groupe de l’Erreur"},
             Cas{"Alerte, Alerte", {{163, "d"}}, 0x2000000 | 163, "Erreur, Erreur"},
             Cas{"la sous-classe", {{127, "b"}}, 0x2000000, "la sous-classe"},
         }) {
        ElementMenu e(c.titre, 0x2000000);
        FenCorrecteurCocoa::ajusteMenuCorrecteurGroupes(e, c.groupes);
        EXPECT_EQ(e.Tag(), c.tag) << c.titre;
        EXPECT_EQ(e.Titre(), c.apres) << c.titre;
    }
    // A group item left without a group number is disabled.
    Menu principal("Correcteur");
    ElementMenu& g = Ajoute(principal, "Afficher le groupe", "cmdMenuContextuel:", 0x2000000);
    cocoa->setMenuCorrecteur(&principal);
    EXPECT_FALSE(cocoa->validateMenuItem(g, &principal));
    cocoa->setMenuCorrecteur(nullptr);
}

TEST_F(BarreCorrecteur, ExplanationItemsGetPlusAndMinusOutsideTheSharedMenuOnly)
{
    Menu propre("Menu");
    ElementMenu& e = Ajoute(propre, "Explication", "cmdErreur:", 0);
    Actifs(C::kCmdExplication);
    EXPECT_TRUE(cocoa->validateMenuItem(e, &propre));
    // The item starts with tag 0, and validation gives it the tag of whichever command is active,
    // opening or closing.
    EXPECT_EQ(e.Tag(), 0x8000);
    EXPECT_EQ(e.EquivalentClavier(), "+");
    Actifs(C::kCmdFermeExplication);
    EXPECT_TRUE(cocoa->validateMenuItem(e, &propre));
    EXPECT_EQ(e.Titre(), "Fermer explication");
    EXPECT_EQ(e.EquivalentClavier(), "-");
    Actifs(0);
    EXPECT_FALSE(cocoa->validateMenuItem(e, &propre));

    Menu& partage = FenCorrecteurCocoa::menuContextuelPartage();
    ElementMenu& p = Ajoute(partage, "Nature et fonction", "cmdNatureFonction:", 0);
    for (std::uint32_t a : {C::kCmdNatureFonction, C::kCmdFermeInformation}) {
        Actifs(a);
        EXPECT_TRUE(cocoa->validateMenuItem(p, &partage));
        EXPECT_EQ(p.Tag(), static_cast<long>(a));
        EXPECT_EQ(p.EquivalentClavier(), "");
    }
    // The same title and action as in the first menu, so the missing "+" can only be due to the
    // shared menu.
    ElementMenu& q = Ajoute(partage, "Explication", "cmdErreur:", 0);
    Actifs(C::kCmdExplication);
    EXPECT_TRUE(cocoa->validateMenuItem(q, &partage));
    EXPECT_EQ(q.EquivalentClavier(), "");
}

TEST_F(BarreCorrecteur, NavigationItemsTakeCommandArrowsFromTheirSiblings)
{
    Menu principal("Correcteur");
    ElementMenu& autre = Ajoute(principal, "Autre", "autre:", 0);
    // F702 is the code Cocoa gives the left arrow key. A sibling holds it beforehand, to show that
    // validation takes it away and does not leave two items on one key.
    autre.MetsEquivalentClavier("\uF702");
    ElementMenu& prec = Ajoute(principal, "Détection précédente", "cmdNavDetections:", 512);
    Actifs(C::kCmdPrecedent);
    EXPECT_TRUE(cocoa->validateMenuItem(prec, &principal));
    EXPECT_EQ(prec.EquivalentClavier(), "\uF702");
    EXPECT_EQ(prec.ModificateursEquivalent(), unsigned{plat::ui::kModCommande});
    EXPECT_EQ(autre.EquivalentClavier(), "");
    // The window resigning key takes the arrows away from its menu.
    cocoa->setMenuCorrecteur(&principal);
    cocoa->windowDidResignKey();
    EXPECT_EQ(prec.EquivalentClavier(), "");
    cocoa->setMenuCorrecteur(nullptr);
    Actifs(C::kCmdSuivant);
    // The tag 512 is the previous-detection command, so having only the next one active does not
    // enable the item.
    EXPECT_FALSE(cocoa->validateMenuItem(prec, &principal));
}

TEST_F(BarreCorrecteur, PresetItemsAreCheckedByTheirBitOfTheChosenSettings)
{
    cocoa->setChoixReglages(2 | 16);
    Menu* m = cocoa->menuReglages();
    ASSERT_NE(m, nullptr);
    std::vector<bool> coches;
    for (const auto& e : m->Elements()) {
        EXPECT_TRUE(cocoa->validateMenuItem(*e, m));
        // Entries with a tag below 1 must validate like the rest but are not presets, so their
        // check marks are not compared. The value 2 | 16 checks the first and fourth of the four
        // presets.
        if (e->Tag() >= 1) coches.push_back(e->EstCoche());
    }
    EXPECT_EQ(coches, (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(cocoa->validateUserInterfaceItem(ElementMenu("x", 0)));
    ElementMenu correcteur("Correcteur", 0);
    correcteur.MetsObjetRepresente(std::string("doCmdCorrecteur:"));
    // For this action a tag of 0 means no command and is refused, while an item with no action
    // name is accepted.
    EXPECT_FALSE(cocoa->validateUserInterfaceItem(correcteur));
    correcteur.MetsTag(3);
    EXPECT_TRUE(cocoa->validateUserInterfaceItem(correcteur));
}

// ---- The menus of correction commands

TEST_F(BarreCorrecteur, SeveralSelectedCasesGiveOneEntryForTheseCases)
{
    ctrl.mesCommandesActives = C::kCmdCorriger | C::kCmdSelectionListe | C::kCmdCasSeul | C::kCmdCasIdentiques;
    Menu* m = cocoa->donneMenuContextuel(0);
    ASSERT_FALSE(m->Elements().empty());
    EXPECT_EQ(m->Elements()[0]->Titre(), "Corriger ces cas");
    // 10 is 8 + 2, the selection scope. It replaces the entries 9 and 12 although both of their
    // scope bits are active too.
    EXPECT_EQ(m->Elements()[0]->Tag(), 10);
    for (const auto& e : m->Elements()) {
        EXPECT_NE(e->Tag(), 9);
        EXPECT_NE(e->Tag(), 12);
    }
}

TEST_F(BarreCorrecteur, TheIdenticalCasesSettingOrdersTheCaseEntries)
{
    ctrl.mesCommandesActives = C::kCmdCorriger | C::kCmdCasSeul | C::kCmdCasIdentiques;
    reglages.prefs.detectionsMultiples = 1;
    Menu* m = cocoa->donneMenuContextuel(4);
    EXPECT_EQ(Entrees(*m),
              (std::vector<std::pair<std::string, long>>{{"Corriger les cas identiques", 12}, {"Corriger ce cas", 9}}));
    reglages.prefs.detectionsMultiples = 0;
    m = cocoa->donneMenuContextuel(4);
    EXPECT_EQ(Entrees(*m),
              (std::vector<std::pair<std::string, long>>{{"Corriger ce cas", 9}, {"Corriger les cas identiques", 12}}));
}

TEST_F(BarreCorrecteur, SeparatorsOpenSectionsThatFollowEarlierEntriesOnly)
{
    ctrl.mesCommandesActives = C::kCmdCorriger | C::kCmdCasSeul | C::kCmdPrecedent;
    Menu* m = cocoa->donneMenuContextuel(0);
    const auto v = Entrees(*m);
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], (std::pair<std::string, long>{"Corriger ce cas", 9}));
    EXPECT_EQ(v[1].first, "-");
    EXPECT_EQ(v[2], (std::pair<std::string, long>{"Détection précédente", 0x200}));
    // The edit entries close the text's menu.
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ(v[v.size() - 4].first, "-");
    EXPECT_EQ(v[v.size() - 3].first, "Couper");
    EXPECT_EQ(v[v.size() - 2].first, "Copier");
    EXPECT_EQ(v[v.size() - 1].first, "Coller");
    // Navigation alone: no separator first.
    ctrl.mesCommandesActives = C::kCmdSuivant;
    m = cocoa->donneMenuContextuel(4);
    EXPECT_TRUE(m->Elements().empty());
    m = cocoa->donneMenuContextuel(6);
    ASSERT_FALSE(m->Elements().empty());
    EXPECT_EQ(m->Elements()[0]->Titre(), "Détection suivante");
}

TEST_F(BarreCorrecteur, ListMenusShowOnlyTheirKindsCommands)
{
    // Type 3: only "show all detections", and only when active.
    ctrl.mesCommandesActives = C::kCmdCorriger | C::kCmdCasSeul;
    // The bit is forced but not active, which must not be enough to show the entry.
    ctrl.mesCommandesForcees = C::kCmdOteChoixCas;
    EXPECT_TRUE(cocoa->donneMenuContextuel(3)->Elements().empty());
    ctrl.mesCommandesActives |= C::kCmdOteChoixCas;
    EXPECT_EQ(Entrees(*cocoa->donneMenuContextuel(3)),
              (std::vector<std::pair<std::string, long>>{{"Afficher toutes les détections", 0x1000000}}));
    // Type 2: never "stop flagging" nor navigation.
    ctrl.mesCommandesActives =
        C::kCmdIgnorer | C::kCmdCasSeul | C::kCmdNePlusSignaler | C::kCmdPrecedent | C::kCmdSuivant;
    ctrl.mesCommandesForcees = 0;
    EXPECT_EQ(Entrees(*cocoa->donneMenuContextuel(2)),
              (std::vector<std::pair<std::string, long>>{{"Ignorer ce cas", 65}}));
    // Type 1 adds the search and only the copy entry.
    const auto v = Entrees(*cocoa->donneMenuContextuel(1));
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v.back().first, "Copier");
    EXPECT_NE(std::find_if(v.begin(), v.end(), [](const auto& e) { return e.first == "Rechercher…"; }), v.end());
    // A type above 6 is read as 6.
    EXPECT_EQ(Entrees(*cocoa->donneMenuContextuel(9)), Entrees(*cocoa->donneMenuContextuel(6)));
}

TEST_F(BarreCorrecteur, ChoosingAnEntrySendsItsTagFromTheMenu)
{
    ctrl.mesCommandesActives = C::kCmdCorriger | C::kCmdCasSeul;
    Menu* m = cocoa->donneMenuContextuel(0);
    ASSERT_FALSE(m->Elements().empty());
    // Enabled by the main menu's rule: every bit of the tag enabled.
    EXPECT_TRUE(cocoa->validateMenuItem(*m->Elements()[0], m));
    cocoa->oublieDerniereCommande();
    cocoa->cmdMenuContextuel(0x2000000 | 140);
    // The tag is split in two: 0x2000000 is the command and 140 the group number. The plain 0x80
    // below is not split, or it would be read as group 128 with no command.
    EXPECT_EQ(cocoa->derniereCommande(), (FenCorrecteurCocoa::Commande{0x2000000, true, 140}));
    cocoa->cmdMenuContextuel(0x80);
    EXPECT_EQ(cocoa->derniereCommande(), (FenCorrecteurCocoa::Commande{0x80, true, 0}));
}

TEST_F(BarreCorrecteur, ARightClickOverTheHiddenDetailsPanelReachesTheText)
{
    // False means the window did not take the click, so no menu of its own may have popped up
    // either.
    EXPECT_FALSE(cocoa->intercepteMenuContextuel(plat::ui::Point{250, 250}));
    EXPECT_EQ(cocoa->dernierMenuSurgi(), nullptr);
}

}  // namespace
