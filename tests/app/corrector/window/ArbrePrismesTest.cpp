// The corrector window's prism tree: the model filled from the controller,
// its navigation, searches and archiving, and the outline with its
// favourites, drag and drop and the details pane's prism.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/corrector/window/ItemPrismeFavoris.h"
#include "app/corrector/window/PanneauArborescence.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/CentreNotifications.h"
#include "settings/PrefsMacCocoa.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using plat::ui::PressePapiers;

// Drives the prism outline the way a user or a toolkit would, with clicks at row points, drags
// through a pasteboard, keys and drops from outside, then checks that the item tree, the
// favourites folder, the controller's own favourites and the details pane agree. Rows must be
// visible to be clicked or dragged, so tests open a group before using its children. The tests
// without the fixture build several windows in turn over the same stored settings, to see what
// survives a reopening.
constexpr std::uint16_t kStyle = 88;     // the unique identifier of "Style"
constexpr std::uint16_t kTailles = 255;  // of "Tailles"
constexpr std::uint16_t kTemps = 257;    // of "Temps"

// Shares the short accessors used by the tests. Two numberings run side by side: tree lookups here
// take the prism number, while the calls that add or remove favourites take the unique identifier.
// "Style" is prism 171 but identifier 88, so passing one for the other finds a different row or
// none.
class ArbrePrismes : public fenetre_essai::FenetreCorrecteur {
protected:
    void SetUp() override { FenetreCorrecteur::SetUp(); }

    ItemPrisme* Racine() const { return cocoa->racinePrismes(); }
    ItemPrisme* Dossier() const { return cocoa->pretePrismeFavoris(); }
    ArborescenceDesPrismes* Arbre() const { return cocoa->arbrePrisme(); }
    // A favourite carries the same number as its source prism. The folder is the root's last
    // child, so the search meets the original filter first and returns that one.
    ItemPrisme* Prisme(std::uint16_t n) const { return Racine()->trouveNoPrisme(n); }
    // Looks at the root's direct children and compares their labels exactly. A label that is not
    // found gives null, which most callers dereference at once, so the accents and capitals must
    // match.
    ItemPrisme* Groupe(const char* mot) const
    {
        for (int i = 0; i < Racine()->numberOfChildren(); ++i)
            if (Racine()->childAtIndex(i)->mot() == mot) return Racine()->childAtIndex(i);
        return nullptr;
    }
    std::vector<std::string> Favoris() const
    {
        std::vector<std::string> v;
        for (int i = 0; i < Dossier()->numberOfChildren(); ++i) v.push_back(Dossier()->childAtIndex(i)->mot());
        return v;
    }
    // The controller's list, as unique identifiers. Comparing it with Favoris, which reads the
    // labels in the folder, shows that an operation changed both sides in the same order.
    std::vector<std::uint32_t> FavorisControleur() const
    {
        std::vector<std::uint32_t> v;
        for (const sPrismeFavori& f : ctrl.DonnePrismesFavoris()) v.push_back(f.valeur);
        return v;
    }
    // Aims 60 units into the row at half its height: a row at y 40 with height 20 is hit at y 50.
    // The row has to exist, so its group must be open first.
    plat::ui::Point PointDeLigne(long ligne) const
    {
        const plat::ui::Rect r = Arbre()->RectDeLigne(ligne);
        return {r.x + 60, r.y + r.hauteur / 2};
    }
    long Ligne(const ItemPrisme* item) const { return Arbre()->LigneDItem(item); }
    // Null stands both for no selection and for several selected rows, so a comparison with an
    // item also proves that it is the one row selected.
    ItemPrisme* Choisi() const
    {
        return Arbre()->LignesChoisies().size() == 1 ? Arbre()->itemDeLigne(*Arbre()->LignesChoisies().begin())
                                                     : nullptr;
    }
    // Drags a row onto an item at an index: the operation validated and
    // whether the drop was accepted.
    std::pair<unsigned, bool> Glisse(ItemPrisme* source, ItemPrisme* cible, int index)
    {
        PressePapiers& pp = PressePapiers::Glisser();
        // A drag refused at its start gives the same pair as a refused drop. Tests that must tell
        // the two apart call glisseLignes directly.
        if (!Arbre()->glisseLignes({Ligne(source)}, pp)) return {0, false};
        plat::ui::InfoGlisser info{pp, plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace};
        const unsigned op = Arbre()->valideDepot(info, cible, index);
        // The acceptance runs after a validation that returned an operation; with 0 the drop is
        // never attempted and the second value is false.
        return {op, op != 0 && Arbre()->accepteDepot(info, cible, index)};
    }

    // As a member it is built with the fixture, before SetUp runs, and lasts until after TearDown.
    PrefsInstallees prefs;
};

TEST_F(ArbrePrismes, VingtSixLignesSousLaRacine)
{
    ASSERT_NE(Racine(), nullptr);
    ASSERT_EQ(Racine()->numberOfChildren(), 5);
    int lignes = 0;
    // Children of each group in tree order. The 5 groups and their 3 + 5 + 6 + 7 + 0 = 21 leaves
    // make the 26 rows counted below; the last 0 is the favourites folder, empty at the start.
    const std::vector<int> attendus{3, 5, 6, 7, 0};
    for (int i = 0; i < 5; ++i) {
        ItemPrisme* g = Racine()->childAtIndex(i);
        EXPECT_TRUE(g->premierNiveau()) << g->mot();
        EXPECT_EQ(g->numberOfChildren(), attendus[static_cast<std::size_t>(i)]) << g->mot();
        ++lignes;
        for (int j = 0; j < g->numberOfChildren(); ++j) {
            EXPECT_EQ(g->childAtIndex(j)->numberOfChildren(), 0) << g->childAtIndex(j)->mot();
            EXPECT_EQ(g->childAtIndex(j)->niveau(), 1);
            ++lignes;
        }
    }
    EXPECT_EQ(lignes, 26);
    EXPECT_EQ(Racine()->childAtIndex(4), Dossier());
    EXPECT_NE(dynamic_cast<ItemPrismeFavoris*>(Dossier()), nullptr);
    EXPECT_EQ(Dossier()->noPrisme(), 331);
    // The attributes of a few rows.
    ItemPrisme* correction = Racine()->childAtIndex(0);
    EXPECT_EQ(correction->mot(), "CORRECTION");
    EXPECT_TRUE(correction->tjrsOuvert());
    // Having a panel and being allowed as a favourite are separate properties. Prism 70 has no
    // panel yet may be a favourite, which is why selecting it elsewhere in these tests hides the
    // details pane.
    EXPECT_FALSE(Prisme(70)->aPanneau());
    EXPECT_TRUE(Prisme(70)->peutEtreFavori());
    EXPECT_TRUE(Prisme(71)->aPanneau());
    EXPECT_FALSE(Dossier()->peutEtreFavori());
    EXPECT_EQ(Prisme(207)->typePrisme(), 2);
    EXPECT_EQ(Prisme(171)->idUnique(), kStyle);
    // "CORRECTION" is open and "Détections" selected.
    EXPECT_TRUE(Arbre()->EstDeveloppe(correction));
    EXPECT_EQ(Choisi(), Prisme(70));
}

