// The page-layout plug-in over a host of the tests: its two action tables
// and the requests they send, the about alert, the text context menu's
// rebuild, the selection's middle and the event that shows it.

#include <gtest/gtest.h>

#include <climits>

#include "hostplugins/publication/ActionsTexo.h"
#include "hostplugins/publication/DynMnuDynamicMenu.h"
#include "hostplugins/publication/TexoActionComponent.h"
#include "hostplugins/publication/TexoActionComponentMC.h"
#include "hostplugins/publication/TexoScriptProvider.h"
#include "tests/hostplugins/publication/FauxMiseEnPage.h"
#include "tests/hostplugins/publication/RequetesOutilEssai.h"

namespace {

using essai_publication::FausseCible;
using essai_publication::FauxContexte;
using essai_publication::FauxModele;
using mise_en_page::ActionID;

// The main menu's tool actions by offset, with the codes the application
// receives for each.
const struct {
    // Added to a component's base to form the full identifier: offset 0x03 becomes 0xCB703 in the
    // main menu and 0xCB723 in the context menu, so one table serves both components.
    ActionID decalage;
    // The name both lookups in ActionsTexo must return for this offset; it also labels a failing
    // row.
    const char* outil;
    // The request's direct parameter, spelled out as four characters by the fixture's reader.
    const char* objet;
    // The work asked for, taken from 'Ouvr'. "null" here is the four-letter code as text, not a
    // missing pointer; it marks the rows that name no particular work.
    const char* ouvrage;
} kActions[] = {
    {0x01, "Correcteur", "OCor", "null"},
    {0x02, "DictionnaireDernierChoisi", "ODic", "null"},
    {0x03, "Definitions", "ODic", "TDef"},
    {0x04, "Synonymes", "ODic", "TSyn"},
    {0x05, "Antonymes", "ODic", "TAnt"},
    {0x06, "Locutions", "ODic", "TLoc"},
    {0x07, "Cooccurrences", "ODic", "TCom"},
    {0x08, "Famille", "ODic", "TFam"},
    {0x09, "Analogies", "ODic", "TAlg"},
    {0x0A, "Citations", "ODic", "TCit"},
    {0x0B, "Anagrammes", "ODic", "TAgr"},
    {0x0C, "Conjugaison", "ODic", "TCjg"},
    {0x0D, "GuideDernierChoisi", "OGui", "null"},
    {0x0E, "Orthographe", "OGui", "TOrt"},
    {0x0F, "Lexique", "OGui", "TLex"},
    {0x10, "Grammaire", "OGui", "TGrm"},
    {0x11, "Syntaxe", "OGui", "TStx"},
    {0x12, "Ponctuation", "OGui", "TPon"},
    {0x13, "Style", "OGui", "TSty"},
    {0x14, "Redaction", "OGui", "TRed"},
    {0x15, "Typographie", "OGui", "TTyp"},
    {0x16, "PointsDeLangue", "OGui", "TPDL"},
    {0x17, "Rectifications", "OGui", "TRct"},
    {0x18, "DictionnaireHistorique", "ODic", "THis"},
    {0x19, "Illustrations", "ODic", "TIll"},
    {0x1A, "GuideHistorique", "OGui", "THis"},
    {0x1B, "Favoris", "OGui", "TFav"},
};

// Inherits the handler that SetUp installs, so requests sent by the components land in `requetes`.
// The tests further down that send no request use plain TEST and need no such setup.
class MiseEnPage : public essai_publication::RequetesOutilEssai {
protected:
    // Runs the whole table through one component. An ASSERT in here leaves this helper but not the
    // calling test, so the caller's next checks still run.
    void VerifieToutes(mise_en_page::IActionComponent& composant, ActionID base)
    {
        // The test calls this twice; without the reset, the second run would count the first one's
        // requests as well.
        requetes.clear();
        for (const auto& a : kActions) composant.DoAction(base + a.decalage);
        // Requests are matched to rows by position, so the counts must agree before the loop
        // indexes both.
        ASSERT_EQ(requetes.size(), std::size(kActions));
        for (std::size_t i = 0; i < requetes.size(); ++i) {
            const auto& r = requetes[i];
            EXPECT_EQ(r.objet, kActions[i].objet) << kActions[i].outil;
            EXPECT_EQ(r.ouvrage, kActions[i].ouvrage) << kActions[i].outil;
            // A request without 'Vers' would read as 0 and fail here.
            EXPECT_EQ(r.version, 300) << kActions[i].outil;
            EXPECT_EQ(r.titre, "") << kActions[i].outil;
            // True when the 'txtr' parameter holds a process serial number, which is how the
            // request names this host.
            EXPECT_TRUE(r.versHote) << kActions[i].outil;
        }
    }
};

TEST_F(MiseEnPage, EachMainAndContextActionOpensItsToolWithVersion300OnThisHost)
{
    FauxContexte contexte;
    TexoActionComponent principal(&contexte);
    TexoActionComponentMC contextuel;
    // The bases lie 0x20 apart: the main table ends at 0xCB71B and the context one runs from
    // 0xCB721 to 0xCB73B, so the two never overlap.
    VerifieToutes(principal, 0xCB700);
    VerifieToutes(contextuel, 0xCB720);
    for (const auto& a : kActions) {
        EXPECT_STREQ(ActionsTexo::OutilActionPrincipale(0xCB700 + a.decalage), a.outil);
        EXPECT_STREQ(ActionsTexo::OutilActionContextuelle(0xCB720 + a.decalage), a.outil);
    }
    // Offset 0, which shows the about alert, is not in the table, so running all the rows must
    // leave the alert unused.
    EXPECT_TRUE(contexte.alerte.vues.empty());
}

TEST_F(MiseEnPage, TheFirstMainActionShowsTheAboutAlertAndSendsNothing)
{
    FauxContexte contexte;
    TexoActionComponent principal(&contexte);
    principal.DoAction(0xCB700);
    ASSERT_EQ(contexte.alerte.vues.size(), 1u);
    EXPECT_EQ(contexte.alerte.vues[0].cle, "0xcb700kTexoAboutBoxStringKey");
    EXPECT_EQ(contexte.alerte.vues[0].boutons, std::vector<std::string>{"OK"});
    EXPECT_EQ(contexte.alerte.vues[0].defaut, 1);
    EXPECT_TRUE(requetes.empty());
    // Without a context to show it in, nothing.
    TexoActionComponent sansContexte;
    // Passes if the call returns without using the null context and sends no request.
    sansContexte.DoAction(0xCB700);
    EXPECT_TRUE(requetes.empty());
}

TEST_F(MiseEnPage, AnIdentifierOutsideAComponentsTableOpensNothing)
{
    FauxContexte contexte;
    TexoActionComponent principal(&contexte);
    TexoActionComponentMC contextuel;
    // The context menu's separator and the gaps around the tables; each
    // component knows only its own table.
    const ActionID horsPrincipal[] = {0xCB6FF, 0xCB71C, 0xCB71D, 0xCB71E, 0xCB720, 0xCB721, 0xCB73B, 0, 0xFFFFFFFF};
    // 0xCB720 is the base itself, offset 0, and opens nothing here, unlike 0xCB700 in the main
    // component. 0xCB73C is one past the last row.
    const ActionID horsContextuel[] = {0xCB700, 0xCB701, 0xCB71B, 0xCB71E, 0xCB720, 0xCB73C, 0xCB740, 0, 0xFFFFFFFF};
    for (ActionID a : horsPrincipal) {
        principal.DoAction(a);
        EXPECT_EQ(ActionsTexo::OutilActionPrincipale(a), nullptr) << std::hex << a;
    }
    for (ActionID a : horsContextuel) {
        contextuel.DoAction(a);
        EXPECT_EQ(ActionsTexo::OutilActionContextuelle(a), nullptr) << std::hex << a;
    }
    // Nothing clears the list between the two loops, so a request from either one would still be
    // here.
    EXPECT_TRUE(requetes.empty());
    EXPECT_TRUE(contexte.alerte.vues.empty());
    // The state update leaves everything as it is.
    contextuel.UpdateActionStates({0xCB721, 0xCB722});
    principal.UpdateActionStates({0xCB700});
    EXPECT_TRUE(requetes.empty());
}

TEST_F(MiseEnPage, OpeningTheTextContextMenuTwiceLeavesOneSeparatorAndThreeEntries)
{
    FauxContexte contexte;
    TexoActionComponentMC contextuel;
    // The rebuild registers its actions under the component the context gives, so this must be set
    // before RebuildMenu.
    contexte.composant = &contextuel;
    DynMnuDynamicMenu menu;
    // The fake menu appends without checking for duplicates, and the fake action manager refuses
    // an identifier it already has. A second pass that did not first remove the old entries would
    // show up in the counts below.
    for (int fois = 0; fois < 2; ++fois) menu.RebuildMenu(&contexte);

    const auto& menus = contexte.actions.menus;
    EXPECT_EQ(menus.Sous("RtMouseText:-"), std::vector<ActionID>{0xCB71E});
    // Each put at position 0: the host shows the last added first.
    EXPECT_EQ(menus.Sous("RtMouseText:Elvorin"), (std::vector<ActionID>{0xCB721, 0xCB722, 0xCB72D}));
    // One separator plus three entries; the total also rules out items left under some other path.
    EXPECT_EQ(menus.entrees.size(), 4u);
    for (const auto& e : menus.entrees) EXPECT_EQ(e.position, 0) << e.action;
    const struct {
        ActionID action;
        const char* nom;
    } attendues[] = {{0xCB721, "Correcteur"}, {0xCB722, "Dictionnaires"}, {0xCB72D, "Guides"}};
    // Three, not four: the separator is placed in the menu without being registered as an action.
    // The check also comes before the at() calls, which throw on a missing key.
    ASSERT_EQ(contexte.actions.actions.size(), 3u);
    for (const auto& a : attendues) {
        const auto& action = contexte.actions.actions.at(a.action);
        EXPECT_EQ(action.nom, a.nom);
        EXPECT_EQ(action.zone, "KBSCE Other");
        EXPECT_EQ(action.proprietaire, &contextuel);
    }
}

TEST_F(MiseEnPage, TheContextMenusEntriesOpenTheCorrectorAndTheLastChosenDictionaryAndGuide)
{
    FauxContexte contexte;
    TexoActionComponentMC contextuel;
    contexte.composant = &contextuel;
    // A temporary is enough, since the entries and actions live on in the context's managers.
    DynMnuDynamicMenu().RebuildMenu(&contexte);
    const struct {
        ActionID action;
        const char* objet;
    } cas[] = {{0xCB721, "OCor"}, {0xCB722, "ODic"}, {0xCB72D, "OGui"}};
    // The fake calls DoAction on the registered owner, so this covers the path from registration
    // to request. 0xCB722 is offset 0x02 and 0xCB72D offset 0x0D, the two last-chosen rows.
    for (const auto& c : cas) ASSERT_TRUE(contexte.actions.Choisis(c.action)) << std::hex << c.action;
    EXPECT_FALSE(contexte.actions.Choisis(0xCB71E)) << "the separator is no registered action";
    ASSERT_EQ(requetes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requetes[i].objet, cas[i].objet);
        EXPECT_EQ(requetes[i].ouvrage, "null") << "the work's last chosen tool";
        EXPECT_EQ(requetes[i].version, 300);
    }
}

