// The panels' selection table and outline: the bar's palette follows the
// focus, the arrows wrap around and skip refused rows, the selected cell is
// white and bold, the outline's keys go to its delegate, a refused
// triangle is neither drawn nor clickable, and a drop on the Trash reaches
// the data source.
#include <gtest/gtest.h>

#include "app/shell/DSelectionOutlineView.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/SelectionDessinee.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Glisser.h"

using namespace plat::ui;

namespace {

class Refus : public DelegueDSelectionTable {
public:
    // Row 2 is the single refused row by default, which gives the arrow tests a gap in the middle;
    // refuseTout closes every row.
    std::optional<bool> tableViewShouldSelectRow(DSelectionTableView&, long r) override
    {
        if (refuseTout) return false;
        return r != 2;
    }
    bool refuseTout = false;
};

// The first fill of a display list.
Couleur PremierRemplissage(const ContexteDessin& c)
{
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Remplis) return e.couleur;
    // Negative components match no real palette colour, so a list without a fill fails the
    // comparison instead of passing by chance.
    return Couleur{-1, -1, -1, -1};
}

// The table belongs to the window's content view, so the returned reference is good only while f
// exists. With n at 0 it gives an empty table.
DSelectionTableView& Table(Fenetre& f, long n)
{
    auto& t = f.VueContenu().AjouteNouvelle<DSelectionTableView>(Rect{0, 0, 200, 200});
    t.MetsSource([n] { return n; }, [](long l, int) { return "ligne " + std::to_string(l); });
    t.Recharge();
    return t;
}

}  // namespace

TEST(DSelectionTableView, LaBarreEstBleueAvecLeFocusGriseSinon)
{
    Fenetre f, autre;
    auto& t = Table(f, 5);
    t.SelectionneLigne(1);
    f.PrendsPremierRepondeur(&t);
    // The table is first responder in its own window, but another window is key. That is enough
    // for the inactive palette: the blue bar needs both conditions, and f becomes key only further
    // down.
    autre.DevientCle();
    ContexteDessin gris;
    t.highlightSelectionInClipRect(gris, t.Limites());
    EXPECT_EQ(PremierRemplissage(gris), SelectionDessinee::PaletteInactive().c1);
    f.DevientCle();
    ContexteDessin bleu;
    t.highlightSelectionInClipRect(bleu, t.Limites());
    EXPECT_EQ(PremierRemplissage(bleu), SelectionDessinee::PaletteActive().c1);
    // The bar: c1, then c2 one point lower, then the gradient.
    ASSERT_EQ(bleu.Liste().size(), 3u);
    EXPECT_EQ(bleu.Liste()[1].couleur, SelectionDessinee::PaletteActive().c2);
    EXPECT_EQ(bleu.Liste()[2].genre, ElementAffichage::DegradeAxial);
    // Rows are 17 points high, so row 1 starts at y = 17; the gradient begins one point lower, at
    // 18, under the single line of c1.
    EXPECT_EQ(bleu.Liste()[2].p0, (Point{0, 17 + 1}));
    t.DeselectionneTout();
    ContexteDessin rien;
    t.highlightSelectionInClipRect(rien, t.Limites());
    EXPECT_TRUE(rien.Liste().empty());
}