TEST_F(ArbrePrismes, RecherchesEnPreOrdre)
{
    ASSERT_TRUE(cocoa->ajouterFavori(270, -1));  // "Détections" as a favourite
    // Number 70 now occurs twice, under "CORRECTION" and in the folder. The parent check shows
    // that the search returned the filter and not its favourite.
    ItemPrisme* d = Racine()->trouveNoPrisme(70);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parent()->mot(), "CORRECTION");
    EXPECT_EQ(Racine()->trouveIdUnique(270), d);
    EXPECT_EQ(Dossier()->childAtIndex(0)->noPrisme(), 70);
    EXPECT_EQ(Racine()->trouveNoPrisme(12), nullptr);
    EXPECT_EQ(Racine()->trouveIdUnique(9999), nullptr);
}

TEST_F(ArbrePrismes, DescendantsEtNavigation)
{
    // The count is of leaves, and an item without children counts as one. The empty folder
    // therefore gives 1, and the root gives 3 + 5 + 6 + 7 + 1 = 22 without counting the four other
    // groups themselves.
    EXPECT_EQ(Groupe("RÉVISION")->nombreDeDescendants(), 5);
    EXPECT_EQ(Dossier()->nombreDeDescendants(), 1);
    EXPECT_EQ(Racine()->nombreDeDescendants(), 22);
    ItemPrisme* modulateurs = Prisme(163);
    ItemPrisme* pragmatique = Prisme(165);
    // Moving to a neighbour goes from leaf to leaf, in the order of the tree.
    EXPECT_EQ(modulateurs->prismeSuivant(), pragmatique);
    EXPECT_EQ(pragmatique->prismePrecedent(), modulateurs);
    // The first leaf has nothing before it; with an empty folder nothing
    // follows the last filter.
    EXPECT_EQ(Prisme(70)->prismePrecedent(), nullptr);
    EXPECT_EQ(Prisme(330)->prismeSuivant(), nullptr);
    EXPECT_EQ(Racine()->prismeSuivant(), nullptr);
    // Both ends go down to a leaf: the first is 70 inside "CORRECTION" rather than the group
    // itself, and the last is 330 because an empty folder has no leaf to offer.
    EXPECT_EQ(Racine()->premierEnfant(), Prisme(70));
    EXPECT_EQ(Racine()->dernierEnfant(), Prisme(330));
    EXPECT_EQ(Dossier()->premierEnfant(), nullptr);
    // With a favourite, it follows.
    ASSERT_TRUE(cocoa->ajouterFavori(kStyle, -1));
    EXPECT_EQ(Prisme(330)->prismeSuivant(), Dossier()->childAtIndex(0));
    EXPECT_EQ(Dossier()->childAtIndex(0)->prismePrecedent(), Prisme(330));
    // The climb stops at the top-level group, below the root, and a group is its own oldest
    // ancestor.
    EXPECT_EQ(Prisme(171)->ancetreLePlusVieux(), Groupe("RÉVISION"));
    EXPECT_EQ(Groupe("RÉVISION")->ancetreLePlusVieux(), Groupe("RÉVISION"));
}

TEST_F(ArbrePrismes, FavoriEnleveNavigueDepuisSaPlace)
{
    for (std::uint16_t id : {kStyle, kTailles, kTemps, std::uint16_t{61}}) ASSERT_TRUE(cocoa->ajouterFavori(id, -1));
    // The third favourite (order 2) removed: the folder's children 1 and 2.
    std::shared_ptr<ItemPrisme> tenu = Dossier()->partageEnfant(2);
    // The shared pointer taken just before keeps the item alive once the folder has let go of it.
    // The removal takes both the identifier and the index.
    ASSERT_TRUE(cocoa->supprimerFavori(kTemps, 2));
    auto* f = dynamic_cast<ItemPrismeFavoris*>(tenu.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ordreAvantSuppression(), 2);
    // The removed item finds its neighbours from the place it left. With order 2 and "Style",
    // "Tailles" and identifier 61 remaining, the previous one is at index 1 and the next one at
    // index 2, since the followers have moved down by one.
    EXPECT_EQ(f->prismePrecedent(), Dossier()->childAtIndex(1));
    EXPECT_EQ(f->prismeSuivant(), Dossier()->childAtIndex(2));
    // Order 0 goes back to the last leaf of the tree; past the end, none.
    f->setOrdreAvantSuppression(0);
    EXPECT_EQ(f->prismePrecedent(), Racine()->dernierEnfant());
    // Three favourites are left, at indices 0 to 2, so order 3 has no item after it.
    f->setOrdreAvantSuppression(3);
    EXPECT_EQ(f->prismeSuivant(), nullptr);
}