TEST_F(MiseEnPage, AContextWithoutItsManagersOrComponentChangesNoMenu)
{
    // One missing piece per pass, with the other two present, so each check in the rebuild is
    // reached on its own.
    enum Manque { Actions, Menus, Composant };
    for (Manque m : {Actions, Menus, Composant}) {
        FauxContexte contexte;
        TexoActionComponentMC contextuel;
        contexte.composant = m == Composant ? nullptr : &contextuel;
        contexte.avecActions = m != Actions;
        contexte.actions.sansMenus = m == Menus;
        // What an earlier rebuild left stays.
        contexte.actions.menus.AddMenuItem(0xCB721, "RtMouseText:Elvorin", 0);
        DynMnuDynamicMenu().RebuildMenu(&contexte);
        // Removing old entries before knowing that all three pieces exist would lose this one and
        // leave 0.
        EXPECT_EQ(contexte.actions.menus.entrees.size(), 1u) << m;
        EXPECT_TRUE(contexte.actions.actions.empty()) << m;
    }
    // No expectation follows; the call just has to return when given a null context.
    DynMnuDynamicMenu().RebuildMenu(nullptr);
}

TEST_F(MiseEnPage, AnEntryTheActionManagerRefusesIsNotPutInTheMenu)
{
    FauxContexte contexte;
    TexoActionComponentMC contextuel;
    contexte.composant = &contextuel;
    contexte.actions.refuse = true;
    DynMnuDynamicMenu().RebuildMenu(&contexte);
    EXPECT_TRUE(contexte.actions.menus.Sous("RtMouseText:Elvorin").empty());
    // The separator does not go through AddAction, so the refusal does not affect it.
    EXPECT_EQ(contexte.actions.menus.Sous("RtMouseText:-"), std::vector<ActionID>{0xCB71E});
}

