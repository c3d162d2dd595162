// The dictionaries window as its article tabs reach it: the tabs of its own
// stack get the window, the consultation titles of their context menus, the
// items every context menu ends with, the note to print and the print
// command sent to the selected tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/DPanneauRecherche.h"
#include "app/shell/UtilitairesImpression.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "platform/ui/VueOnglets.h"
#include "platform/web/PreferencesWeb.h"
#include "platform/web/VueWeb.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/fenetre/PileEssai.h"

namespace {

using namespace ouvrages_essai;
using Cocoa = FenDictionnairesCocoa;

// Minimal tab: an empty view and a prendsOuvrage that ignores its controller, so a test sees only
// what the stack and the window do to it. The constructor's "defs" is fixed, yet the same class is
// also filed under kTabAnag below; the key given to prendsTab is what the tests vary.
class TabSimple : public TabOuvrages {
public:
    TabSimple() : TabOuvrages("defs", "Définitions", std::make_unique<plat::ui::Vue>()) {}
    void prendsOuvrage(CtrlDictionnaires*) override {}
};

// Differs from TabSimple only by the RepondImpression interface, which is the contrast the print
// test rests on. Both validations answer true, so they never stand in the way of a print.
class TabImprimable : public TabSimple, public RepondImpression {
public:
    void print() override { ++impressions; }
    bool validateMenuItem(const plat::ui::ElementMenu&) override { return true; }
    bool validateToolbarItem(const std::string&) override { return true; }
    int impressions = 0;
};

// Gives the find panel a client. The pointer handed out is to a member, so it is valid only while
// the tab lives.
class TabCherchable : public TabSimple, public RepondClientRecherche {
public:
    plat::ui::Vue* clientRecherche() override { return &page; }
    plat::web::VueWeb page;
};

// Member order matters: the settings and the application are built before the window and destroyed
// after it. The reference cocoa is bound through fen, so fen must be declared first, and cocoa
// must not be used once fen has been reset.
class Onglets : public ::testing::Test {
protected:
    Onglets() : fen(std::make_unique<FenBibliotheque>()), cocoa(*fen->DonneFenCocoa()) {}
    PileOngletsArticles& Pile() { return *cocoa.pileArticles(); }

