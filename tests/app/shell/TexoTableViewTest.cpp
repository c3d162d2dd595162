// The table of the application's lists: the delegate's arrow keys, Home and
// End, the context menu of a right-click, focus, and its own printing
// (pages, printed column widths, the note's band, the frame and scroll
// position given back).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/shell/TexoTableView.h"
#include "app/shell/UtilitairesImpression.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueDefilement.h"
#include "tests/app/shell/ImprimeurFactice.h"

using namespace plat::ui;

namespace {

class Source : public SourceTexoTable {
public:
    explicit Source(long n) : rangees(n) {}
    long numberOfRowsInTableView(TexoTableView&) override { return rangees; }
    TexteAttribue tableViewObjectValue(TexoTableView&, const ColonneTable& c, long r) override
    {
        return TexteAttribue(c.identifiant + std::to_string(r));
    }
    bool tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& r, PressePapiers& pp) override
    {
        pp.DeclareTypes({PressePapiers::kTypeTexte});
        pp.MetsDonnees(PressePapiers::kTypeTexte, std::to_string(r.size()) + " rangées");
        return true;
    }
    long rangees;
};

class Delegue : public DelegueTexoTable {
public:
    std::optional<bool> texoTableViewRecoitLEvenementKeyDown(TexoTableView&, const EvenementClavier&) override
    {
        return fleches;
    }
    std::optional<bool> tableViewShouldSelectRow(TexoTableView&, long) override { return selection; }
    std::optional<Menu*> tableViewMenuPourAucuneRangee(TexoTableView&) override
    {
        return menuVide ? std::optional<Menu*>(menuVide) : std::nullopt;
    }
    std::optional<bool> fleches;
    std::optional<bool> selection;
    Menu* menuVide = nullptr;
};

// A window with a table of n rows of 20 points in a scroll view of 100.
struct Fixture {
    explicit Fixture(long n) : source(n)
    {
        auto& defilement = fenetre.VueContenu().AjouteNouvelle<VueDefilement>(Rect{0, 0, 300, 100});
        auto t = std::make_unique<TexoTableView>(Rect{0, 0, 300, 0});
        table = t.get();
        table->MetsHauteurLigne(20);
        table->ajouteColonne(ColonneTable{"a", "Forme", 100, 100, 100});
        table->ajouteColonne(ColonneTable{"b", "Catégorie", 200, 50, 1000});
        defilement.MetsVueDocument(std::move(t));
        table->setDataSource(&source);
        defilement_ = &defilement;
    }
    Fenetre fenetre{Rect{0, 0, 400, 300}};
    Source source;
    TexoTableView* table = nullptr;
    VueDefilement* defilement_ = nullptr;
};