TEST(SelectionMiseEnPage, TheTextSideGivesTheMiddleOfItsRangeInWholeNumbers)
{
    const struct {
        std::int32_t debut, fin;
        bool valide;
        int statut;
        std::int32_t milieu;
    } cas[] = {
        {10, 20, true, 0, 15}, {10, 21, true, 0, 15},
        {7, 7, true, 0, 7},  // a caret: its position
        {0, 1, true, 0, 0},    {INT_MAX - 1, INT_MAX, true, 0, INT_MAX - 1},
        {3, 9, false, 1, -99},  // no valid range: unchanged
    };
    // Halves round down: 10 to 21 gives 15. The pair ending at INT_MAX would overflow if the
    // bounds were simply added in 32 bits; start plus half the length gives INT_MAX - 1.
    for (const auto& c : cas) {
        FausseCible cible;
        cible.debut = c.debut;
        cible.fin = c.fin;
        cible.valide = c.valide;
        MySelectionSuiteCSB cote(&cible);
        // A value no valid case expects, so an output left untouched on failure can be told from
        // one that was written.
        std::int32_t milieu = -99;
        EXPECT_EQ(cote.GetMiddleOfSelection(milieu), c.statut) << c.debut << "," << c.fin;
        EXPECT_EQ(milieu, c.milieu) << c.debut << "," << c.fin;
    }
    std::int32_t milieu = -99;
    EXPECT_EQ(MySelectionSuiteCSB(nullptr).GetMiddleOfSelection(milieu), 1);
}