TEST(DSelectionTableView, LesFlechesFontLeTourEtSautentLesRefus)
{
    Fenetre f;
    auto& t = Table(f, 5);
    struct Cas {
        long depart;
        const char* touche;
        long attendue;
    };
    // From 4 down wraps to 0, and from 0 up wraps to 4. With nothing selected, up starts from the
    // last row. From 1 down and from 3 up, the refused row 2 is stepped over, giving 3 and 1.
    for (const Cas& cas : {Cas{4, kToucheBas, 0}, Cas{-1, kToucheHaut, 4}, Cas{0, kToucheHaut, 4},
                           Cas{1, kToucheBas, 3}, Cas{3, kToucheHaut, 1}}) {
        // The table is given the address of this local object, so each pass sets a new delegate
        // before it sends a key.
        Refus refus;
        t.setDelegate(&refus);
        if (cas.depart < 0)
            t.DeselectionneTout();
        else
            t.SelectionneLigne(cas.depart);
        EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{cas.touche}));
        EXPECT_EQ(t.LignesChoisies(), (std::set<long>{cas.attendue})) << cas.depart << cas.touche;
    }
    // Every row refused: back on the starting row after one turn; with
    // nothing selected, nothing.
    Refus tout;
    tout.refuseTout = true;
    t.setDelegate(&tout);
    // Selecting by code succeeds although the delegate refuses every row; here the refusals bear
    // on the arrows.
    t.SelectionneLigne(3);
    // The key counts as handled even when no row accepts it. The search must stop after one full
    // turn, or it would loop for ever.
    EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{kToucheBas}));
    EXPECT_EQ(t.LignesChoisies(), (std::set<long>{3}));
    t.DeselectionneTout();
    EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{kToucheBas}));
    EXPECT_TRUE(t.LignesChoisies().empty());
    // Shift extends as the model's table does.
    t.setDelegate(nullptr);
    // The delegate was removed just above, since row 2 would be refused by either of the earlier
    // ones; the shifted arrow then adds row 2 to row 1.
    t.SelectionneLigne(1);
    EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{kToucheBas, kModMajuscule}));
    EXPECT_EQ(t.LignesChoisies(), (std::set<long>{1, 2}));
    // An empty table takes the arrows and selects nothing.
    Fenetre g;
    auto& vide = Table(g, 0);
    // With no rows there is nothing to wrap around, and the arrow must still be taken without
    // looking for a row.
    EXPECT_TRUE(vide.ToucheEnfoncee(EvenementClavier{kToucheBas}));
    EXPECT_TRUE(vide.LignesChoisies().empty());
}

TEST(DSelectionTableView, LaCelluleChoisieEstBlancheEtGrasse)
{
    Fenetre f;
    auto& t = Table(f, 3);
    t.SelectionneLigne(1);
    AttributsTexte a;
    a.police = Police{"Lucida Grande", 12, false, false};
    for (long ligne : {0L, 1L}) {
        // Both background settings are tried because they change the result on the selected row: a
        // cell with its own background gets the lowered style and no shadow, while one without
        // keeps the normal style and gains a shadow.
        for (bool fond : {false, true}) {
            CelluleTable cellule{TexteAttribue("mot", a), fond};
            t.ajusteCellule(cellule, nullptr, ligne);
            const AttributsTexte& r = cellule.valeur.AttributsA(0).Attributs();
            if (ligne == 0) {
                // Row 0 is not selected, so its attributes must come back exactly as they went in.
                EXPECT_EQ(r, a);
                continue;
            }
            EXPECT_EQ(r.premierPlan, Couleur::Blanc());
            // Only the weight changes; family and size stay those of the original font.
            EXPECT_EQ(r.police, (Police{"Lucida Grande", 12, true, false}));
            EXPECT_EQ(cellule.styleFond, fond ? CelluleTable::StyleFond::Abaisse : CelluleTable::StyleFond::Normal);
            EXPECT_EQ(r.ombre.has_value(), !fond);
        }
    }
    // A text without font is left alone.
    CelluleTable sansPolice{TexteAttribue("mot")};
    // Row 1 is selected, so the missing font alone explains why no white is applied.
    t.ajusteCellule(sansPolice, nullptr, 1);
    EXPECT_FALSE(sansPolice.valeur.AttributsA(0).Attributs().premierPlan);
}