TEST_F(ArbrePrismes, BornesDesEnfants)
{
    ItemPrisme* g = Groupe("STATISTIQUES");
    // The group has 6 children, so the valid indices are 0 to 5; both -1 and 6 must give null
    // instead of reading outside the list.
    EXPECT_EQ(g->childAtIndex(-1), nullptr);
    EXPECT_EQ(g->childAtIndex(6), nullptr);
    EXPECT_EQ(g->indexOfChild(Prisme(70)), -1);
    // Removing at a bad index and inserting a null child are both ignored, so the count must still
    // be 6 after each.
    g->removeChildAtIndex(6);
    g->removeChildAtIndex(-1);
    EXPECT_EQ(g->numberOfChildren(), 6);
    g->insertChild(nullptr, 0);
    EXPECT_EQ(g->numberOfChildren(), 6);
    // A leaf obeys the same bounds: with no children even index 0 is out of range, both for
    // reading and for removing.
    EXPECT_EQ(Prisme(70)->numberOfChildren(), 0);
    EXPECT_EQ(Prisme(70)->childAtIndex(0), nullptr);
    Prisme(70)->removeChildAtIndex(0);
    // Insertion indices: below 0 or beyond the count append.
    ItemPrisme* a = ItemPrisme::initWithString("a", Prisme(70));
    // One child exists so far, so index 7 is beyond the count and the list becomes a, b.
    ItemPrisme* b = ItemPrisme::initWithString("b", Prisme(70), 7);
    // Index 0 is a real position, not a request to append: the list becomes c, a, b, which the
    // next three checks read back.
    ItemPrisme* c = ItemPrisme::initWithString("c", Prisme(70), 0);
    EXPECT_EQ(Prisme(70)->indexOfChild(c), 0);
    EXPECT_EQ(Prisme(70)->indexOfChild(a), 1);
    EXPECT_EQ(Prisme(70)->indexOfChild(b), 2);
    // An item made from a string alone has no place among the known prisms: its level stays at -1
    // and its number at 0.
    EXPECT_EQ(a->niveau(), -1);
    EXPECT_EQ(a->noPrisme(), 0);
    // Without a parent to attach to, null comes back instead of a detached item.
    EXPECT_EQ(ItemPrisme::initWithString("orphelin", nullptr), nullptr);
}

TEST_F(ArbrePrismes, IconesDescriptionEtRegistre)
{
    // The flag chooses between two sizes of the same icon, and an item without such an icon, like
    // the folder, gives null.
    EXPECT_STREQ(Prisme(207)->iconePrismeGrand(false), "Sigma12");
    EXPECT_STREQ(Prisme(207)->iconePrismeGrand(true), "Sigma18");
    EXPECT_EQ(Dossier()->iconePrismeGrand(false), nullptr);
    EXPECT_STREQ(Prisme(207)->iconeDetails(), "PrismeFlecheDroite.png");
    // Prism 70 has no panel and no details arrow, unlike 207.
    EXPECT_EQ(Prisme(70)->iconeDetails(), nullptr);
    const std::string d = Prisme(207)->description();
    // A find at position 0 tests the start of the text. The addresses change from run to run, so
    // the checks cover just the fixed parts around them.
    EXPECT_EQ(d.rfind("ItemPrisme 0x", 0), 0u) << d;
    EXPECT_NE(d.find("{207 \"Tailles\" type 2; parent 0x"), std::string::npos) << d;
    EXPECT_NE(d.find("; 0 children}"), std::string::npos) << d;
    // The link between a root item and its outline is read in both directions. It is kept for the
    // root, so asking with a leaf gives null even though that leaf is in the same tree.
    EXPECT_EQ(ItemPrisme::objectForRootItem(Racine()), Arbre());
    EXPECT_EQ(ItemPrisme::rootItemForObject(Arbre()), Racine());
    EXPECT_EQ(ItemPrisme::objectForRootItem(Prisme(70)), nullptr);
    EXPECT_EQ(cocoa->outlineViewObjectValue("Titre", Prisme(207)), "Tailles");
    EXPECT_EQ(cocoa->outlineViewObjectValue("Icone", Prisme(207)), "PrismeFlecheDroite.png");
    // An unknown column gives an empty text, not an error.
    EXPECT_EQ(cocoa->outlineViewObjectValue("Autre", Prisme(207)), "");
    EXPECT_FALSE(cocoa->outlineViewToolTip(Prisme(207)).empty());
    EXPECT_EQ(cocoa->outlineViewToolTip(nullptr), "");
}

TEST_F(ArbrePrismes, ArchiveNeGardeQueLIdentifiant)
{
    plat::ArchiveCles a;
    // Only the identifier needs to travel, because the rest can be found again in the live tree. A
    // decoded item is thus a mere key, with no number, label, parent or level, and must be looked
    // up by its identifier before use.
    Prisme(171)->encodeWithCoder(a);
    EXPECT_EQ(a.LisEntier("idUnique"), kStyle);
    EXPECT_FALSE(a.Contient("monMot"));
    std::shared_ptr<ItemPrisme> lu = ItemPrisme::initWithCoder(a);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->idUnique(), kStyle);
    EXPECT_EQ(lu->noPrisme(), 0);
    EXPECT_EQ(lu->mot(), "");
    EXPECT_EQ(lu->parent(), nullptr);
    EXPECT_EQ(lu->niveau(), -1);
    // The outline's saved rows come back by unique identifier.
    EXPECT_EQ(cocoa->outlineViewItemForPersistentObject(cocoa->outlineViewPersistentObjectForItem(Prisme(171))),
              Prisme(171));
    // Bytes that are no archive give null, and so does, on the next line, a well-formed archive
    // that lacks the identifier.
    EXPECT_EQ(cocoa->outlineViewItemForPersistentObject({1, 2, 3}), nullptr);
    EXPECT_EQ(ItemPrisme::initWithCoder(plat::ArchiveCles()), nullptr);
}

