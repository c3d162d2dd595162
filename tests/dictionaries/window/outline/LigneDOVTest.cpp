// The outline's rows: truncation, shown children, sorting, searches,
// flattening for print, saved open state and the copy as text.

#include <gtest/gtest.h>

#include "dictionaries/window/outline/LigneDOV.h"
#include "platform/ui/PressePapiers.h"
#include "tests/dictionaries/window/outline/ArbreEssai.h"

using namespace essai_dov;

TEST(LigneDOV, SixEnfantsRestentEntiersSeptSontTronques)
{
    auto six = Titre("t", Noms("f", 6));
    // Truncating six children would save nothing: five children and a truncation row also take six
    // rows. From seven on it does.
    EXPECT_FALSE(six->estTronquable());
    EXPECT_EQ(six->nbDEnfants(), 6);
    EXPECT_EQ(six->ligneTroncage(), nullptr);
    EXPECT_EQ(Texte(six->enfantALIndex(5)), "f6");

    auto sept = Titre("t", Noms("f", 7));
    EXPECT_TRUE(sept->estTronquable());
    EXPECT_TRUE(sept->estTronque());
    // Five children and the truncation row.
    EXPECT_EQ(sept->nbDEnfants(), 6);
    EXPECT_EQ(Texte(sept->enfantALIndex(4)), "f5");
    // The truncation row takes the index after the fifth child. It is a leaf with the title as
    // parent, so code walking the children meets it and must tell it apart with
    // `estLigneTroncage`.
    LigneDOV* t = sept->enfantALIndex(5);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->estLigneTroncage());
    EXPECT_TRUE(t->estFeuille());
    EXPECT_EQ(t->parent(), sept.get());
    // The number is what is hidden: 7 - 5 = 2.
    EXPECT_EQ(Texte(t), "et 2 autres\u2026");
    // Gray text.
    const auto* a = std::get_if<plat::ui::TexteAttribue>(&t->objectForKey(LigneDOV::kPremiere));
    // The value is attributed text, not a plain string, hence the test on the variant. The pointer
    // leads into what the row returned by reference, so it is read before `detronque` changes that
    // text below.
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->AttributsA(0).Attributs().premierPlan.has_value());
    EXPECT_EQ(a->AttributsA(0).Attributs().premierPlan->rouge, 0.5);
    EXPECT_EQ(sept->enfantALIndex(6), nullptr);

    sept->detronque();
    // All seven children and the truncation row, which stays as the way to fold the list again.
    EXPECT_EQ(sept->nbDEnfants(), 8);
    EXPECT_EQ(Texte(sept->enfantALIndex(6)), "f7");
    // It is the same object as before, moved to the end with another text, so a pointer to it
    // survives the change of state.
    EXPECT_EQ(sept->enfantALIndex(7), t);
    EXPECT_EQ(Texte(t), "Montrer les 5 premiers\u2026");
    sept->tronque();
    EXPECT_EQ(sept->nbDEnfants(), 6);

    auto neuf = Titre("t", Noms("f", 9));
    EXPECT_EQ(Texte(neuf->enfantALIndex(5)), "et 4 autres\u2026");
}

TEST(LigneDOV, TronqueSansTroncageNeFaitRien)
{
    // The third argument turns truncation off: nine children stay nine, and both calls leave the
    // row unchanged.
    auto l = Titre("t", Noms("f", 9), false);
    l->tronque();
    EXPECT_FALSE(l->estTronque());
    EXPECT_EQ(l->nbDEnfants(), 9);
    l->detronque();
    EXPECT_EQ(l->nbDEnfants(), 9);
}

