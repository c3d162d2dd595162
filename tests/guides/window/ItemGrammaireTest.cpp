// Tests of the guides outline rows: insertion, searches by rule number and
// identifier, the class-wide search over the guide roots, paths and the
// selection in an outline view.

#include "guides/window/ItemGrammaire.h"

#include <gtest/gtest.h>

#include "guides/window/ArticleOutlineView.h"
#include "guides/window/ItemGrammaireFavoris.h"

namespace {

// Creating the item with a parent already attaches it there, at index ordre, or at the end for -1;
// no addChild call is needed.
std::shared_ptr<ItemGrammaire> Item(const char* mot, ItemGrammaire* parent, int noRegle, long ordre = -1)
{
    auto item = ItemGrammaire::initWithString(mot, parent, ordre);
    item->setNoRegle(noRegle);
    return item;
}

// Three guides as roots of the class, restored at the end.
class RacinesEssai : public ::testing::Test {
protected:
    // The tree, by root index: 0 is Orthographe (1) with Accord (136); 1 is Rédaction (2) with
    // Abréviation (3), which holds Ordinaux (700), then L’heure (716); 2 is Favoris (115). The
    // indexes and rule numbers expected in the tests come from this layout.
    void SetUp() override
    {
        sauvees = ItemGrammaire::Racines();
        // Racines gives a reference to the list shared by the class, so the copy has to be taken
        // before it is cleared.
        ItemGrammaire::Racines().clear();
        orthographe = Item("Orthographe", nullptr, 1);
        redaction = Item("Rédaction", nullptr, 2);
        abreviation = Item("Abréviation", redaction.get(), 3);
        ordinaux = Item("Ordinaux", abreviation.get(), 700);
        heure = Item("L’heure", redaction.get(), 716);
        // The returned pointer is dropped: the parent keeps its child alive, and a test reaches it
        // later through childAtIndex(0).
        Item("Accord", orthographe.get(), 136);
        favoris = ItemGrammaireFavoris::initWithString("Favoris", nullptr, -1);
        favoris->setNoRegle(115);
        ItemGrammaire::Racines() = {orthographe, redaction, favoris};
    }
    // The framework calls this even after a fatal assertion in a test, so a failure here does not
    // leave these roots to later tests.
    void TearDown() override { ItemGrammaire::Racines() = sauvees; }

    std::vector<std::shared_ptr<ItemGrammaire>> sauvees;
    // These members share ownership of the items, so the plain pointers compared in the tests stay
    // valid even after a test clears the class's list.
    std::shared_ptr<ItemGrammaire> orthographe, redaction, abreviation, ordinaux, heure, favoris;
};

TEST_F(RacinesEssai, TrouveNoRegleCorrigeLIndexDuGuide)
{
    int guide = 0;  // the wrong guide
    // Rule 716 lies under root 1 while the index says 0, so the search has to go on to the other
    // roots and then write back the index where it found the item.
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(716, &guide), heure.get());
    EXPECT_EQ(guide, 1);
    // The right guide is searched first and the index stays.
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(700, &guide), ordinaux.get());
    EXPECT_EQ(guide, 1);
    // There are three roots, so 7 must not be used as a subscript. The search still covers every
    // root and finds 136 under root 0.
    guide = 7;  // past the roots
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(136, &guide), orthographe->childAtIndex(0));
    EXPECT_EQ(guide, 0);
    // A null pointer searches every root.
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(115, nullptr), favoris.get());
    // Absent: null, the index -1; rule 0: null, the index untouched.
    guide = 1;
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(999, &guide), nullptr);
    EXPECT_EQ(guide, -1);
    guide = 1;
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(0, &guide), nullptr);
    EXPECT_EQ(guide, 1);
    // Clearing empties only the class's list. With no roots at all, the search gives null.
    ItemGrammaire::Racines().clear();
    EXPECT_EQ(ItemGrammaire::trouveNoRegle(716, nullptr), nullptr);
}

TEST_F(RacinesEssai, CheminCompletEtDescription)
{
    // The path runs from the root down to the item itself, joined by " > "; a root's path is just
    // its own word.
    EXPECT_EQ(ordinaux->donneCheminComplet(), "Rédaction > Abréviation > Ordinaux");
    EXPECT_EQ(redaction->donneCheminComplet(), "Rédaction");
    ordinaux->setEstItalique(true);
    const std::string d = ordinaux->description();
    // The description contains addresses that change from run to run, so only its start and fixed
    // fragments are compared.
    EXPECT_EQ(d.rfind("ItemGrammaire 0x", 0), 0u) << d;
    EXPECT_NE(d.find("{700 \"Ordinaux\" italic; parent 0x"), std::string::npos) << d;
    EXPECT_NE(d.find("; 0 children}"), std::string::npos) << d;
    // For an item that is not italic, nothing comes between the closing quote and the parent.
    EXPECT_NE(abreviation->description().find("\"Abréviation\"; parent"), std::string::npos);
}

TEST_F(RacinesEssai, TrouveParNumeroEtParIdentifiantEnProfondeur)
{
    heure->setIdUnique(1234);
    EXPECT_EQ(redaction->trouveNoRegle(700), ordinaux.get());
    // The search begins with the item it is called on, then goes down. It never goes up or
    // sideways: 716 is a sibling of Abréviation, so the next check finds nothing.
    EXPECT_EQ(redaction->trouveNoRegle(2), redaction.get());
    EXPECT_EQ(abreviation->trouveNoRegle(716), nullptr);
    EXPECT_EQ(redaction->trouveIdUnique(1234), heure.get());
    EXPECT_EQ(orthographe->trouveIdUnique(1234), nullptr);
}