TEST_F(ArbrePrismes, ClicRapideSurLaLigneChoisieConfirme)
{
    int confirmations = 0;
    // The callback writes to a local variable by reference, so the observer is removed at the end
    // of the test, before that variable goes away.
    const auto id = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        ArborescenceDesPrismes::kNotificationSelectionConfirmee, Arbre(),
        [&](const plat::Notification&) { ++confirmations; });
    // "Recherche libre": its panel leaves the controller to the tree, and
    // going back to the tree keeps it selected.
    ItemPrisme* style = Prisme(330);
    // The row lies in a closed group; without opening it there would be no row to click.
    Arbre()->Developpe(style->parent());
    ASSERT_TRUE(Arbre()->mouseDown(PointDeLigne(Ligne(style)), std::nullopt));
    EXPECT_EQ(Choisi(), style);
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
    // The pane is hidden on purpose: seeing it again later proves that the confirming click
    // brought it back.
    cocoa->setPanneauDetailsVisible(false);
    EXPECT_FALSE(cocoa->panneauDetailsAffichay());
    const auto prismeAvant = ctrl.DonnePrismeCourant();
    // Released within 0.2 s: confirmed, the pane shown, no new selection.
    ctrl.ChoisisPrisme(70, false, false, false);
    // The controller was just moved to 70 while the row of 330 stays selected in the tree. If the
    // quick click chose the prism again, the controller would go back to 330; finding 70
    // afterwards shows that it confirms without selecting.
    EXPECT_TRUE(Arbre()->mouseDown(PointDeLigne(Ligne(style)), 0.15));
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 70) << prismeAvant;
    // Slower: an ordinary click.
    EXPECT_TRUE(Arbre()->mouseDown(PointDeLigne(Ligne(style)), 0.3));
    // With 0.3 s the click is over the limit, so the count stays at 1.
    EXPECT_EQ(confirmations, 1);
    plat::CentreNotifications::ParDefaut().RetireObservateur(id);
}

TEST_F(ArbrePrismes, LesGroupesBasculentEtCorrectionResteOuvert)
{
    // A click on a group row opens or closes it without touching the selection, which stays on 70
    // through both clicks.
    ItemPrisme* revision = Groupe("RÉVISION");
    ItemPrisme* correction = Groupe("CORRECTION");
    EXPECT_FALSE(Arbre()->EstDeveloppe(revision));
    Arbre()->mouseDown(PointDeLigne(Ligne(revision)), std::nullopt);
    EXPECT_TRUE(Arbre()->EstDeveloppe(revision));
    EXPECT_EQ(Choisi(), Prisme(70));
    Arbre()->mouseDown(PointDeLigne(Ligne(revision)), std::nullopt);
    EXPECT_FALSE(Arbre()->EstDeveloppe(revision));
    EXPECT_EQ(Choisi(), Prisme(70));
    // "CORRECTION": no triangle, no collapse.
    EXPECT_TRUE(Arbre()->RectCelluleDeveloppement(Ligne(correction)).EstVide());
    // The other group does have a triangle, so the empty rectangle above is particular to
    // "CORRECTION" and not the answer for any group.
    EXPECT_FALSE(Arbre()->RectCelluleDeveloppement(Ligne(revision)).EstVide());
    Arbre()->mouseDown(PointDeLigne(Ligne(correction)), std::nullopt);
    EXPECT_TRUE(Arbre()->EstDeveloppe(correction));
    // A group row is never selected, and a menu needs a row.
    Arbre()->SelectionneLigne(Ligne(revision));
    // The point lies far below the last row, so there is no row for a menu to act on.
    EXPECT_EQ(Arbre()->menuForEvent(plat::ui::Point{10, 100000}), nullptr);
}

TEST_F(ArbrePrismes, ReplierLeGroupeDeLaSelectionChoisitDetections)
{
    ItemPrisme* stats = Groupe("STATISTIQUES");
    // Selecting an item from code opens its group as well, as the next check shows.
    Prisme(207)->selectionne();
    EXPECT_TRUE(Arbre()->EstDeveloppe(stats));
    EXPECT_EQ(Choisi(), Prisme(207));
    // Closing the group takes away the selected row, so the selection needs another home. Prism 70
    // can serve because its own group never closes, which keeps its row visible.
    Arbre()->Replie(stats);
    EXPECT_EQ(Choisi(), Prisme(70));
}

TEST_F(ArbrePrismes, SelectionnerZeroNeChoisitRien)
{
    Prisme(165)->selectionne();
    cocoa->afficherPanneauDetails();
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
    // Zero is a request to clear, not a lookup: the selection becomes empty and the pane closes.
    // An unknown number such as 12 differs, as it leaves the current selection alone.
    cocoa->selectionneLignePrisme(0);
    EXPECT_TRUE(Arbre()->LignesChoisies().empty());
    EXPECT_FALSE(cocoa->panneauDetailsAffichay());
    // A prism with a panel shows it; the detections do not.
    cocoa->selectionneLignePrisme(330);
    EXPECT_EQ(Choisi(), Prisme(330));
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
    EXPECT_EQ(cocoa->itemPanneauDetails(), Prisme(330));
    cocoa->selectionneLignePrisme(70);
    EXPECT_FALSE(cocoa->panneauDetailsAffichay());
    cocoa->selectionneLignePrisme(12);  // no row: nothing
    EXPECT_EQ(Choisi(), Prisme(70));
    cocoa->affichePrismeRepartition(3);
    EXPECT_EQ(Choisi(), Prisme(71));
}

TEST_F(ArbrePrismes, LaSelectionChoisitLePrismeDuControleur)
{
    // "Modulateurs": its panel leaves the controller to the tree (a
    // standard panel tells it itself).
    Arbre()->mouseDown(PointDeLigne(Ligne(Prisme(163))), std::nullopt);
    // The controller is told the prism number, here 163, and not the unique identifier.
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 163);
    Arbre()->SelectionneLigne(Ligne(Prisme(70)));  // the keyboard's way
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 70);
}