    fenetre_essai::ReglagesEssai reglages;
    AppliEnregistreuse appli;
    std::unique_ptr<FenBibliotheque> fen;
    Cocoa& cocoa;
};

TEST_F(Onglets, ATabOfTheWindowsStackReachesTheWindow)
{
    ASSERT_NE(cocoa.pileArticles(), nullptr);
    auto tab = std::make_unique<TabSimple>();
    // Ownership moves to the stack on the next step; this raw pointer stays usable because the
    // stack keeps the tab.
    TabSimple* defs = tab.get();
    // Given after the window loaded: it gets the window on first use.
    Pile().pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    EXPECT_EQ(defs->ctrlFen, nullptr);
    // The lookup is itself the first use: ctrlFen is null just before it and set just after, so
    // these checks cannot change places.
    ASSERT_NE(Pile().afficheurPourTypeDico(TexoDefs::kDefinitions), nullptr);
    EXPECT_EQ(defs->ctrlFen, static_cast<IFenDictionnaires*>(&cocoa));
    // Taken away from the window, the tabs forget it.
    Pile().metsFenetre(nullptr);
    // The change reaches a tab already in use at once, with no new lookup; the same holds when the
    // window is given back.
    EXPECT_EQ(defs->ctrlFen, nullptr);
    Pile().metsFenetre(&cocoa);
    EXPECT_EQ(defs->ctrlFen, static_cast<IFenDictionnaires*>(&cocoa));
}

// Built without the fixture, so no window exists at all. The view is declared before the stack
// that receives its address and therefore outlives it.
TEST(OngletsSansFenetre, AStackWithoutWindowLeavesItsTabsWithout)
{
    plat::ui::VueOnglets vue;
    PileOngletsArticles pile(&vue, nullptr, nullptr);
    auto tab = std::make_unique<TabSimple>();
    TabSimple* defs = tab.get();
    pile.pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    // The same lookup that hands over a window in the previous test still finds the tab here, but
    // has nothing to hand over.
    ASSERT_NE(pile.afficheurPourTypeDico(TexoDefs::kDefinitions), nullptr);
    EXPECT_EQ(defs->ctrlFen, nullptr);
}

TEST_F(Onglets, TheWindowIsThePrintDelegateOfItsWindow)
{
    // No note without a chosen word: the footer band is the short one.
    EXPECT_FALSE(cocoa.uneNoteEstAffichee());
    // The printing helpers start from the plain window and must reach the same answer as the
    // direct call above.
    EXPECT_FALSE(UtilitairesImpression::uneNoteEstAffichee(fen->DonneFenetre()));
    EXPECT_EQ(UtilitairesImpression::bandePiedDePage(fen->DonneFenetre()), UtilitairesImpression::kBandeSansNote);
    EXPECT_FALSE(UtilitairesImpression::noteAImprimer(fen->DonneFenetre()).has_value());
}

TEST_F(Onglets, TheConsultationTitleNamesTheWordOnlyWithALibrary)
{
    const std::string titre = cocoa.titrePourTypeDictionnaire(1, u"maison").Texte();
    EXPECT_NE(titre.find("maison"), std::string::npos) << titre;
    // The title's plain text must carry no markup left over from its source.
    EXPECT_EQ(titre.find("<b>"), std::string::npos) << titre;
    // Type 0 is the active work's title.
    const auto actif = fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif();
    // Compared with the title of whichever type is active, not with a fixed string, so the check
    // does not depend on the default work.
    EXPECT_EQ(cocoa.titrePourTypeDictionnaire(0, u"maison").Texte(),
              cocoa.titrePourTypeDictionnaire(static_cast<int>(actif), u"maison").Texte());
    // Without library there is no title.
    cocoa.prendsFenBibliotheque(nullptr);
    EXPECT_EQ(cocoa.titrePourTypeDictionnaire(1, u"maison").Texte(), "");
    // The library is put back so that the fixture takes the window down in its usual state.
    cocoa.prendsFenBibliotheque(fen.get());
}

TEST_F(Onglets, TheContextMenuEndsWithTheHistoryMovesThatWalkBack)
{
    // Two consultations are the least that give a step back: the history holds zibroulettes then
    // blorpatte, and stands on the second.
    fen->Consulte(U("zibroulettes"), nullptr, TexoDefs::kDefinitions, false);
    fen->Consulte(U("blorpatte"), nullptr, TexoDefs::kDefinitions, false);
    ASSERT_EQ(cocoa.vedette()->stringValue(), "blorpatte");
    plat::web::ElementsMenuWeb elements;
    // Stands for what the web view already offers; it must stay first, giving 1 + 2 = 3 items.
    elements.push_back(std::make_unique<plat::ui::ElementMenu>("déjà là", 7));
    plat::web::VueWeb vue;
    cocoa.ajouteItemsMenuCtxlWebView(elements, vue);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->Titre(), "déjà là");
    EXPECT_EQ(elements[1]->Titre(), "Recherche précédente");
    EXPECT_EQ(elements[1]->Tag(), Cocoa::kTagPrecedent);
    EXPECT_EQ(elements[2]->Titre(), "Recherche suivante");
    EXPECT_EQ(elements[2]->Tag(), Cocoa::kTagSuivant);
    // Copies: the window's menu keeps its own items.
    EXPECT_EQ(cocoa.menuCtxlWebView().Elements().size(), 2u);
    EXPECT_NE(elements[1].get(), cocoa.menuCtxlWebView().Elements()[0].get());
    // A copy must carry the action as well as the title and tag: choosing it moves from blorpatte
    // back to zibroulettes, and the next item returns.
    elements[1]->Choisis();
    EXPECT_EQ(cocoa.vedette()->stringValue(), "zibroulettes");
    elements[2]->Choisis();
    EXPECT_EQ(cocoa.vedette()->stringValue(), "blorpatte");
}

