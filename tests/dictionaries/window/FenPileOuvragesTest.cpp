// Tests of the tab stack: the tab of each work's type, adding and selecting
// tabs with the text size factor, the options saved at its end, the panels
// built at its loading and the room left for the note.

#include "dictionaries/window/FenPileOuvrages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/TexoDefs.h"
#include "platform/ui/VueOnglets.h"

namespace {

// Shared by reference between the tabs of a stack. It must be declared before the Pile, whose
// destruction still writes lines to it.
struct Journal {
    std::vector<std::string> lignes;
};

class TabEssai : public TabOuvrages, public RepondTailleTexte {
public:
    TabEssai(const std::string& id, Journal& j) : TabOuvrages(id, id, nullptr), journal(j) {}
    void prendsOuvrage(CtrlDictionnaires*) override {}
    // The factor is written with six decimals, so 1.5 on the tab "syns" gives "syns ×1.500000".
    void setTextSizeMultiplier(float f) override { journal.lignes.push_back(identifier() + " ×" + std::to_string(f)); }
    Journal& journal;
};

// Adds the two optional roles, saving and panel building, to a tab, so the journal shows which of
// the able tabs the stack really calls.
class TabPreferences final : public TabEssai, public RepondSauvegardePreferences, public RepondAjoutePanneaux {
public:
    using TabEssai::TabEssai;
    void sauvegardePreferences() override { journal.lignes.push_back(identifier() + " sauvegarde"); }
    void ajoutePanneaux() override { journal.lignes.push_back(identifier() + " panneaux"); }
};

// A stack with its seven tabs.
struct Pile {
    explicit Pile(Journal& j) : vue(plat::ui::Rect{0, 100, 400, 300})
    {
        pile = std::make_unique<FenPileOuvrages>();
        pile->pileOuvragesView = &vue;
        // Indexed by Emplacement, so the names must follow the order of that enumeration.
        const char* noms[] = {"defs", "syns", "anag", "conj", "combi", "illus", "wiki"};
        for (int e = 0; e < FenPileOuvrages::kNbTabs; ++e) {
            const bool prefs =
                e == FenPileOuvrages::kTabSyns || e == FenPileOuvrages::kTabAnag || e == FenPileOuvrages::kTabConj;
            std::unique_ptr<TabOuvrages> t;
            if (prefs)
                t = std::make_unique<TabPreferences>(noms[e], j);
            else
                t = std::make_unique<TabEssai>(noms[e], j);
            pile->prendsTab(static_cast<FenPileOuvrages::Emplacement>(e), std::move(t));
        }
    }
    // Declared before `pile` so that it is destroyed after it: the stack holds a plain pointer to
    // this view.
    plat::ui::VueOnglets vue;
    std::unique_ptr<FenPileOuvrages> pile;
};

TEST(FenPileOuvrages, LOngletDeChaqueTypeDOuvrage)
{
    Journal j;
    Pile p(j);
    auto& f = *p.pile;
    struct Cas {
        int type;
        TabOuvrages* tab;
    };
    // Types 1 to 15 each have a tab, and several share one, such as 2 and 3 for the synonyms. The
    // values 0, 16, 255, -1 and 1000 check that anything outside gives null.
    const Cas cas[] = {
        {0, nullptr},           {1, f.tabDefs()},  {2, f.tabSyns()},   {3, f.tabSyns()},  {4, f.tabDefs()},
        {5, f.tabCombi()},      {6, f.tabAnag()},  {7, f.tabAnag()},   {8, f.tabDefs()},  {9, f.tabDefs()},
        {10, f.tabWikipedia()}, {11, f.tabAnag()}, {12, f.tabIllus()}, {13, f.tabConj()}, {14, f.tabAnag()},
        {15, f.tabDefs()},      {16, nullptr},     {255, nullptr},     {-1, nullptr},     {1000, nullptr},
    };
    for (const Cas& c : cas) EXPECT_EQ(f.afficheurPourTypeDico(c.type), c.tab) << c.type;
}

TEST(FenPileOuvrages, UnOngletNEstAjouteQuUneFois)
{
    Journal j;
    Pile p(j);
    p.pile->addTabViewItem(p.pile->tabSyns());
    p.pile->addTabViewItem(p.pile->tabSyns());
    p.pile->addTabViewItem(p.pile->tabDefs());
    // Four calls leave two tabs: the repeated one and the null are ignored. The first tab added
    // stays selected when the second arrives.
    p.pile->addTabViewItem(nullptr);
    EXPECT_EQ(p.vue.NombreOnglets(), 2);
    EXPECT_EQ(p.vue.IdentifiantOnglet(0), "syns");
    EXPECT_EQ(p.pile->selectedTabViewItem(), p.pile->tabSyns());
}

TEST(FenPileOuvrages, UnAutreOngletChoisiRecoitLeFacteurCourant)
{
    Journal j;
    Pile p(j);
    p.pile->awakeFromNib();
    EXPECT_EQ(p.pile->textSizeMultiplier(), 1.0f);
    p.pile->selectTabViewItem(p.pile->tabDefs());
    p.pile->setTextSizeMultiplier(1.5f);
    // Drops what the earlier calls wrote, so the single line expected below can come only from the
    // selection.
    j.lignes.clear();
    // This tab was never added: selecting it adds it, hence the two tabs counted at the end.
    p.pile->selectTabViewItem(p.pile->tabSyns());
    EXPECT_EQ(p.pile->selectedTabViewItem(), p.pile->tabSyns());
    EXPECT_EQ(j.lignes, (std::vector<std::string>{"syns ×1.500000"}));
    // 0 and a negative factor keep the stored one.
    p.pile->setTextSizeMultiplier(-2);
    EXPECT_EQ(p.pile->textSizeMultiplier(), 1.5f);
    EXPECT_EQ(p.vue.NombreOnglets(), 2);
}

TEST(FenPileOuvrages, PanneauxAuChargementEtPreferencesALaFin)
{
    Journal j;
    {
        Pile p(j);
        p.pile->awakeFromNib();
        // Three tabs can build panels, yet only "conj" is asked to at loading. At the end it is
        // the reverse: "syns" and "anag" save, "conj" does not.
        EXPECT_EQ(j.lignes, (std::vector<std::string>{"conj panneaux"}));
        j.lignes.clear();
    }
    // Read after the block, because the saving happens when the stack is destroyed.
    EXPECT_EQ(j.lignes, (std::vector<std::string>{"syns sauvegarde", "anag sauvegarde"}));
}

TEST(FenPileOuvrages, LaPileLaisseLaPlaceDeLaNote)
{
    Journal j;
    Pile p(j);
    plat::ui::Vue contenu(plat::ui::Rect{0, 0, 400, 400});
    // A note 60 high: the stack's bottom one point above it, its top kept.
    p.pile->espaceDisponibleChange(60, &contenu);
    // The view began at 100 with a height of 300, so its top is at 400. A bottom at 60 + 1 = 61
    // leaves 400 - 61 = 339, and the painted band fills the one point between 60 and 61.
    EXPECT_EQ(p.vue.Cadre(), (plat::ui::Rect{0, 61, 400, 339}));
    EXPECT_EQ(p.pile->BandeFondPeinte(), (plat::ui::Rect{0, 60, 400, 1}));
    // No note: the stack goes down to 0.
    p.pile->espaceDisponibleChange(0, &contenu);
    EXPECT_EQ(p.vue.Cadre(), (plat::ui::Rect{0, 0, 400, 400}));
    EXPECT_EQ(p.pile->BandeFondPeinte(), (plat::ui::Rect{}));
}

}  // namespace