TEST_F(ArbrePrismes, GlisserStyleSurLeDossier)
{
    // Both the source group and the folder are opened, so that the rows used below exist.
    Arbre()->Developpe(Groupe("RÉVISION"));
    Arbre()->Developpe(Dossier());
    // Index -1 means a drop on the folder itself, which appends. A filter offers a copy, since it
    // stays in its own group.
    auto [op, ok] = Glisse(Prisme(171), Dossier(), -1);
    EXPECT_EQ(op, plat::ui::kGlisserCopie);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style"}));
    // Two more, then one between the first two.
    ASSERT_TRUE(cocoa->ajouterFavori(kTailles, -1));
    std::tie(op, ok) = Glisse(Prisme(165), Dossier(), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style", "Pragmatique", "Tailles"}));
    // Prism 165 appears here under its unique identifier, 61. The same order in both lists shows
    // that the controller was told the position too.
    EXPECT_EQ(FavorisControleur(), (std::vector<std::uint32_t>{kStyle, 61, kTailles}));
    // Again: the existing favourite is highlighted, nothing changes.
    std::tie(op, ok) = Glisse(Prisme(171), Dossier(), -1);
    // The drop of a duplicate is accepted, so the result alone cannot tell it from a real
    // addition. What shows it is the target, moved from the folder to the existing favourite, and
    // the unchanged count.
    EXPECT_EQ(op, plat::ui::kGlisserCopie);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Arbre()->itemDepot(), Dossier()->childAtIndex(0));
    EXPECT_EQ(Arbre()->indexDepot(), -1);
    EXPECT_EQ(Favoris().size(), 3u);
    // Onto something else than the folder: refused.
    std::tie(op, ok) = Glisse(Prisme(179), Groupe("RÉVISION"), 0);
    EXPECT_EQ(op, 0u);
    std::tie(op, ok) = Glisse(Prisme(179), Dossier()->childAtIndex(0), -1);
    EXPECT_EQ(op, 0u);
    // Group rows cannot be dragged.
    EXPECT_FALSE(Arbre()->glisseLignes({Ligne(Groupe("RÉVISION"))}, PressePapiers::Glisser()));
    // Either of these rows can be dragged alone; it is the pair that is refused, as a drag carries
    // one prism.
    EXPECT_FALSE(Arbre()->glisseLignes({Ligne(Prisme(171)), Ligne(Prisme(165))}, PressePapiers::Glisser()));
}

TEST_F(ArbrePrismes, DeplacerLePremierDeTroisALaFin)
{
    for (std::uint16_t id : {kStyle, kTailles, kTemps}) ASSERT_TRUE(cocoa->ajouterFavori(id, -1));
    Arbre()->Developpe(Dossier());
    // The target index is counted before the item leaves its place. In a list of three, 3 means
    // after the last one, and the item taken from 0 finally rests at index 2.
    auto [op, ok] = Glisse(Dossier()->childAtIndex(0), Dossier(), 3);
    // A favourite offers a move or a deletion where a filter offers a copy; the deletion is what
    // lets the Trash take it.
    EXPECT_EQ(op, plat::ui::kGlisserDeplace | plat::ui::kGlisserSuppression);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Tailles", "Temps", "Style"}));
    EXPECT_EQ(FavorisControleur(), (std::vector<std::uint32_t>{kTailles, kTemps, kStyle}));
    // A favourite onto the folder itself (no index): refused.
    std::tie(op, ok) = Glisse(Dossier()->childAtIndex(0), Dossier(), -1);
    EXPECT_EQ(op, 0u);
    // With three favourites, source indices 3 and -1 are both out of range and nothing moves.
    EXPECT_FALSE(cocoa->deplacerFavori(3, 0));
    EXPECT_FALSE(cocoa->deplacerFavori(-1, 0));
    // From "Tailles", "Temps", "Style", moving index 2 to 0 restores the first order.
    EXPECT_TRUE(cocoa->deplacerFavori(2, 0));
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style", "Tailles", "Temps"}));
}

TEST_F(ArbrePrismes, LaCorbeilleNEnleveQueLesFavoris)
{
    ASSERT_TRUE(cocoa->ajouterFavori(kStyle, -1));
    ASSERT_TRUE(cocoa->ajouterFavori(kTailles, -1));
    Arbre()->Developpe(Dossier());
    Arbre()->Developpe(Groupe("RÉVISION"));
    // The tree must remember the row whose drag has begun, because the end of the drag passes a
    // point and an operation but no item.
    ASSERT_TRUE(Arbre()->glisseLignes({Ligne(Dossier()->childAtIndex(0))}, PressePapiers::Glisser()));
    Arbre()->ImageGlisseeTerminee({0, 0}, plat::ui::Corbeille::Depose(48));
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Tailles"}));
    // A favourite dragged elsewhere, then another row to the Trash.
    ASSERT_TRUE(Arbre()->glisseLignes({Ligne(Dossier()->childAtIndex(0))}, PressePapiers::Glisser()));
    // A drag that ends with no operation leaves the favourite in place.
    Arbre()->ImageGlisseeTerminee({0, 0}, plat::ui::kGlisserAucune);
    ASSERT_TRUE(Arbre()->glisseLignes({Ligne(Prisme(179))}, PressePapiers::Glisser()));
    // The operation is a deletion, but the row last dragged is a filter. The folder must not lose
    // the favourite of the preceding drag, so each new drag has to replace what was remembered of
    // the last one.
    Arbre()->ImageGlisseeTerminee({0, 0}, plat::ui::kGlisserSuppression);
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Tailles"}));
}

TEST_F(ArbrePrismes, DepotSansLesDeuxClesRefuse)
{
    // A named pasteboard stands in for the drag one, so its content can be set by hand.
    PressePapiers& pp = PressePapiers::DeNom("essai-arbre");
    plat::ui::InfoGlisser info{pp, plat::ui::kGlisserCopie};
    pp.DeclareTypes({"texo_correcteur_prisme"});
    plat::ArchiveCles a;
    // The identifier is valid but the key that says whether the prism is a favourite is missing,
    // and that alone must cause a refusal.
    a.EcrisEntier("idUnique", kStyle);
    const auto octets = a.EnDonnees();
    pp.MetsDonnees("texo_correcteur_prisme", std::string(octets.begin(), octets.end()));
    EXPECT_EQ(Arbre()->valideDepot(info, Dossier(), -1), 0u);
    // The acceptance is called even though the validation refused, to show that it checks the
    // content itself and does not rely on the earlier answer.
    EXPECT_FALSE(Arbre()->accepteDepot(info, Dossier(), -1));
    pp.MetsDonnees("texo_correcteur_prisme", "pas une archive");
    EXPECT_EQ(Arbre()->valideDepot(info, Dossier(), -1), 0u);
    pp.Vide();
    EXPECT_EQ(Arbre()->valideDepot(info, Dossier(), -1), 0u);
    EXPECT_TRUE(Favoris().empty());
    // Refusals of the operations themselves.
    EXPECT_FALSE(cocoa->ajouterFavori(4, -1));     // the folder
    EXPECT_FALSE(cocoa->ajouterFavori(1, -1));     // "CORRECTION"
    EXPECT_FALSE(cocoa->ajouterFavori(9999, -1));  // no prism
    EXPECT_TRUE(cocoa->ajouterFavori(kStyle, -1));
    // A duplicate is refused even when another index is asked for, so this call cannot serve to
    // move a favourite.
    EXPECT_FALSE(cocoa->ajouterFavori(kStyle, 0));
    // The removal fails because index 0 holds "Style" and "Tailles" is not a favourite; the list
    // stays as it was.
    EXPECT_FALSE(cocoa->supprimerFavori(kTailles, 0));
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style"}));
}