TEST(ItemGrammaire, InsertionAuxIndexEtEnleve)
{
    auto racine = ItemGrammaire::initWithString("R", nullptr, -1);
    EXPECT_EQ(racine->numberOfChildren(), 0);
    EXPECT_EQ(racine->childAtIndex(0), nullptr);
    // The order builds up as "a", then "ab" since 5 is past the count of 1, "cab" with c at the
    // front, "cabd" with d at index 3 of three items, and "cabde" once e is added. The null child
    // inserted last is ignored, so the count stays at 5.
    auto a = Item("a", racine.get(), 1, -1);
    auto b = Item("b", racine.get(), 2, 5);  // past the count: appended
    auto c = Item("c", racine.get(), 3, 0);  // at the front
    auto d = Item("d", racine.get(), 4, 3);  // at the count: last
    auto e = ItemGrammaire::initWithString("e", nullptr, -1);
    racine->addChild(e);
    racine->insertChild(nullptr, 0);
    ASSERT_EQ(racine->numberOfChildren(), 5);
    std::string ordre;
    for (long i = 0; i < racine->numberOfChildren(); ++i) ordre += racine->childAtIndex(i)->mot();
    EXPECT_EQ(ordre, "cabde");
    EXPECT_EQ(e->parent(), racine.get());
    EXPECT_EQ(racine->indexOfChild(b.get()), 2);
    EXPECT_EQ(racine->indexOfChild(racine.get()), -1);
    // With five children the valid indexes are 0 to 4. Removing at 5 or at -1 does nothing.
    racine->removeChildAtIndex(5);
    racine->removeChildAtIndex(-1);
    EXPECT_EQ(racine->numberOfChildren(), 5);
    racine->removeChildAtIndex(0);
    EXPECT_EQ(racine->childAtIndex(0), a.get());
    // The local pointer keeps c alive after its removal, and its link to the parent must be
    // cleared so that it does not point back to a tree it has left.
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_FALSE(a->estItalique());
    EXPECT_EQ(ItemGrammaire::initWithString("x", nullptr, -1)->noRegle(), 0);
}

// An outline view over the three guides of the fixture.
void SourceSur(ArticleOutlineView& vue, const std::vector<std::shared_ptr<ItemGrammaire>>& racines)
{
    // The view's items are untyped pointers, so the callbacks cast them back to ItemGrammaire;
    // nothing else may be given to this view as an item. The first two callbacks hold the list by
    // reference, so it must outlive the view's use of them.
    vue.MetsSourceArbre(
        [&racines](plat::ui::VueArborescente::Item p) -> long {
            // A null item stands for the level above the roots: its children are the roots
            // themselves.
            return p == nullptr ? static_cast<long>(racines.size())
                                : static_cast<const ItemGrammaire*>(p)->numberOfChildren();
        },
        [&racines](plat::ui::VueArborescente::Item p, long i) -> plat::ui::VueArborescente::Item {
            return p == nullptr ? racines[static_cast<size_t>(i)].get()
                                : static_cast<const ItemGrammaire*>(p)->childAtIndex(i);
        },
        [](plat::ui::VueArborescente::Item p) { return static_cast<const ItemGrammaire*>(p)->numberOfChildren() > 0; },
        [](plat::ui::VueArborescente::Item p, int) { return static_cast<const ItemGrammaire*>(p)->mot(); });
}

TEST_F(RacinesEssai, SelectionneDansViewDeveloppeLesAncetres)
{
    ArticleOutlineView vue(plat::ui::Rect{0, 0, 200, 400});
    SourceSur(vue, ItemGrammaire::Racines());
    // A null view is accepted and leaves this one without a chosen row, hence -1.
    ordinaux->selectionneDansView(nullptr);
    EXPECT_EQ(vue.LigneChoisie(), -1);
    ordinaux->selectionneDansView(&vue);
    // A row exists only when its ancestors are open, so both levels above Ordinaux are expanded
    // before it is selected, and the unrelated section stays closed.
    EXPECT_TRUE(vue.EstDeveloppe(redaction.get()));
    EXPECT_TRUE(vue.EstDeveloppe(abreviation.get()));
    EXPECT_FALSE(vue.EstDeveloppe(orthographe.get()));
    EXPECT_EQ(vue.ItemDeLigne(vue.LigneChoisie()), ordinaux.get());
    EXPECT_EQ(vue.LignesChoisies().size(), 1u);
    // A section expands and selects nothing of its own.
    orthographe->selectionneDansView(&vue);
    EXPECT_TRUE(vue.EstDeveloppe(orthographe.get()));
    EXPECT_EQ(vue.LignesChoisies().size(), 1u);
}

TEST_F(RacinesEssai, ExpandItemEtSelectionneChoisitLaPremiereFeuille)
{
    ArticleOutlineView vue(plat::ui::Rect{0, 0, 200, 400});
    SourceSur(vue, ItemGrammaire::Racines());
    vue.expandItemEtSelectionne(redaction.get());
    // Going down by first children leads from Rédaction to Abréviation to Ordinaux. L’heure is
    // nearer the top but comes second, so it is not the one chosen.
    EXPECT_EQ(vue.ItemDeLigne(vue.LigneChoisie()), ordinaux.get());
    vue.expandItemEtSelectionne(heure.get());  // a leaf: itself
    EXPECT_EQ(vue.ItemDeLigne(vue.LigneChoisie()), heure.get());
    // An item not shown changes nothing.
    auto seul = Item("seul", nullptr, 9);
    // This item hangs under none of the roots the source gives, so it has no row and the choice
    // stays on L’heure.
    vue.expandItemEtSelectionne(seul.get());
    EXPECT_EQ(vue.ItemDeLigne(vue.LigneChoisie()), heure.get());
    // No menu off the rows.
    EXPECT_EQ(vue.menuForEvent(plat::ui::Point{10, 390}), nullptr);
}

}  // namespace