namespace {

TEST(FenPileOuvrages, UnOngletRemplaceQuitteLaPileAvecSaVue)
{
    Journal j;
    Pile p(j);
    p.pile->addTabViewItem(p.pile->tabDefs());
    p.pile->addTabViewItem(p.pile->tabWikipedia());
    ASSERT_EQ(p.vue.NombreOnglets(), 2);
    p.pile->prendsTab(FenPileOuvrages::kTabDefs, std::make_unique<TabEssai>("defs2", j));
    // The replaced tab's view leaves at once and the wiki tab moves to index 0. The new tab is not
    // put in its place: it enters the view when it is selected below.
    EXPECT_EQ(p.vue.NombreOnglets(), 1);
    EXPECT_EQ(p.vue.IndexDeVue(*p.pile->tabWikipedia()->view()), 0);
    p.pile->selectTabViewItem(p.pile->tabDefs());
    EXPECT_EQ(p.vue.NombreOnglets(), 2);
    EXPECT_EQ(p.pile->selectedTabViewItem(), p.pile->tabDefs());
    // A tab never added is replaced without touching the stack.
    p.pile->prendsTab(FenPileOuvrages::kTabSyns, std::make_unique<TabEssai>("syns2", j));
    EXPECT_EQ(p.vue.NombreOnglets(), 2);
}

}  // namespace