TEST(LigneDOV, FeuilleEtListeVide)
{
    auto f = Feuille("x");
    // -1 tells a leaf from a row with an empty list, which answers 0. The data source relies on
    // the difference: the empty list can be expanded, the leaf cannot.
    EXPECT_EQ(f->nbDEnfants(), -1);
    EXPECT_EQ(f->enfantALIndex(0), nullptr);
    EXPECT_TRUE(f->estFeuille());
    EXPECT_TRUE(f->estLigneDonnee());
    auto vide = LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{}, LigneDOV::Enfants{});
    EXPECT_EQ(vide->nbDEnfants(), 0);
    EXPECT_FALSE(vide->estFeuille());
    EXPECT_FALSE(vide->estLigneDonnee());

    DOutlineViewDataSource source;
    DOutlineView vue;
    vue.setDataSource(&source);
    EXPECT_FALSE(source.outlineViewIsItemExpandable(vue, f.get()));
    EXPECT_TRUE(source.outlineViewIsItemExpandable(vue, vide.get()));
    // A null item stands for the root. With no root given to the source it is still expandable,
    // but has no children and gives null for a child.
    EXPECT_TRUE(source.outlineViewIsItemExpandable(vue, nullptr));
    EXPECT_EQ(source.outlineViewNumberOfChildrenOfItem(vue, nullptr), 0);
    EXPECT_EQ(source.outlineViewChildOfItem(vue, 0, nullptr), nullptr);
}

TEST(LigneDOV, LesEnfantsConnaissentLeurParent)
{
    auto t = Titre("t", Noms("f", 3));
    for (long i = 0; i < 3; ++i) EXPECT_EQ(t->enfantALIndex(i)->parent(), t.get());
    // The title was put under no other row, and a row without a parent counts as the root.
    EXPECT_TRUE(t->estLaRacine());
    EXPECT_FALSE(t->enfantALIndex(0)->estLaRacine());
}

TEST(LigneDOV, TriParDescripteursGardeLOrdreDesTitres)
{
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("zèbre", {"c", "a", "b"}));
    titres.push_back(Titre("alpha", {"y", "x"}));
    auto racine = Racine(std::move(titres));
    // The sort reaches the leaves of each title but leaves the titles in place: "zèbre" stays
    // before "alpha" although the order is ascending.
    racine->sortUsingDescriptors({DescripteurTri{LigneDOV::kPremiere, true}});
    EXPECT_EQ(Texte(racine->enfantALIndex(0)), "zèbre");
    EXPECT_EQ(Texte(racine->enfantALIndex(1)), "alpha");
    LigneDOV* z = racine->enfantALIndex(0);
    EXPECT_EQ(Texte(z->enfantALIndex(0)), "a");
    EXPECT_EQ(Texte(z->enfantALIndex(1)), "b");
    EXPECT_EQ(Texte(z->enfantALIndex(2)), "c");
    // Sorting moves the rows without recreating them, so `z` can still be used after it.
    racine->sortUsingDescriptors({DescripteurTri{LigneDOV::kPremiere, false}});
    EXPECT_EQ(Texte(z->enfantALIndex(0)), "c");
    EXPECT_EQ(Texte(racine->enfantALIndex(1)->enfantALIndex(0)), "y");
}

TEST(LigneDOV, UneCleAbsenteTrieEnDernier)
{
    LigneDOV::Enfants e;
    // No "Force" key at all, whereas "nulle" below has the key with a null value. Both count as
    // absent.
    e.push_back(LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, std::string("sans force")}}));
    e.push_back(Feuille("b", 0.2));
    e.push_back(
        LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, std::string("nulle")}, {"Force", NulDOV{}}}));
    e.push_back(Feuille("a", 0.9));
    auto racine = Racine(std::move(e));
    // Only the rows with a value change places with the direction, 0.2 and 0.9. The two without
    // one stay last both times and keep their order between them, so they must compare as equal in
    // a sort that preserves the order of equals.
    for (bool ascendant : {true, false}) {
        racine->sortUsingDescriptors({DescripteurTri{"Force", ascendant}});
        EXPECT_EQ(Texte(racine->enfantALIndex(0)), ascendant ? "b" : "a");
        EXPECT_EQ(Texte(racine->enfantALIndex(1)), ascendant ? "a" : "b");
        EXPECT_EQ(Texte(racine->enfantALIndex(2)), "sans force");
        EXPECT_EQ(Texte(racine->enfantALIndex(3)), "nulle");
    }
}