TEST(NoteImprimee, TheNoteIsCutToItsZonesInAnyCaseAndSetInTheSmallFace)
{
    struct Cas {
        const char* html;
        std::vector<const char*> gardes;
        std::vector<const char*> otes;
    };
    // The first row has two zones with "entre" between them. It is kept, so the cut runs from the
    // first opening to the last closing rather than zone by zone. The row also mixes letter case
    // and gives one opening tag an attribute.
    const Cas cas[] = {
        {"<p>avant</p><ZoneNote id=\"1\"><p>un</p></zonenote><p>entre</p><zonenote><p>deux</p></ZONENOTE><p>après</p>",
         {"un", "entre", "deux"},
         {"avant", "après"}},
        // Either end missing: the whole text.
        {"<p>avant</p><zonenote><p>seul</p>", {"avant", "seul"}, {}},
        {"<p>avant</p><p>seul</p></zonenote>", {"avant", "seul"}, {}},
        // A closing before the opening only: the whole text.
        {"<p>avant</p></zonenote><zonenote><p>seul</p>", {"avant", "seul"}, {}},
    };
    for (const Cas& c : cas) {
        const plat::ui::TexteAttribue note = Cocoa::NotePourImpression(c.html);
        for (const char* g : c.gardes) EXPECT_NE(note.Texte().find(g), std::string::npos) << c.html;
        for (const char* o : c.otes) EXPECT_EQ(note.Texte().find(o), std::string::npos) << c.html;
        // Without this the loop below would pass on a text with no ranges, having checked no font.
        ASSERT_FALSE(note.Plages().empty()) << c.html;
        for (const auto& plage : note.Plages()) {
            // Stops the test before the optional font is dereferenced on the next step.
            ASSERT_TRUE(plage.Attributs().police.has_value()) << c.html;
            EXPECT_EQ(plage.Attributs().police->taille, 8) << c.html;
        }
    }
    EXPECT_EQ(Cocoa::NotePourImpression("").Texte(), "");
}

TEST_F(Onglets, PrintGoesToTheSelectedTabWhenItPrints)
{
    // No tab shown: nothing printed.
    EXPECT_FALSE(cocoa.print());
    auto tab = std::make_unique<TabImprimable>();
    TabImprimable* defs = tab.get();
    Pile().pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    auto simple = std::make_unique<TabSimple>();
    Pile().pile().prendsTab(FenPileOuvrages::kTabAnag, std::move(simple));
    Pile().selectionneOnglet(Pile().afficheurPourTypeDico(TexoDefs::kDefinitions));
    EXPECT_TRUE(cocoa.print());
    EXPECT_EQ(defs->impressions, 1);
    // A tab that does not print is skipped.
    Pile().selectionneOnglet(Pile().afficheurPourTypeDico(TexoDefs::kAnagrammes));
    EXPECT_FALSE(cocoa.print());
    // Still 1: with a tab that cannot print selected, the command does not fall back on the
    // printable one.
    EXPECT_EQ(defs->impressions, 1);
}

TEST_F(Onglets, PageLayoutRunsOverTheWindow)
{
    // The count belongs to the class, not to this window, so only the difference is checked.
    const int avant = plat::ui::PanneauMiseEnPage::NombreDemandes();
    cocoa.runPageLayout();
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::NombreDemandes(), avant + 1);
    EXPECT_EQ(plat::ui::PanneauMiseEnPage::DerniereFenetre(), fen->DonneFenetre());
}