// The rectangle a path's points span.
Rect Etendue(const Chemin& c)
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const SegmentChemin& s : c.Segments()) {
        if (s.genre == SegmentChemin::Ferme) continue;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TEST(TexoTableView, LeDelegueDecideDesFleches)
{
    struct Cas {
        std::optional<bool> reponse;
        long attendue;
    };
    for (const Cas& cas : {Cas{false, 5}, Cas{true, 4}, Cas{std::nullopt, 4}}) {
        Fixture f(10);
        Delegue d;
        d.fleches = cas.reponse;
        f.table->setDelegate(&d);
        f.table->SelectionneLigne(5);
        EXPECT_TRUE(f.table->ToucheEnfoncee(EvenementClavier{kToucheHaut}));
        EXPECT_EQ(f.table->LigneChoisie(), cas.attendue);
    }
}

TEST(TexoTableView, DebutEtFinDefilentSansChangerLaSelection)
{
    Fixture f(50);
    f.table->SelectionneLigne(3);
    EXPECT_TRUE(f.table->ToucheEnfoncee(EvenementClavier{kToucheFin}));
    EXPECT_EQ(f.table->LigneChoisie(), 3);
    const Rect visible = f.defilement_->RectVisible();
    EXPECT_EQ(visible.y + visible.hauteur, 50 * 20);
    EXPECT_TRUE(f.table->ToucheEnfoncee(EvenementClavier{kToucheDebut}));
    EXPECT_EQ(f.defilement_->RectVisible().y, 0);
    EXPECT_EQ(f.table->LignesChoisies(), (std::set<long>{3}));
}

TEST(TexoTableView, ProchaineLigneCopieEtCentrage)
{
    Fixture f(50);
    f.table->selectionneProchaineLigne();
    EXPECT_EQ(f.table->LigneChoisie(), 0);
    f.table->SelectionneLigne(49);
    f.table->selectionneProchaineLigne();
    EXPECT_EQ(f.table->LigneChoisie(), 49);
    f.table->SelectionneLigne(48, true);
    f.table->copy();
    EXPECT_EQ(PressePapiers::General().Donnees(PressePapiers::kTypeTexte), "2 rangées");
    f.table->SelectionneLigne(25);
    f.table->scrollSelectionToVisibleAndCenter();
    // Row 25 (500 to 520) in the middle of a clip of 100.
    EXPECT_EQ(f.defilement_->Position().y, 460);
    EXPECT_EQ(f.table->draggingSourceOperationMaskForLocal(false), kGlisserCopie);
}

TEST(TexoTableView, LeClicDroitChoisitSaRangeeEtSonMenu)
{
    Fixture f(10);
    Delegue d;
    Menu propre("table"), vide("vide");
    f.table->setMenu(&propre);
    f.table->setDelegate(&d);
    // An unselected row is selected, unless the delegate refuses it.
    EXPECT_EQ(f.table->menuForEvent(Point{10, 45}), &propre);
    EXPECT_EQ(f.table->LignesChoisies(), (std::set<long>{2}));
    d.selection = false;
    f.table->menuForEvent(Point{10, 85});
    EXPECT_EQ(f.table->LignesChoisies(), (std::set<long>{2}));
    // A row of a multiple selection keeps it.
    d.selection = std::nullopt;
    f.table->SelectionneLigne(6, true);
    f.table->menuForEvent(Point{10, 125});
    EXPECT_EQ(f.table->LignesChoisies(), (std::set<long>{2, 6}));
    // Below the last row: the delegate's menu of the empty area, else the
    // table's own.
    EXPECT_EQ(f.table->menuForEvent(Point{10, 250}), &propre);
    d.menuVide = &vide;
    EXPECT_EQ(f.table->menuForEvent(Point{10, 250}), &vide);
}

TEST(TexoTableView, UneTableSansRectangleVisibleNePrendPasLeFocus)
{
    Fixture f(10);
    EXPECT_TRUE(f.table->acceptsFirstResponder());
    f.defilement_->MetsCadre(Rect{0, 0, 300, 0});
    EXPECT_FALSE(f.table->acceptsFirstResponder());
}

namespace {

class DelegueNote : public DelegueFenetre, public RepondUneNoteEstAffichee, public RepondNotePourImpression {
public:
    bool uneNoteEstAffichee() override { return true; }
    TexteAttribue notePourImpression() override { return TexteAttribue("Note du panneau"); }
};

}  // namespace

TEST(TexoTableView, QuaranteCinqRangeesSurTroisPagesAvecLesLargeursImprimees)
{
    ImprimeurFactice imprimeur;
    Fixture f(45);
    InfoImpression& info = InfoImpression::Partagee();
    f.defilement_->DefileVers(Point{0, 300});
    const Rect cadre = f.table->Cadre();
    // A paper whose printable height under the additions (40 at the top,
    // 20 at the bottom) holds 20 rows of 20 points and not 21.
    info.papier = Taille{595, 18 + 40 + 410 + 20 + 18};
    info.zoneImprimable = Rect{18, 18, 595 - 36, info.papier.hauteur - 36};
    UtilitairesImpression::imprimeLeTableView(*f.table, f.fenetre);
    ASSERT_EQ(imprimeur.pages.size(), 3u);
    EXPECT_EQ(f.table->rangeesParPage(), 20);
    EXPECT_EQ(f.table->rectPourUneRangee(20).y, info.papier.hauteur);
    EXPECT_NE(imprimeur.pages[1].find(">a20<"), std::string::npos);
    EXPECT_EQ(imprimeur.pages[0].find(">a20<"), std::string::npos);
    EXPECT_NE(imprimeur.pages[2].find(">b44<"), std::string::npos);
    EXPECT_NE(imprimeur.pages[0].find(">Catégorie<"), std::string::npos);
    // Given back.
    EXPECT_EQ(f.table->Cadre(), cadre);
    EXPECT_EQ(f.defilement_->Position().y, 300);
    EXPECT_EQ(f.defilement_->VueDocument(), f.table);
    info = InfoImpression::PapierDeTest();
}

TEST(TexoTableView, UneColonneFixeGardeSaLargeurEtLaVariablePrendLeReste)
{
    Fixture f(3);
    InfoImpression& info = InfoImpression::Partagee();
    info = InfoImpression::PapierDeTest();
    info.margeGauche = 45;
    info.margeDroite = 50;  // printable width 500
    f.table->initImpression();
    EXPECT_EQ(f.table->largeursDesColonnesPourImpression(), (std::vector<double>{100, 400}));
    info = InfoImpression::PapierDeTest();
}

TEST(TexoTableView, AvecUneNoteLaBandeFaitQuaranteQuatrePoints)
{
    ImprimeurFactice imprimeur;
    Fixture f(3);
    DelegueNote note;
    f.fenetre.MetsDelegue(&note);
    UtilitairesImpression::imprimeLeTableView(*f.table, f.fenetre);
    EXPECT_EQ(InfoImpression::Partagee().margeBas, 18 + 44);
    ASSERT_EQ(imprimeur.pages.size(), 1u);
    EXPECT_NE(imprimeur.pages[0].find(">Note du panneau<"), std::string::npos);
    f.fenetre.MetsDelegue(nullptr);
}

TEST(TexoTableView, SansRangeesUneSeulePage)
{
    ImprimeurFactice imprimeur;
    Fixture f(0);
    UtilitairesImpression::imprimeLeTableView(*f.table, f.fenetre);
    EXPECT_EQ(imprimeur.pages.size(), 1u);
}

TEST(TexoTableView, UneRangeePlusHauteQuUnePageALaSienne)
{
    ImprimeurFactice imprimeur;
    Fixture f(3);
    f.table->MetsHauteurLigne(2000);
    UtilitairesImpression::imprimeLeTableView(*f.table, f.fenetre);
    ASSERT_EQ(imprimeur.pages.size(), 3u);
    EXPECT_EQ(f.table->rangeesParPage(), 1);
    for (long r = 0; r < 3; ++r)
        EXPECT_NE(imprimeur.pages[static_cast<size_t>(r)].find(">a" + std::to_string(r) + "<"), std::string::npos);
}

// The room between rows makes each row taller; its cells are drawn inside,
// inset by half of it above and below, and the table is as tall as its
// grown rows.
TEST(TexoTableView, LEspacementVerticalAgranditLesRangees)
{
    Fixture f(50);
    f.table->setIntercellSpacing(Taille{6, 4});
    EXPECT_EQ(f.table->RectDeLigne(1), (Rect{0, 24, 300, 24}));
    EXPECT_EQ(f.table->Cadre().hauteur, 50 * 24);
    EXPECT_EQ(f.table->LigneEnPoint(Point{10, 47}), 1);
    f.table->SelectionneLigne(1);
    ContexteDessin c;
    f.table->Dessine(c, Rect{0, 0, 300, 100});
    bool selection = false;
    std::vector<Rect> decoupes;
    for (const ElementAffichage& e : c.Liste()) {
        if (e.genre == ElementAffichage::Remplis && Etendue(e.chemin) == (Rect{0, 24, 300, 24})) selection = true;
        if (e.genre == ElementAffichage::Decoupe) decoupes.push_back(Etendue(e.chemin));
    }
    EXPECT_TRUE(selection) << "the selection fills the grown row";
    // Row 1's first cell: 3 points in across, 2 down, 20 high.
    EXPECT_NE(std::find(decoupes.begin(), decoupes.end(), (Rect{3, 26, 94, 20})), decoupes.end());
    // Rows 0 to 4 meet the area (4 × 24 = 96), two cells each.
    EXPECT_EQ(decoupes.size(), 10U);
    // Scrolled to the bottom: the last row is shown whole.
    f.table->scrollRowToVisible(49);
    EXPECT_EQ(f.defilement_->Position().y, 50 * 24 - 100);
    // Back to no room: the rows' own height.
    f.table->setIntercellSpacing(Taille{0, 0});
    EXPECT_EQ(f.table->Cadre().hauteur, 50 * 20);
}

// A cell whose drawing its delegate takes is drawn by it, in the cell's
// inset frame, instead of its value; printed, the row shows the value.
class DelegueDessin : public DelegueTexoTable {
public:
    void tableViewWillDisplayCell(TexoTableView&, CelluleTable& cellule, const ColonneTable& c, long r) override
    {
        if (c.identifiant == "b" && r == 1)
            cellule.dessin = [this](ContexteDessin&, const Rect& cadre) { cadres.push_back(cadre); };
    }
    std::vector<Rect> cadres;
};

TEST(TexoTableView, UneCelluleDessineeParSonDelegueRemplaceSaValeur)
{
    Fixture f(3);
    DelegueDessin d;
    f.table->setDelegate(&d);
    ContexteDessin c;
    f.table->Dessine(c, Rect{0, 0, 300, 100});
    ASSERT_EQ(d.cadres.size(), 1U);
    EXPECT_EQ(d.cadres[0], (Rect{100, 20, 200, 20}));
    std::vector<std::string> textes;
    for (const ElementAffichage& e : c.Liste())
        if (e.genre == ElementAffichage::Texte) textes.push_back(e.texte);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "b1"), 0);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "b0"), 1);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "a1"), 1);
    f.table->setDelegate(nullptr);
}

// Type-select keeps to the rows the delegate lets a person select.
TEST(TexoTableView, LaSelectionParFrappeDemandeAuDelegue)
{
    Fixture f(30);
    Delegue d;
    f.table->setDelegate(&d);
    ASSERT_EQ(f.table->TexteCellule(12, 0), "a12");
    for (const char* t : {"a", "1", "2"}) EXPECT_TRUE(f.table->ToucheEnfoncee(EvenementClavier{t})) << t;
    EXPECT_EQ(f.table->LigneChoisie(), 12);
    // Row 12 scrolled into sight (240 to 260 in a clip of 100).
    EXPECT_EQ(f.defilement_->Position().y, 160);
    // The delegate refuses every row: the letters select none.
    d.selection = false;
    f.table->DeselectionneTout();
    EXPECT_TRUE(f.table->ToucheEnfoncee(EvenementClavier{kToucheBas}));
    f.table->DeselectionneTout();
    for (const char* t : {"a", "2"}) EXPECT_TRUE(f.table->ToucheEnfoncee(EvenementClavier{t})) << t;
    EXPECT_EQ(f.table->LigneChoisie(), -1);
}