namespace {
int ParTexteInverse(const LigneDOV& a, const LigneDOV& b, void*)
{
    // The negated comparison gives descending order; the context argument is not used.
    return -TexteDeValeurDOV(a.objectForKey(LigneDOV::kPremiere))
                .compare(TexteDeValeurDOV(b.objectForKey(LigneDOV::kPremiere)));
}
}  // namespace

TEST(LigneDOV, TriParFonctionRespecteTrieEnfants)
{
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", Noms("f", 8)));
    titres.push_back(Titre("b", {"x", "y"}));
    auto racine = Racine(std::move(titres));
    // Set on the root, this protects the order of its own children; their children are still
    // sorted. Otherwise "b" would come before "a" in the inverse order.
    racine->setTrieEnfants(false);
    racine->sortUsingFunction(ParTexteInverse, nullptr);
    EXPECT_EQ(Texte(racine->enfantALIndex(0)), "a");
    LigneDOV* a = racine->enfantALIndex(0);
    EXPECT_EQ(Texte(a->enfantALIndex(0)), "f8");
    // The truncation row takes no part in the sort. The five children shown are now f8 to f4, and
    // it still follows them.
    EXPECT_TRUE(a->enfantALIndex(5)->estLigneTroncage());
    EXPECT_EQ(Texte(racine->enfantALIndex(1)->enfantALIndex(0)), "y");
}

TEST(LigneDOV, RechercheVersLeBasDetronquePourLeSixieme)
{
    Vue v;
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", Noms("f", 8)));
    v.Prends(Racine(std::move(titres)));
    LigneDOV* a = v.Racine()->enfantALIndex(0);
    sParamRechercheDOV p;
    p.toutesLignes = true;
    p.outlineView = v.vue;
    // The search starts after f5, the last child shown, and the next row is hidden by the
    // truncation. To return f6 it removes the truncation of the parent and reports that in
    // `troncageDefait`, so the caller can know that the shown rows have changed.
    p.itemDepart = a->enfantALIndex(4);
    LigneDOV* r = v.Racine()->cherche(p);
    EXPECT_EQ(Texte(r), "f6");
    EXPECT_TRUE(p.troncageDefait);
    EXPECT_FALSE(a->estTronque());
}

TEST(LigneDOV, RechercheEnBoucleSArreteAuDepart)
{
    Vue v;
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", {"un", "deux", "trois"}));
    v.Prends(Racine(std::move(titres)));
    LigneDOV* deux = v.Racine()->enfantALIndex(0)->enfantALIndex(1);
    // Matches only the start row itself.
    sParamRechercheDOV p;
    // The function captures nothing and receives the start row through `contexte`.
    p.fonction = [](LigneDOV& l, void* depart) { return &l == depart; };
    p.contexte = deux;
    p.outlineView = v.vue;
    p.itemDepart = deux;
    // The first pass takes the rows after the start, so the start row itself is not found although
    // it matches.
    EXPECT_EQ(v.Racine()->cherche(p), nullptr);
    EXPECT_TRUE(p.departAtteint);
    // The same parameters serve again, as they carry the state of the search. The second pass
    // takes the rows from the top down to the start, stops there and sets `arret`, without
    // returning the start row.
    p.secondPassage = true;
    EXPECT_EQ(v.Racine()->cherche(p), nullptr);
    EXPECT_TRUE(p.arret);
}

TEST(LigneDOV, RechercheVersLeHaut)
{
    Vue v;
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", {"un", "deux"}));
    titres.push_back(Titre("b", {"trois"}));
    v.Prends(Racine(std::move(titres)));
    sParamRechercheDOV p;
    p.toutesLignes = true;
    p.direction = false;
    p.outlineView = v.vue;
    p.itemDepart = v.Racine()->enfantALIndex(1)->enfantALIndex(0);
    // The row just above "trois" is its title "b". It is passed over even with `toutesLignes`, and
    // the last leaf of "a" is returned.
    EXPECT_EQ(Texte(v.Racine()->cherche(p)), "deux");
}