TEST_F(ArbrePrismes, SupprimerLeSecondFavoriGardeSonPanneau)
{
    // The second favourite has a panel ("Logique").
    const std::uint16_t kLogique = Prisme(202)->idUnique();
    for (std::uint16_t id : {kStyle, kLogique, kTemps}) ASSERT_TRUE(cocoa->ajouterFavori(id, -1));
    Arbre()->Developpe(Dossier());
    // Kept to compare with the item of the pane after the deletion.
    ItemPrisme* second = Dossier()->childAtIndex(1);
    Arbre()->SelectionneLigne(Ligne(second));
    ASSERT_TRUE(cocoa->panneauDetailsAffichay());
    ASSERT_EQ(cocoa->itemPanneauDetails(), second);
    // The delete key.
    EXPECT_TRUE(Arbre()->ToucheEnfoncee(plat::ui::EvenementClavier{"\x7f"}));
    // The removed favourite was in the middle, so the one that followed it now has index 1.
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style", "Temps"}));
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
    ItemPrisme* montre = cocoa->itemPanneauDetails();
    // The pane goes on showing the very item that left the folder. Its neighbours come from the
    // order noted at its removal: with order 1, index 0 comes before it and index 1 after it.
    ASSERT_EQ(montre, second);
    EXPECT_EQ(montre->prismePrecedent(), Dossier()->childAtIndex(0));
    EXPECT_EQ(montre->prismeSuivant(), Dossier()->childAtIndex(1));
    // Positions are counted from 1, so the former index 1 still reads as 2.
    EXPECT_EQ(cocoa->filtreCourant(), 2u);
    // "Ajouter aux favoris" from its panel: back at 1, and the pane shows
    // the new favourite.
    cocoa->toggleElementActuelFavori();
    // The toggle puts the favourite back at the order it had noted, 1, instead of appending it.
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style", "Logique", "Temps"}));
    EXPECT_EQ(FavorisControleur(), (std::vector<std::uint32_t>{kStyle, kLogique, kTemps}));
    // The pane has to follow the item now in the folder; staying on the removed one would leave
    // the next toggle without a favourite to remove.
    EXPECT_EQ(cocoa->itemPanneauDetails(), Dossier()->childAtIndex(1));
    // Again: removed.
    cocoa->toggleElementActuelFavori();
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style", "Temps"}));
}

TEST_F(ArbrePrismes, PositionDansLesFiltres)
{
    std::vector<std::string> notifies;
    cocoa->observeFiltres([&](const std::string& cle) { notifies.push_back(cle); });
    ASSERT_TRUE(cocoa->ajouterFavori(kStyle, -1));
    ASSERT_TRUE(cocoa->ajouterFavori(Prisme(202)->idUnique(), -1));
    // Each addition announces the count first and then the position, so two additions give four
    // keys in this order.
    EXPECT_EQ(notifies, (std::vector<std::string>{"nombreFiltres", "filtreCourant", "nombreFiltres", "filtreCourant"}));
    cocoa->selectionneLignePrismeFavori(1);
    EXPECT_EQ(cocoa->itemPanneauDetails(), Dossier()->childAtIndex(1));
    // Count and position are relative to the siblings of the shown item: in the folder there are
    // 2, and index 1 is the second.
    EXPECT_EQ(cocoa->nombreFiltres(), 2u);
    EXPECT_EQ(cocoa->filtreCourant(), 2u);
    cocoa->selectionneLignePrisme(330);
    // Prism 330 is the last of its group's 7 children, so both values are 7 and the favourites are
    // not counted.
    EXPECT_EQ(cocoa->nombreFiltres(), 7u);
    EXPECT_EQ(cocoa->filtreCourant(), 7u);
    cocoa->selectionneLignePrismeFavori(7);  // no child: nothing
    EXPECT_EQ(cocoa->itemPanneauDetails(), Prisme(330));
}

TEST_F(ArbrePrismes, LePanneauDonneLeFocusALArbre)
{
    auto* panneau = dynamic_cast<PanneauArborescence*>(Arbre()->SuperVue());
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->arborescence(), Arbre());
    // The focus is taken away first, so that the tree can have it again only through the panel's
    // call.
    cocoa->window()->PrendsPremierRepondeur(nullptr);
    panneau->panneauEstAffichay();
    EXPECT_EQ(cocoa->window()->PremierRepondeur(), Arbre());
}

TEST_F(ArbrePrismes, LEnteteDUneListeDePrismeLitLeFiltreEtLeCompte)
{
    PrismeDetectionsView* liste = cocoa->prismeDetections();
    ASSERT_NE(liste, nullptr);
    liste->ajouteDetection("un", 4, 2, std::nullopt);
    liste->ajouteDetection("deux", 1, 2, std::nullopt);
    // The list is refreshed after the additions and before the header with its count is read.
    liste->rafraichisListeDetections();
    UniChaine titre;
    // The expected prefix is asked of the controller instead of being written out, so the test
    // holds for whatever title the current filter has. The suffix is the number of detections
    // added, 2.
    ctrl.DonneTitreListePrisme(titre);
    EXPECT_EQ(liste->titreEntete(), std::string(titre.PreteCString(UniChaine::kCodageUTF8)) + " (2)");
}

// The bytes of a dragged prism as another program would send them.
std::string OctetsDepot(std::optional<std::int64_t> id, std::optional<bool> favori, bool idEnChaine = false)
{
    // An optional left empty leaves its key out of the archive altogether. With idEnChaine the
    // identifier is written as text under the same key and id is ignored, which gives the right
    // key with the wrong type.
    plat::ArchiveCles a;
    if (idEnChaine)
        a.EcrisChaine("idUnique", "88");
    else if (id)
        a.EcrisEntier("idUnique", *id);
    if (favori) a.EcrisBooleen("prismeFavori", *favori);
    const std::vector<std::uint8_t> o = a.EnDonnees();
    return std::string(o.begin(), o.end());
}