TEST_F(Onglets, TheArticlesTakeTheDictionariesFontOfTheSettings)
{
    using plat::web::PreferencesWeb;
    // PourIdentifiant returns a reference to shared preferences: what the window writes under this
    // identifier shows through defs, and a value set here is what the window finds.
    PreferencesWeb& defs = PreferencesWeb::PourIdentifiant(Cocoa::kPreferencesDefinitions);
    PreferencesWeb& note = PreferencesWeb::PourIdentifiant(Cocoa::kPreferencesNote);
    // Shown: the settings' font of the dictionaries (in memory: Cochin at
    // 12 points, 16 pixels).
    EXPECT_EQ(defs.policeStandard, "Cochin");
    // 12 points at 96 pixels and 72 points to the inch: 12 × 96 / 72 = 16.
    EXPECT_EQ(defs.taillePolice, 16);
    EXPECT_EQ(defs.policeSansEmpattement, "Lucida Grande");
    EXPECT_EQ(note.policeSansEmpattement, "Lucida Grande");
    EXPECT_EQ(cocoa.noteView()->IdentifiantPreferences(), Cocoa::kPreferencesNote);
    // A change of settings applies again; without settings nothing changes.
    defs.policeStandard = "Times";
    // Overwrites the "Times" set just before, which proves the font is written again and not
    // merely left from the window's creation.
    fen->AppliqueReglages();
    EXPECT_EQ(defs.policeStandard, "Cochin");
    defs.policeStandard = "Times";
    Prefs::MetsInstance(nullptr);
    cocoa.ajustePoliceCaracteresDictionnaires();
    EXPECT_EQ(defs.policeStandard, "Times");
    // The instance is global, so it is restored before the fixture is torn down.
    Prefs::MetsInstance(&reglages.prefs);
}

TEST_F(Onglets, TheFindPanelServesTheSelectedTabWithAPage)
{
    DPanneauRecherche& panneau = DPanneauRecherche::panneauRecherche();
    auto tab = std::make_unique<TabCherchable>();
    Pile().pile().prendsTab(FenPileOuvrages::kTabDefs, std::move(tab));
    Pile().pile().prendsTab(FenPileOuvrages::kTabAnag, std::make_unique<TabSimple>());
    OngletOuvrage* defs = Pile().afficheurPourTypeDico(TexoDefs::kDefinitions);
    OngletOuvrage* anag = Pile().afficheurPourTypeDico(TexoDefs::kAnagrammes);
    // The tab is passed directly and none has been selected yet; the later steps go through the
    // selection instead.
    cocoa.reinitialisePanneauRecherche(defs);
    EXPECT_TRUE(cocoa.peutChercher());
    ASSERT_NE(cocoa.clientRecherche(), nullptr);
    EXPECT_EQ(panneau.DonneClient(), cocoa.clientRecherche());
    // A tab without a page: the panel forgets this window's client.
    cocoa.reinitialisePanneauRecherche(anag);
    EXPECT_FALSE(cocoa.peutChercher());
    EXPECT_EQ(panneau.DonneClient(), nullptr);
    // The command serves the selected tab; the window becoming key too.
    Pile().selectionneOnglet(defs);
    // The panel was left without a client, so finding one again shows that the command looked up
    // the selected tab.
    cocoa.actionPanneauRecherche(DPanneauRecherche::kMontre);
    EXPECT_TRUE(cocoa.peutChercher());
    EXPECT_EQ(panneau.DonneClient(), cocoa.clientRecherche());
    Pile().selectionneOnglet(anag);
    fen->DonneFenetre()->DevientCle();
    EXPECT_FALSE(cocoa.peutChercher());
    // The window going forgets its client in the panel.
    Pile().selectionneOnglet(defs);
    cocoa.windowDidBecomeKey();
    // A client must be present first, or the null expected after the reset would prove nothing.
    ASSERT_NE(panneau.DonneClient(), nullptr);
    // Destroys the window early; from here only the panel may be touched, since cocoa refers to an
    // object that is gone.
    fen.reset();
    EXPECT_EQ(panneau.DonneClient(), nullptr);
}

}  // namespace