TEST(DSelectionTableView, ChaqueColonneDonneeEstDessineeASaPlace)
{
    Fenetre f;
    auto& t = f.VueContenu().AjouteNouvelle<DSelectionTableView>(Rect{0, 0, 220, 60});
    t.MetsSource([] { return 2L; },
                 [](long l, int c) { return c == 0 ? (l == 0 ? "Synonymes" : "Citations") : (l == 0 ? "12" : ""); });
    t.Recharge();
    // Redraws the whole table at each call and keeps the text elements with their frames, in
    // drawing order, so one helper serves both column layouts.
    auto textes = [&] {
        ContexteDessin c;
        t.Dessine(c, t.Limites());
        std::vector<std::pair<std::string, Rect>> v;
        for (const auto& e : c.Liste())
            if (e.genre == ElementAffichage::Texte) v.emplace_back(e.texte, e.rect);
        return v;
    };
    // Without columns given: one column over the width, its texts only.
    EXPECT_EQ(t.LargeursColonnes(), (std::vector<double>{220}));
    auto seule = textes();
    // The source has text for a second column too, but the single default column asks only for
    // column 0: one text for each of the two rows.
    ASSERT_EQ(seule.size(), 2u);
    EXPECT_EQ(seule[0].first, "Synonymes");
    EXPECT_EQ(seule[0].second.x, 0);
    // Two columns: the count at its column; an empty cell draws nothing.
    t.MetsLargeursColonnes({180, 40});
    EXPECT_EQ(t.LargeursColonnes(), (std::vector<double>{180, 40}));
    auto deux = textes();
    // Four cells, three texts: the second row's count is an empty string. The order goes across a
    // row before going down, so "12" comes before "Citations".
    ASSERT_EQ(deux.size(), 3u);
    EXPECT_EQ(deux[0].first, "Synonymes");
    EXPECT_LE(deux[0].second.x + deux[0].second.largeur, 180);
    EXPECT_EQ(deux[1].first, "12");
    EXPECT_GE(deux[1].second.x, 180) << "in its column";
    EXPECT_LE(deux[1].second.x + deux[1].second.largeur, 220);
    EXPECT_EQ(deux[2].first, "Citations");
}

// The delegate prepares every cell of the rows drawn, column by column; a
// cell whose drawing it takes is drawn by it at the cell's frame, in place
// of its value; rows outside the area are neither prepared nor drawn.
class Preparateur : public DelegueDSelectionTable {
public:
    // Records the column first and the row second. The changes are made on the cell passed by
    // reference, and the table draws what the delegate leaves in it.
    void tableViewWillDisplayCell(DSelectionTableView&, CelluleTable& cellule, int colonne, long ligne) override
    {
        vues.emplace_back(colonne, ligne);
        if (colonne == 0 && ligne == 1) cellule.valeur = TexteAttribue("Changé");
        // The function stored in the cell captures this delegate, so it must still exist when the
        // cell is drawn.
        if (colonne == 1 && ligne == 0)
            cellule.dessin = [this](ContexteDessin&, const Rect& cadre) { cadres.push_back(cadre); };
    }
    std::vector<std::pair<int, long>> vues;
    std::vector<Rect> cadres;
};