TEST_F(ArbrePrismes, UnDepotDUnAutreProgrammeNePrendQueLeTypeDeLArbreEtDesOctetsValides)
{
    const std::string type = "texo_correcteur_prisme";
    ASSERT_EQ(Arbre()->TypesGlisses(), (std::vector<std::string>{type}));
    // One favourite is present from the start, so that a refused drop which added, moved or
    // removed something would show in the checks of the loop.
    ASSERT_TRUE(cocoa->ajouterFavori(kTailles, -1));
    Arbre()->Developpe(Dossier());
    const unsigned masque = plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace;
    const std::string bon = OctetsDepot(kStyle, false);
    std::string tronque = bon.substr(0, bon.size() / 2);
    // The padding is itself as long as the limit, so the total exceeds it whatever the size of the
    // archive, although the text begins with valid bytes.
    std::string long_ = bon + std::string(plat::ui::VueArborescente::kOctetsDepotAuPlus, ' ');
    struct Cas {
        const char* nom;
        std::string type;
        std::string octets;
        // Well formed, for a prism or favourite this window lacks: passes
        // the validation (as a row of this window would), refused when
        // dropped.
        bool passeLaValidation = false;
    };
    // The favourite flag tells an addition (false) from a move (true). "Temps" with true therefore
    // asks to move a favourite that is not in the folder, and is refused although the prism
    // exists.
    const std::vector<Cas> refuses = {
        {"another type", "public.utf8-plain-text", bon},
        {"empty", type, ""},
        {"truncated", type, tronque},
        {"not an archive", type, "idUnique=88"},
        {"larger than the bound", type, long_},
        {"no favourite key", type, OctetsDepot(kStyle, std::nullopt)},
        {"no identifier", type, OctetsDepot(std::nullopt, false)},
        {"identifier as text", type, OctetsDepot(std::nullopt, false, true)},
        {"identifier out of range", type, OctetsDepot(40000, false)},
        {"no such prism", type, OctetsDepot(9999, false), true},
        {"a favourite this folder lacks", type, OctetsDepot(kTemps, true), true},
    };
    for (const Cas& c : refuses) {
        SCOPED_TRACE(c.nom);
        // For the last two cases the validation is skipped, as it would answer with an operation;
        // the drop below is expected to fail for all of them.
        if (!c.passeLaValidation) {
            EXPECT_EQ(Arbre()->ValideDepotExterne(c.type, c.octets, masque, Dossier(), 0), plat::ui::kGlisserAucune);
        }
        EXPECT_FALSE(Arbre()->DeposeExterne(c.type, c.octets, masque, Dossier(), 0));
        EXPECT_EQ(Favoris(), (std::vector<std::string>{"Tailles"}));
        EXPECT_EQ(FavorisControleur().size(), 1u);
    }
    // The sound bytes: «Style» added before «Tailles».
    EXPECT_EQ(Arbre()->ValideDepotExterne(type, bon, masque, Dossier(), 0), plat::ui::kGlisserCopie);
    // Index 0 inserts before the existing favourite, where -1 would append.
    EXPECT_TRUE(Arbre()->DeposeExterne(type, bon, masque, Dossier(), 0));
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style", "Tailles"}));
    // A favourite of the folder moved by another program's drop.
    EXPECT_TRUE(Arbre()->DeposeExterne(type, OctetsDepot(kStyle, true), masque, Dossier(), 2));
    // The flag was true, so the same identifier now moves instead of being refused as a duplicate.
    // In a list of two, index 2 is after the last, which puts "Style" behind "Tailles".
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Tailles", "Style"}));
}

// Opens the window three times: twice with the same settings object, which shows what is kept in
// memory, then with a new object that reads the store. The two favourites must come back in their
// order each time.
TEST(ArbrePrismesRouvert, LesFavorisReviennentApresReouverture)
{
    outils_fichiers::DossierTemporaire dossier;
    // The settings live in a temporary folder, so the user's own are not touched and the first
    // window starts without favourites.
    const std::string prefsDossier = dossier.Chemin() + "/Preferences";
    const std::string systeme = dossier.Chemin() + "/Systeme";
    {
        PrefsMacCocoa prefs("ca.quorel.EssaiArbre", prefsDossier, systeme);
        ASSERT_TRUE(prefs.LisPrefs());
        // The installed instance is a plain pointer to a local object, so it is set back to null
        // before the object's scope ends.
        Prefs::MetsInstance(&prefs);
        {
            CtrlCorrecteur ctrl;
            auto* fen = new FenCorrecteur(&ctrl);
            FenCorrecteurCocoa* cocoa = fen->DonneControleurCocoa();
            ASSERT_TRUE(cocoa->ajouterFavori(kStyle, -1));
            // Inserted at 0, "Tailles" goes before "Style"; a reopening that sorted the favourites
            // or kept the order of addition would be caught below.
            ASSERT_TRUE(cocoa->ajouterFavori(kTailles, 0));
        }
        // The window again, in the same run.
        {
            CtrlCorrecteur ctrl;
            auto* fen = new FenCorrecteur(&ctrl);
            ItemPrisme* d = fen->DonneControleurCocoa()->pretePrismeFavoris();
            ASSERT_EQ(d->numberOfChildren(), 2);
            EXPECT_EQ(d->childAtIndex(0)->mot(), "Tailles");
        }
        Prefs::MetsInstance(nullptr);
    }
    // The application again: the settings read back from the store.
    PrefsMacCocoa relu("ca.quorel.EssaiArbre", prefsDossier, systeme);
    // This object knows nothing but what it reads here, so the favourites must have reached the
    // store during the first block.
    ASSERT_TRUE(relu.LisPrefs());
    Prefs::MetsInstance(&relu);
    {
        CtrlCorrecteur ctrl;
        auto* fen = new FenCorrecteur(&ctrl);
        ItemPrisme* d = fen->DonneControleurCocoa()->pretePrismeFavoris();
        ASSERT_EQ(d->numberOfChildren(), 2);
        EXPECT_EQ(d->childAtIndex(0)->mot(), "Tailles");
        EXPECT_EQ(d->childAtIndex(1)->mot(), "Style");
        // The restored favourite is tied to its prism again, with its number 171, and is more than
        // a label.
        EXPECT_EQ(d->childAtIndex(1)->noPrisme(), 171);
    }
    Prefs::MetsInstance(nullptr);
}