TEST(LigneDOV, RechercheParTexte)
{
    Vue v;
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", {"prendre la mer", "cœur de pierre", "piéton"}));
    v.Prends(Racine(std::move(titres)));
    // The cases show type 0 matching anywhere in the text, type 1 at the start of a word and type
    // 2 a whole word; type 3 is tried with a row's full text, respecting case. "coeur" finds
    // "cœur", so the ligature counts as two letters. "pi" under type 1 fits both "pierre" and
    // "piéton", and the first row wins.
    struct Cas {
        const char* chaine;
        int type;
        const char* attendu;
    } cas[] = {
        {"pierre", 0, "cœur de pierre"}, {"coeur", 0, "cœur de pierre"},
        {"ier", 0, "cœur de pierre"},    {"ier", 1, "<null>"},
        {"pi", 1, "cœur de pierre"},     {"pi", 2, "<null>"},
        {"mer", 2, "prendre la mer"},    {"piéton", 3, "piéton"},
        {"Piéton", 3, "<null>"},
    };
    for (const Cas& c : cas) {
        sParamRechercheDOV p;
        p.chaine = c.chaine;
        p.typeRecherche = static_cast<std::uint8_t>(c.type);
        // The title was never opened, so its leaves are searched only because closed rows are
        // included.
        p.inclureFermees = true;
        // No start row is given; the search is told it has already passed it, so that it matches
        // from the first row.
        p.departAtteint = true;
        p.respecterCasse = c.type == 3;
        p.outlineView = v.vue;
        p.dataSource = &v.source;
        p.colonne = v.vue->tableColumnWithIdentifier(LigneDOV::kPremiere);
        EXPECT_EQ(Texte(v.Racine()->cherche(p)), c.attendu) << c.chaine << " " << c.type;
    }
}

TEST(LigneDOV, ExtraitLesRangeesOuvertes)
{
    Vue v;
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", Noms("f", 7)));
    titres.push_back(Titre("b", {"x", "y"}));
    v.Prends(Racine(std::move(titres)));
    v.vue->expandItem(v.Racine()->enfantALIndex(0));
    std::vector<RangeeImprimee> r;
    // The root is passed at level 0 and gives no row of its own; titles come out at 1 and their
    // children at 2.
    v.Racine()->extraitRangeesDuOutlineView(*v.vue, r, 0);
    // a, its seven children (truncated on screen), b closed.
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0].niveau, 1);
    EXPECT_EQ(TexteDeValeurDOV(r[0].colonnes[0]), "a");
    // A title has no strength, and the missing value is held as a null so that each row keeps one
    // entry per column.
    EXPECT_TRUE(std::holds_alternative<NulDOV>(r[0].colonnes[1]));
    EXPECT_EQ(r[1].niveau, 2);
    EXPECT_EQ(TexteDeValeurDOV(r[7].colonnes[0]), "f7");
    EXPECT_EQ(std::get<double>(r[1].colonnes[1]), 0.5);
    EXPECT_EQ(TexteDeValeurDOV(r[8].colonnes[0]), "b");
    for (const RangeeImprimee& x : r) EXPECT_NE(TexteDeValeurDOV(x.colonnes[0]).find("autres"), 0u);
}

namespace {
// Each call builds new rows of the same shape, so a state saved from one tree can be applied to
// another by position alone. "a" and "c" have enough children to be truncated, "b" has not.
std::unique_ptr<LigneDOV> ArbreEtat()
{
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", Noms("f", 7)));
    titres.push_back(Titre("b", {"x", "y"}));
    titres.push_back(Titre("c", Noms("g", 8)));
    return Racine(std::move(titres));
}
}  // namespace