TEST(SelectionMiseEnPage, TheAbstractSideTakesTheFirstConcreteSideWithText)
{
    FausseCible sansTexte, texte;
    sansTexte.valide = false;
    texte.debut = 40;
    texte.fin = 50;
    essai_publication::FausseSelection selection;
    std::int32_t milieu = -1;
    // Points to a member of `selection` and stays valid as long as it does. The same pointer is
    // used throughout, so sides added later must be found at call time.
    IMySelectionSuite* abstrait = selection.QueryIntegratorSuite(0xCB700);
    ASSERT_NE(abstrait, nullptr);
    EXPECT_EQ(abstrait->GetMiddleOfSelection(milieu), 1) << "no side";
    selection.AjouteTexte(&sansTexte);
    EXPECT_EQ(abstrait->GetMiddleOfSelection(milieu), 1);
    selection.AjouteTexte(&texte);
    // The first side still has no range and is passed over; the second gives 45, halfway between
    // 40 and 50.
    EXPECT_EQ(abstrait->GetMiddleOfSelection(milieu), 0);
    EXPECT_EQ(milieu, 45);
    // A selection whose dispatch names the suite under another identifier
    // reaches no side.
    selection.identifiantSuite = 0xCB701;
    milieu = -1;
    EXPECT_EQ(abstrait->GetMiddleOfSelection(milieu), 1);
    EXPECT_EQ(MySelectionSuiteASB(nullptr).GetMiddleOfSelection(milieu), 1);
}