TEST(DSelectionTableView, LeDeleguePrepareChaqueCelluleAvantSonDessin)
{
    Fenetre f;
    auto& t = f.VueContenu().AjouteNouvelle<DSelectionTableView>(Rect{0, 0, 220, 60});
    t.MetsSource([] { return 3L; }, [](long l, int c) { return (c == 0 ? "titre " : "") + std::to_string(l); });
    t.Recharge();
    // Fixes rows at 20 points, so that an area 40 high covers rows 0 and 1 exactly and row 2
    // starts just outside it.
    t.MetsHauteurLigne(20);
    t.MetsLargeursColonnes({180, 40});
    Preparateur d;
    t.setDelegate(&d);
    ContexteDessin c;
    t.Dessine(c, Rect{0, 0, 220, 40});
    EXPECT_EQ(d.vues, (std::vector<std::pair<int, long>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    ASSERT_EQ(d.cadres.size(), 1u);
    // The frame is that of column 1 in row 0: x starts after the 180-point first column, with the
    // column's width of 40 and the row's height of 20.
    EXPECT_EQ(d.cadres[0], (Rect{180, 0, 40, 20}));
    std::vector<std::string> textes;
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Texte) textes.push_back(e.texte);
    // The count "0" of the first row is missing because the delegate drew that cell itself;
    // "Changé" has replaced "titre 1", which proves that the delegate runs before the text is
    // drawn.
    EXPECT_EQ(textes, (std::vector<std::string>{"titre 0", "Changé", "1"}));
    // One row's area: that row only.
    d.vues.clear();
    ContexteDessin une;
    t.Dessine(une, t.RectDeLigne(2));
    EXPECT_EQ(d.vues, (std::vector<std::pair<int, long>>{{0, 2}, {1, 2}}));
    // The delegate is declared after the window and is destroyed before it, so it is detached
    // first.
    t.setDelegate(nullptr);
}

TEST(DSelectionTableView, LeContourDeDepot)
{
    Fenetre f;
    auto& t = Table(f, 3);
    ContexteDessin c;
    t._drawDropHighlightOnRow(c, 1);
    ASSERT_EQ(c.Liste().size(), 1u);
    EXPECT_EQ(c.Liste()[0].couleur, SelectionDessinee::CouleurDragOverParDefaut());
    EXPECT_EQ(c.Liste()[0].epaisseur, 1.5);
    t.setCouleurDragOver(Couleur::Noir());
    ContexteDessin d;
    t._drawDropHighlightOnRow(d, 1);
    EXPECT_EQ(d.Liste()[0].couleur, Couleur::Noir());
    // The table offers no highlight colour for its cells, even after a drop colour has been set.
    EXPECT_FALSE(t._highlightColorForCell());
}

namespace {

// Two parents with two children each.
struct Arbre {
    int noeuds[6] = {0, 1, 2, 3, 4, 5};
    const void* N(int i) const { return &noeuds[i]; }
    int I(const void* p) const { return static_cast<int>(static_cast<const int*>(p) - noeuds); }
    void Installe(VueArborescente& v)
    {
        // A null item is the root, whose children are nodes 0 and 1. The children of parent p are
        // 2 + 2p + i: for parent 1 and i = 1, node 5. The count is 2 for any item, so it is the
        // expandable test, index below 2, that makes nodes 2 to 5 leaves.
        v.MetsSourceArbre([](VueArborescente::Item it) { return it == nullptr ? 2L : 2L; },
                          [this](VueArborescente::Item it, long i) {
                              return it == nullptr ? N(static_cast<int>(i)) : N(2 + 2 * I(it) + static_cast<int>(i));
                          },
                          [this](VueArborescente::Item it) { return I(it) < 2; },
                          [this](VueArborescente::Item it, int) { return "n" + std::to_string(I(it)); });
    }
};

// Acts as both delegate and data source, counting messages so that a test can see which path a key
// or a drop took.
class DelegueArbre : public DelegueDSelectionOutline, public SourceDSelectionOutline {
public:
    std::optional<bool> outlineViewArrowKeyDownEvent(DSelectionOutlineView&, const EvenementClavier&) override
    {
        ++fleches;
        return flechesPrises;
    }
    std::optional<bool> outlineViewKeyDownEvent(DSelectionOutlineView&, const EvenementClavier&) override
    {
        ++autres;
        return true;
    }
    std::optional<bool> dsOutlineViewShouldShowDisclosureTriangleForRow(DSelectionOutlineView&, long r) override
    {
        return r != 0;
    }
    void dragSeTermineDansLaCorbeille() override { ++corbeille; }
    // Empty until a test sets it, which allows three cases: no answer, arrow taken (true) and
    // arrow declined (false).
    std::optional<bool> flechesPrises;
    int fleches = 0, autres = 0, corbeille = 0;
};

}  // namespace

TEST(DSelectionOutlineView, LeDelegueRecoitLesTouchesEtRefuseUnTriangle)
{
    Fenetre f;
    auto& v = f.VueContenu().AjouteNouvelle<DSelectionOutlineView>(Rect{0, 0, 200, 200});
    Arbre arbre;
    arbre.Installe(v);
    ASSERT_EQ(v.NombreLignes(), 2);
    DelegueArbre d;
    v.setDelegate(&d);
    v.setDataSource(&d);
    // The triangle of row 0 is refused: not drawn, its click only selects.
    EXPECT_TRUE(v.RectCelluleDeveloppement(0).EstVide());
    EXPECT_FALSE(v.RectCelluleDeveloppement(1).EstVide());
    // The point lies where the triangle of row 0 would be. Since that triangle is refused, the
    // click is treated as one on the row itself.
    v.SourisEnfoncee(Point{8, 5});
    EXPECT_FALSE(v.EstDeveloppe(arbre.N(0)));
    EXPECT_EQ(v.LignesChoisies(), (std::set<long>{0}));
    // The same x, one row lower: 17 for the height of row 0, then 5 into row 1, whose triangle is
    // allowed and opens node 1.
    v.SourisEnfoncee(Point{8, 17 + 5});
    EXPECT_TRUE(v.EstDeveloppe(arbre.N(1)));
    EXPECT_EQ(v.NombreLignes(), 4);
    // The visible rows are now nodes 0, 1, 4 and 5, so row 3 shows "n5".
    EXPECT_EQ(v.TexteCellule(3, 0), "n5");
    ContexteDessin c;
    v.Dessine(c, v.Limites());
    long triangles = 0;
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Remplis && e.couleur == Couleur{0.4, 0.4, 0.4, 1}) ++triangles;
    // Triangles are recognised by their grey fill. Row 0 is refused and the two children are
    // leaves, which leaves only that of row 1.
    EXPECT_EQ(triangles, 1);
    // An arrow: the delegate's arrow message decides; none, the inherited
    // handling; other keys and modified arrows go to its key message.
    v.SelectionneLigne(0);
    d.flechesPrises = true;
    EXPECT_TRUE(v.ToucheEnfoncee(EvenementClavier{kToucheBas}));
    // The delegate took the arrow, so the view must not move the selection as well.
    EXPECT_EQ(v.LigneChoisie(), 0);
    d.flechesPrises = false;
    EXPECT_TRUE(v.ToucheEnfoncee(EvenementClavier{kToucheBas}));
    // Declined by the delegate, the same arrow falls back to the table's own handling and moves to
    // row 1.
    EXPECT_EQ(v.LigneChoisie(), 1);
    EXPECT_EQ(d.autres, 0);
    EXPECT_TRUE(v.ToucheEnfoncee(EvenementClavier{"a"}));
    EXPECT_TRUE(v.ToucheEnfoncee(EvenementClavier{kToucheBas, kModMajuscule}));
    EXPECT_EQ(d.autres, 2);
    // Still the two plain arrows from above: Shift with an arrow was counted with the other keys,
    // as the letter was.
    EXPECT_EQ(d.fleches, 2);
}

TEST(DSelectionOutlineView, UnDepotDansLaCorbeillePrevientLaSource)
{
    DSelectionOutlineView v;
    DelegueArbre d;
    // Only the data source is set, with no delegate, so the count can only come from the source
    // being told.
    v.setDataSource(&d);
    v.ImageGlisseeTerminee(Point{}, Corbeille::Depose(kGlisserDeplace));
    EXPECT_EQ(d.corbeille, 1);
    // Two conditions are needed, a drop on the Trash and a move. A copy dropped there and a copy
    // ending elsewhere each leave the count at 1.
    v.ImageGlisseeTerminee(Point{}, Corbeille::Depose(kGlisserCopie));
    v.ImageGlisseeTerminee(Point{}, kGlisserCopie);
    EXPECT_EQ(d.corbeille, 1);
}