TEST(LigneDOV, EtatSauveEtRetabliSurUnArbreRefait)
{
    Vue v;
    v.Prends(ArbreEtat());
    LigneDOV* a = v.Racine()->enfantALIndex(0);
    LigneDOV* c = v.Racine()->enfantALIndex(2);
    v.vue->expandItem(a);
    v.vue->expandItem(c);
    c->detronque();
    // `detronque` changes the row, not the view; the reload makes the view count the children
    // again before the state and the lines are read.
    v.vue->reloadData();
    EtatLigneDOV etat;
    v.Racine()->donneEtat(etat, *v.vue);
    ASSERT_EQ(etat.enfants.size(), 3u);
    auto it = etat.enfants.begin();
    EXPECT_EQ(it->etat, EtatLigneDOV::kOuverteTronquee);
    EXPECT_TRUE(it->enfants.empty());  // leaves take no entry
    // One entry for each title, in order, the closed one included, since the position is what
    // links an entry to its row.
    EXPECT_EQ((++it)->etat, EtatLigneDOV::kFermee);
    EXPECT_EQ((++it)->etat, EtatLigneDOV::kOuverteEntiere);
    const std::vector<std::string> avant = v.Lignes();

    v.Prends(ArbreEtat());
    // The new tree starts with every title closed. `a` and `c` point into the first tree, so the
    // rows are fetched again from here on.
    EXPECT_EQ(v.vue->NombreLignes(), 3);
    v.Racine()->retablisEtat(etat, *v.vue);
    v.vue->reloadData();
    EXPECT_EQ(v.Lignes(), avant);
    EXPECT_TRUE(v.Racine()->enfantALIndex(0)->estTronque());
    EXPECT_FALSE(v.Racine()->enfantALIndex(2)->estTronque());

    // Extra entries are ignored; missing entries leave the rows as they are.
    EtatLigneDOV court;
    // One entry for three titles: "a" is closed by it, and "c" stays open.
    court.enfants.push_back(EtatLigneDOV{EtatLigneDOV::kFermee, {}});
    v.Racine()->retablisEtat(court, *v.vue);
    EXPECT_FALSE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(0)));
    EXPECT_TRUE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(2)));
    // A fourth entry with no title to match; the first three still apply, and "a" is open again.
    etat.enfants.push_back(EtatLigneDOV{EtatLigneDOV::kOuverteEntiere, {}});
    v.Racine()->retablisEtat(etat, *v.vue);
    EXPECT_TRUE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(0)));
}

TEST(DOutlineViewDataSource, CopieEnTexte)
{
    Vue v;
    LigneDOV::Enfants e;
    e.push_back(Feuille("un", 0.5));
    // The only string in the second column.
    e.push_back(LigneDOV::ligneDOVAvecDic(
        LigneDOV::Dic{{LigneDOV::kPremiere, plat::ui::TexteAttribue("attr")}, {"Force", std::string("seul")}}));
    e.push_back(
        LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, std::string("a")}, {"Force", std::string("b")}}));
    v.Prends(Racine(std::move(e)));
    std::vector<LigneDOV*> items{v.Racine()->enfantALIndex(0), v.Racine()->enfantALIndex(1),
                                 v.Racine()->enfantALIndex(2)};
    // A named pasteboard of the test's own, apart from the general one.
    plat::ui::PressePapiers pp("essai.dov");
    EXPECT_TRUE(v.source.outlineViewWriteItemsToPasteboard(*v.vue, items, pp));
    // Rows are joined by a carriage return and columns by a tab. Only plain strings are copied:
    // the number of the first row and the attributed text of the second are left out, and no tab
    // is written for them, so "seul" stands alone although it comes from the second column.
    EXPECT_EQ(pp.Chaine().value_or(""), "un\rseul\ra\tb");
}

TEST(ValeurDOV, TextesDesValeurs)
{
    // An unset value, a null and a null pointer all give an empty text, so the text cannot tell
    // them apart.
    EXPECT_EQ(TexteDeValeurDOV(ValeurDOV{}), "");
    EXPECT_EQ(TexteDeValeurDOV(ValeurDOV{NulDOV{}}), "");
    EXPECT_EQ(TexteDeValeurDOV(ValeurDOV{0.25}), "0.25");
    EXPECT_EQ(TexteDeValeurDOV(ValeurDOV{plat::ui::TexteAttribue("x")}), "x");
    // The cast selects the pointer alternative of the variant.
    EXPECT_EQ(TexteDeValeurDOV(ValeurDOV{static_cast<const void*>(nullptr)}), "");
}