// The event that shows the selection, from a layout whose story holds a
// selection of the case's range.
TEST(MontreSelection, TheEventShowsTheCharacterAtTheMiddleOfTheSelection)
{
    enum Manque { Rien, Vue, Selection, Suite, Modele, Texte };
    const struct {
        const char* nom;
        std::int32_t debut, fin;
        Manque manque;
        bool montre;
        // Read only when `montre` is true. 120 to 131 gives 125; -6 to -2 has its middle at -4,
        // which is raised to 0.
        std::int32_t position;
    } cas[] = {
        {"a word", 120, 131, Rien, true, 125},
        {"a caret shows the character at it", 64, 64, Rien, true, 64},
        {"a caret at the start", 0, 0, Rien, true, 0},
        {"a middle before the text starts shows its start", -6, -2, Rien, true, 0},
        {"no context view", 10, 20, Vue, false, 0},
        {"no selection", 10, 20, Selection, false, 0},
        {"a selection without the suite", 10, 20, Suite, false, 0},
        {"no text model", 10, 20, Modele, false, 0},
        {"no text selection", 10, 20, Texte, false, 0},
    };
    for (const auto& c : cas) {
        FauxContexte contexte;
        FauxModele modele;
        modele.longueur = 400;
        FausseCible cible;
        cible.debut = c.debut;
        cible.fin = c.fin;
        cible.valide = c.manque != Texte;
        contexte.selection.AjouteTexte(&cible);
        contexte.selection.modele = c.manque == Modele ? nullptr : &modele;
        contexte.selection.avecSuite = c.manque != Suite;
        contexte.avecVue = c.manque != Vue;
        contexte.avecSelection = c.manque != Selection;
        TexoScriptProvider fournisseur;
        // Success is expected even when nothing can be shown: the result says the event was
        // recognised, not that the view moved.
        EXPECT_EQ(fournisseur.HandleEvent(0x65536877, &contexte), mise_en_page::ScriptProviderBase::kSucces) << c.nom;
        ASSERT_EQ(contexte.vue.montres.size(), c.montre ? 1u : 0u) << c.nom;
        if (!c.montre) continue;
        EXPECT_EQ(contexte.vue.montres[0].modele, &modele) << c.nom;
        EXPECT_EQ(contexte.vue.montres[0].debut, c.position) << c.nom;
        // A single character is shown, however long the selection is.
        EXPECT_EQ(contexte.vue.montres[0].longueur, 1) << c.nom;
    }
}

TEST(MontreSelection, AnyOtherEventGoesToTheBaseProvider)
{
    FauxContexte contexte;
    FausseCible cible;
    cible.debut = 3;
    cible.fin = 5;
    // With a valid selection and a view in place, an empty list below means the event was not
    // acted on, not that there was nothing to show.
    contexte.selection.AjouteTexte(&cible);
    TexoScriptProvider fournisseur;
    // The neighbouring event code, zero, and an action identifier, which means nothing as an
    // event.
    for (ActionID e : {0x65536878u, 0u, 0xCB700u})
        EXPECT_EQ(fournisseur.HandleEvent(e, &contexte), mise_en_page::ScriptProviderBase::kNonTraite) << e;
    EXPECT_TRUE(contexte.vue.montres.empty());
    EXPECT_EQ(fournisseur.HandleEvent(0x65536877, nullptr), mise_en_page::ScriptProviderBase::kSucces);
}

}  // namespace