// Follows the open and closed rows through three windows: the first opens them, the second finds
// them open and closes one, and the third reads that mixed state back after the defaults were
// written out and loaded again.
TEST(ArbrePrismesRouvert, LesRangeesOuvertesReviennentParIdentifiantUnique)
{
    outils_fichiers::DossierTemporaire dossier;
    PrefsInstallees reglages;
    auto defauts = std::make_unique<plat::PreferencesUtilisateur>("essai.arbre", dossier.Chemin());
    FenCorrecteurCocoa::MetsPreferencesUtilisateur(defauts.get());
    // Does the work of the fixture's Groupe for a given window, since each block here has its own.
    auto groupe = [](FenCorrecteurCocoa* c, const char* mot) -> ItemPrisme* {
        for (int i = 0; i < c->racinePrismes()->numberOfChildren(); ++i)
            if (c->racinePrismes()->childAtIndex(i)->mot() == mot) return c->racinePrismes()->childAtIndex(i);
        return nullptr;
    };
    {
        CtrlCorrecteur ctrl;
        FenCorrecteurCocoa* c = (new FenCorrecteur(&ctrl))->DonneControleurCocoa();
        ASSERT_NE(groupe(c, "RÉVISION"), nullptr);
        // Closed in a new window, so finding it open in the next one can only come from what was
        // saved.
        EXPECT_FALSE(c->arbrePrisme()->EstDeveloppe(groupe(c, "RÉVISION")));
        c->arbrePrisme()->Developpe(groupe(c, "RÉVISION"));
        // The folder opens once it holds a favourite.
        ASSERT_TRUE(c->ajouterFavori(kStyle, -1));
        c->arbrePrisme()->Developpe(c->pretePrismeFavoris());
    }
    {
        CtrlCorrecteur ctrl;
        FenCorrecteurCocoa* c = (new FenCorrecteur(&ctrl))->DonneControleurCocoa();
        EXPECT_TRUE(c->arbrePrisme()->EstDeveloppe(groupe(c, "RÉVISION")));
        EXPECT_TRUE(c->arbrePrisme()->EstDeveloppe(c->pretePrismeFavoris()));
        // A row index of 0 or more means that the child is really displayed, not just that its
        // group is marked open.
        EXPECT_GE(c->arbrePrisme()->LigneDItem(c->racinePrismes()->trouveNoPrisme(171)), 0);
        // Still «Détections» chosen.
        EXPECT_EQ(c->arbrePrisme()->LignesChoisies().size(), 1u);
        // One group is closed while the folder stays open, so the last window must restore each
        // state separately and take the latest one.
        c->arbrePrisme()->Replie(groupe(c, "RÉVISION"));
    }
    // The application again: the user defaults read back from their file.
    ASSERT_TRUE(defauts->Synchronise());
    // The assignment destroys the previous object, so the pointer held by the window class is
    // replaced right after it, before another window is built.
    defauts = std::make_unique<plat::PreferencesUtilisateur>("essai.arbre", dossier.Chemin());
    FenCorrecteurCocoa::MetsPreferencesUtilisateur(defauts.get());
    {
        CtrlCorrecteur ctrl;
        FenCorrecteurCocoa* c = (new FenCorrecteur(&ctrl))->DonneControleurCocoa();
        EXPECT_FALSE(c->arbrePrisme()->EstDeveloppe(groupe(c, "RÉVISION")));
        EXPECT_TRUE(c->arbrePrisme()->EstDeveloppe(c->pretePrismeFavoris()));
    }
    // The pointer is cleared before the local defaults object is destroyed at the end of the test.
    FenCorrecteurCocoa::MetsPreferencesUtilisateur(nullptr);
}

}  // namespace

TEST_F(ArbrePrismes, UnToolkitPasseParLesOperationsDeLArbre)
{
    // Taken as the base view, so that the calls below use the names a toolkit knows and must still
    // reach the tree's own behaviour.
    plat::ui::VueArborescente& v = *Arbre();
    int confirmations = 0;
    const auto id = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        ArborescenceDesPrismes::kNotificationSelectionConfirmee, Arbre(),
        [&](const plat::Notification&) { ++confirmations; });
    // A released click on the selected row within 0.2 s confirms it; a
    // slower one does not.
    ItemPrisme* detections = Prisme(70);
    // The row is already selected, yet 0.5 s is too slow, so no confirmation is sent; the second
    // click, at 0.1 s, sends one.
    ASSERT_TRUE(v.CliqueRelache(PointDeLigne(Ligne(detections)), 0.5, 0));
    EXPECT_EQ(Choisi(), detections);
    EXPECT_EQ(confirmations, 0);
    EXPECT_TRUE(v.CliqueRelache(PointDeLigne(Ligne(detections)), 0.1, 0));
    EXPECT_EQ(confirmations, 1);
    plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    // «Style» dragged onto the folder: added.
    Arbre()->Developpe(Groupe("RÉVISION"));
    Arbre()->Developpe(Dossier());
    PressePapiers& pp = PressePapiers::Glisser();
    ASSERT_TRUE(v.GlisseLignes({Ligne(Prisme(171))}, pp));
    plat::ui::InfoGlisser info{pp, plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace};
    // Two operations are offered, and the tree answers with the copy alone because the source is a
    // filter.
    EXPECT_EQ(v.ValideDepot(info, Dossier(), -1), plat::ui::kGlisserCopie);
    EXPECT_TRUE(v.AccepteDepot(info, Dossier(), -1));
    EXPECT_EQ(Favoris(), (std::vector<std::string>{"Style"}));
    // A pasteboard without the two keys: refused.
    PressePapiers vide("essai-vide");
    plat::ui::InfoGlisser rien{vide, plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace};
    // No validation comes first, so the refusal has to come from the acceptance itself, which
    // finds no keys on the empty pasteboard.
    EXPECT_FALSE(v.AccepteDepot(rien, Dossier(), -1));
    EXPECT_EQ(Favoris().size(), 1u);
}
