// The collection view: grid geometry, the views made for the visible rows
// only and recycled on scrolling, selection with its observers and the
// objects told, keyboard and mouse, header and footer, printing with whole
// rows per page and the page furniture, and what it does without data,
// nib or item class.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/QCCollectionView.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;

namespace {

class Objet : public QCObjetCollection {
public:
    explicit Objet(int n) : numero(n) {}
    // Keeps the last value received, so a test can check that the old object is told of its
    // deselection as well as the new one of its selection.
    void setSelected(bool oui) override { selectionne = oui; }
    int numero;
    bool selectionne = false;
};

class Vignette : public Vue, public QCCollectionItemView {
public:
    // The size has to agree with taille(), which gives the cell size without needing a view.
    Vignette() : Vue(Rect{0, 0, 100, 100}, "vignette") { ++nbCreees; }
    static Taille taille() { return {100, 100}; }
    void setObjetConnectay(std::shared_ptr<QCObjetCollection> o) override
    {
        objet = std::move(o);
        // Counts every connection, even of the same object, so that a view left alone during
        // scrolling can be told from one that was filled again.
        ++changements;
    }
    const std::shared_ptr<QCObjetCollection>& objetConnectay() const override { return objet; }
    void setCollectionView(QCCollectionView* v) override { collection = v; }
    QCCollectionView* collectionView() const override { return collection; }
    int Numero() const { return objet ? static_cast<Objet&>(*objet).numero : -1; }
    std::shared_ptr<QCObjetCollection> objet;
    QCCollectionView* collection = nullptr;
    int changements = 0;
    static inline int nbCreees = 0;
};

// Has a size but not the QCCollectionItemView interface, so the collection view must refuse it as
// an item class.
class PasUneVignette : public Vue {
public:
    static Taille taille() { return {50, 50}; }
};

class Delegue : public QCDelegueCollectionView {
public:
    void collectionViewSelectionDidChange(QCCollectionView&) override { ++changements; }
    void collectionViewDoubleCliqueSurObjet(QCCollectionView&, const std::shared_ptr<QCObjetCollection>& o) override
    {
        doubles.push_back(static_cast<Objet&>(*o).numero);
    }
    std::optional<double> collectionViewTailleEntete(QCCollectionView&) override { return entete; }
    std::optional<double> collectionViewTaillePiedDePage(QCCollectionView&) override { return pied; }
    // Tied to the height, so a delegate left at zero claims no drawing and its draw methods are
    // not expected to be called.
    bool repondDrawEntete() const override { return entete > 0; }
    void collectionViewDrawEntete(QCCollectionView&, ContexteDessin&, const Rect& r) override
    {
        rectsEntete.push_back(r);
    }
    bool repondDrawPiedDePage() const override { return pied > 0; }
    void collectionViewDrawPiedDePage(QCCollectionView&, ContexteDessin& c, const Rect& r) override
    {
        rectsPied.push_back(r);
        c.DessineTexte("pied", r, Police{}, Couleur::Noir());
    }
    int changements = 0;
    std::vector<int> doubles;
    double entete = 0, pied = 0;
    std::vector<Rect> rectsEntete, rectsPied;
};

void EnregistreNib()
{
    // The registry is shared by the whole process and every Grille calls this function, so the
    // flag limits registration to the first call.
    static bool fait = false;
    if (fait) return;
    fait = true;
    RegistreInterfaces::Enregistre("Vignette", [] {
        // The builder stands in for a nib: each call makes a new window with one Vignette in its
        // content view, from which the collection view obtains its item.
        auto f = std::make_unique<Fenetre>(Rect{0, 0, 100, 100});
        f->VueContenu().AjouteNouvelle<Vignette>();
        return f;
    });
}

QCCollectionView::Donnees Objets(int n)
{
    QCCollectionView::Donnees d;
    for (int i = 0; i < n; ++i) d.push_back(std::make_shared<Objet>(i));
    return d;
}

// A collection view of the width in a window's scroll view of the height.
struct Grille {
    Grille(double largeur, double hauteurVisible, Taille gaps, int n, Delegue* delegue = nullptr)
    {
        EnregistreNib();
        defil = &fenetre.VueContenu().AjouteNouvelle<VueDefilement>(Rect{0, 0, largeur, hauteurVisible});
        auto v = std::make_unique<QCCollectionView>(Rect{0, 0, largeur, hauteurVisible});
        // The plain pointer is taken before the move, because the scroll view then owns the
        // collection view. Both pointers remain valid as long as fenetre does.
        vue = v.get();
        defil->MetsVueDocument(std::move(v));
        vue->setDelegate(delegue);
        // The item class must be set before the data: setDonnees ignores its argument while there
        // is no valid class.
        vue->setClasseVueItem(QCClasseVueItem::De<Vignette>("Vignette"));
        vue->setNomNib("Vignette");
        vue->setEspacement(gaps);
        vue->setDonnees(Objets(n));
    }
    Vignette* VueDe(long i) const { return static_cast<Vignette*>(vue->vueDeLIndex(i)); }
    void DefileVers(double y)
    {
        defil->DefileVers(Point{0, y});
        // Lays the views out at once for the new position, so the tests can look at them without
        // waiting for a drawing pass.
        vue->ajusteContenu();
    }
    Fenetre fenetre{Rect{0, 0, 600, 600}};
    VueDefilement* defil = nullptr;
    QCCollectionView* vue = nullptr;
};

}  // namespace

TEST(QCCollectionView, ColonnesEtPositions)
{
    Grille g(430, 500, {10, 10}, 7);
    // Three columns take 10 + 3 × 110 = 340 of the 430; a fourth would need 450. Seven objects
    // then fill two rows and start a third, where object 6 stands alone at y = 2 × 110.
    EXPECT_EQ(g.vue->nbObjetsEnLargeur(), 3);
    EXPECT_EQ(g.vue->nbObjetsEnHauteur(3), 3);
    EXPECT_EQ(g.VueDe(0)->Cadre().x, 10);
    EXPECT_EQ(g.VueDe(1)->Cadre().x, 120);
    EXPECT_EQ(g.VueDe(2)->Cadre().x, 230);
    EXPECT_EQ(g.VueDe(6)->Cadre(), (Rect{10, 220, 100, 100}));
    EXPECT_EQ(g.VueDe(6)->Numero(), 6);
    EXPECT_EQ(g.VueDe(6)->collectionView(), g.vue);
    // Content 100 + 2 × 110 = 320, below the visible 500: the view takes 500.
    EXPECT_EQ(g.vue->hauteurContenu(), 320);
    EXPECT_EQ(g.vue->Cadre().hauteur, 500);
}

TEST(QCCollectionView, ColonnesSelonLaLargeur)
{
    struct Cas {
        double largeur;
        int colonnes;
    };
    // With a gap of 10, n columns need 10 + n × 110, the right margin included: 120 for one and
    // 230 for two. The widths 119 and 229 sit one unit below each threshold.
    for (const Cas& c : {Cas{119, 0}, Cas{120, 1}, Cas{229, 1}, Cas{230, 2}, Cas{430, 3}}) {
        Grille g(c.largeur, 300, {10, 10}, 5);
        EXPECT_EQ(g.vue->nbObjetsEnLargeur(), c.colonnes) << c.largeur;
    }
}

TEST(QCCollectionView, SansColonneRienNEstDisposeEtLaHauteurEstEntetePlusPied)
{
    Delegue d;
    d.entete = 15;
    d.pied = 5;
    // A width of 100 is under the 120 that one column needs. The layout must then avoid dividing
    // by a column count of zero, and the height comes down to 15 + 5 = 20.
    Grille g(100, 300, {10, 10}, 5, &d);
    EXPECT_EQ(g.vue->nbVignettes(), 0u);
    EXPECT_EQ(g.vue->hauteurContenu(), 20);
    g.vue->setSelection(2);  // no column: nothing to scroll to, no crash
    EXPECT_EQ(g.vue->selection(), 2);
}

TEST(QCCollectionView, DeplacementsAuClavier)
{
    Grille g(430, 500, {10, 10}, 7);
    struct Cas {
        std::int32_t depart;
        const char* touche;
        std::int32_t arrivee;
    };
    // The rows are 0-2, 3-5 and 6. Down adds 3: 3 goes to 6, but 4 would go to 7, past the end,
    // and stays put rather than jumping to the last object. Left and right move by one across
    // rows, so 3 goes back to 2. With no selection, a key selects object 0.
    const Cas cas[] = {{4, kToucheBas, 4},    {3, kToucheBas, 6},    {-1, kToucheBas, 0},   {2, kToucheHaut, 2},
                       {5, kToucheHaut, 2},   {0, kToucheGauche, 0}, {3, kToucheGauche, 2}, {6, kToucheDroite, 6},
                       {5, kToucheDroite, 6}, {-1, kToucheGauche, 0}};
    for (const Cas& c : cas) {
        g.vue->setSelection(c.depart);
        // An arrow key counts as handled even when the selection cannot move, unlike the letter
        // below.
        EXPECT_TRUE(g.vue->Touche(c.touche));
        EXPECT_EQ(g.vue->selection(), c.arrivee) << c.depart << " " << c.touche;
    }
    EXPECT_FALSE(g.vue->Touche("a"));
}

TEST(QCCollectionView, LesVuesNeCouvrentQueLesRangeesVisibles)
{
    Grille g(430, 250, {20, 20}, 30);
    ASSERT_EQ(g.vue->nbObjetsEnLargeur(), 3);
    // That is 3 × (3 + 1): three rows cover the height, and one more is needed because a scrolled
    // view can show part of a row at both top and bottom.
    EXPECT_EQ(g.vue->nbVignettes(), 12u);  // N = 3 × (ceil(250 / 120) + 1)
    EXPECT_EQ(g.vue->premiereVignette(), 0u);
    g.DefileVers(300);
    EXPECT_EQ(g.vue->premiereVignette(), 6u);  // F = 3 × floor(300 / 120)
    EXPECT_EQ(g.vue->nbVignettes(), 12u);
    // Still 12 after scrolling by two rows: views are reused, not added.
    EXPECT_EQ(g.vue->nbVuesCreees(), 12u);
    g.DefileVers(100000);  // clamped to the end: the last N objects
    // The window of 12 views has to stay full at the end, so it starts at 30 - 12 = 18 and not at
    // the row reached by the scroll position.
    EXPECT_EQ(g.vue->premiereVignette(), 18u);
}

TEST(QCCollectionView, DefilerDUneRangeeRecycleLaRangeeSortie)
{
    Grille g(430, 250, {20, 20}, 30);
    std::map<long, Vignette*> avant;
    std::map<Vignette*, int> changementsAvant;
    for (long i = 0; i < 12; ++i) {
        avant[i] = g.VueDe(i);
        changementsAvant[avant[i]] = avant[i]->changements;
    }
    // Exactly one row of 100 + 20, so the first object moves from 0 to 3.
    g.DefileVers(120);
    ASSERT_EQ(g.vue->premiereVignette(), 3u);
    for (long i = 3; i < 12; ++i) {
        EXPECT_EQ(g.VueDe(i), avant[i]) << i;  // the same view, the same object
        // An equal count proves that the views still on screen were not connected again, which
        // would cost a needless refresh for every row scrolled.
        EXPECT_EQ(g.VueDe(i)->changements, changementsAvant[avant[i]]) << i;
    }
    for (long i = 12; i < 15; ++i) {
        Vignette* v = g.VueDe(i);
        // Object 12 takes the view that showed object 0, 13 that of 1 and 14 that of 2.
        EXPECT_EQ(v, avant[i - 12]) << i;  // the row that left
        EXPECT_EQ(v->Numero(), i);
        EXPECT_EQ(v->Cadre().y, 4 * 120);
        // The left margin stays at 10 although the gap here is 20; only the step between columns
        // follows the gap.
        EXPECT_EQ(v->Cadre().x, 10 + (i % 3) * 120);
    }
    EXPECT_EQ(g.vue->nbVuesCreees(), 12u);
}

TEST(QCCollectionView, SelectionObservateursEtObjetsPrevenus)
{
    Grille g(430, 250, {20, 20}, 30);
    std::vector<std::string> notes;
    // The flag is true before the change and false after it. The two keys have to be nested, the
    // last one opened being the first closed, as the expected list shows.
    g.vue->setObservateur(
        [&](const std::string& cle, bool avant) { notes.push_back((avant ? "avant " : "après ") + cle); });
    g.vue->setSelection(4);
    EXPECT_EQ(notes, (std::vector<std::string>{"avant aUnPrecedent", "avant aUnSuivant", "après aUnSuivant",
                                               "après aUnPrecedent"}));
    auto o4 = std::static_pointer_cast<Objet>(g.vue->donnees()[4]);
    EXPECT_TRUE(o4->selectionne);
    EXPECT_TRUE(g.vue->aUnPrecedent());
    EXPECT_TRUE(g.vue->aUnSuivant());
    // 29 is the last of 30 objects, so nothing follows it, and it lies far below the visible part,
    // which makes the view scroll.
    g.vue->setSelection(29);
    EXPECT_FALSE(o4->selectionne);
    EXPECT_FALSE(g.vue->aUnSuivant());
    // Object 29 is in row 9, whose bottom is at 1180; the visible part must reach at least that
    // far for the object to be shown whole.
    EXPECT_GE(g.defil->RectVisible().y + g.defil->RectVisible().hauteur, 9 * 120 + 100);  // scrolled to it
    // An object that is not in the data clears the selection instead of leaving the old one.
    g.vue->setSelectedObject(std::make_shared<Objet>(99));
    EXPECT_EQ(g.vue->selection(), -1);
    EXPECT_EQ(g.vue->selectedObject(), nullptr);
    g.vue->setSelectedObject(g.vue->donnees()[7]);
    EXPECT_EQ(g.vue->selection(), 7);
    // Valid indexes stop at 29. One past the end means no selection; it is not brought back to the
    // last object.
    g.vue->setSelection(30);
    EXPECT_EQ(g.vue->selection(), -1);
}

TEST(QCCollectionView, ClicsDansUneVignetteEtDansUnIntervalle)
{
    Delegue d;
    Grille g(430, 500, {10, 10}, 7, &d);
    g.vue->mouseDown(Point{130, 5});  // object 1
    EXPECT_EQ(g.vue->selection(), 1);
    EXPECT_EQ(d.changements, 1);
    // The click also gives the view the keyboard focus, without which the arrow keys would go
    // elsewhere.
    EXPECT_EQ(g.fenetre.PremierRepondeur(), g.vue);
    // Object 0 ends at x = 110 and object 1 starts at 120, so 115 hits neither. Clearing the
    // selection is a change too, and the delegate hears of it.
    g.vue->mouseDown(Point{115, 5});  // the gap between 0 and 1
    EXPECT_EQ(g.vue->selection(), -1);
    EXPECT_EQ(d.changements, 2);
    // Row 1 starts at y = 110, so (20, 115) is its first column: 1 × 3 + 0 = 3. The second
    // argument is the click count.
    g.vue->mouseDown(Point{20, 115}, 2);  // object 3, double click
    EXPECT_EQ(g.vue->selection(), 3);
    EXPECT_EQ(d.doubles, (std::vector<int>{3}));
}

TEST(QCCollectionView, EntreesInvalidesNeDisposentRien)
{
    EnregistreNib();
    {  // data before the item class: ignored
        QCCollectionView v(Rect{0, 0, 430, 300});
        v.setNomNib("Vignette");
        v.setDonnees(Objets(5));
        // The data are dropped, not kept for later, so a caller that sets them too early has to
        // set them again.
        EXPECT_TRUE(v.donnees().empty());
        v.ajusteContenu();
        EXPECT_EQ(v.nbVuesCreees(), 0u);
    }
    {  // a class that does not follow the protocol
        QCCollectionView v(Rect{0, 0, 430, 300});
        v.setClasseVueItem(QCClasseVueItem::De<PasUneVignette>("PasUneVignette"));
        v.setDonnees(Objets(5));
        EXPECT_TRUE(v.donnees().empty());
    }
    {  // no nib name, then an unknown nib
        QCCollectionView v(Rect{0, 0, 430, 300});
        v.setClasseVueItem(QCClasseVueItem::De<Vignette>("Vignette"));
        v.setDonnees(Objets(5));
        EXPECT_EQ(v.nbVuesCreees(), 0u);
        v.setNomNib("Inconnu");
        // Asks for a layout with a name the registry does not know; it must give up without
        // leaving a half-built view among the subviews.
        v.ajusteContenu();
        EXPECT_EQ(v.nbVuesCreees(), 0u);
        EXPECT_TRUE(v.SousVues().empty());
    }
    {  // no data: nothing, and the keys do nothing
        QCCollectionView v(Rect{0, 0, 430, 300});
        v.setClasseVueItem(QCClasseVueItem::De<Vignette>("Vignette"));
        v.setNomNib("Vignette");
        v.ajusteContenu();
        // With objects present, this key would go from no selection to object 0. Here there is no
        // object 0, so the selection must stay at -1.
        v.moveDown();
        EXPECT_EQ(v.selection(), -1);
        EXPECT_EQ(v.nbVuesCreees(), 0u);
    }
}

TEST(QCCollectionView, EspacementMarqueSeulementPourAffichage)
{
    Grille g(430, 500, {10, 10}, 7);
    // Clears the area left to redraw by the construction, so that the area checked next can come
    // only from setEspacement.
    g.vue->AffichageFait();
    g.vue->setEspacement({20, 20});
    EXPECT_FALSE(g.vue->RectASafficher().EstVide());
    EXPECT_EQ(g.VueDe(1)->Cadre().x, 120);  // not laid out yet
    ContexteDessin c;
    // The pending layout is done at drawing time, before anything is painted. Object 1 then moves
    // to 10 + 100 + 20 = 130.
    g.vue->Dessine(c, g.vue->Limites());
    EXPECT_EQ(g.VueDe(1)->Cadre().x, 130);
}

TEST(QCCollectionView, EnteteEtPiedDessinesParLeDelegue)
{
    Delegue d;
    d.entete = 30;
    d.pied = 20;
    Grille g(430, 500, {10, 10}, 4, &d);
    // The header pushes the first row down by its full height.
    EXPECT_EQ(g.VueDe(0)->Cadre().y, 30);
    ContexteDessin c;
    g.vue->Dessine(c, Rect{0, 10, 430, 100});
    ASSERT_EQ(d.rectsEntete.size(), 1u);
    // The area drawn spans y = 10 to 110 and the header 0 to 30; the delegate receives their
    // intersection, 20 high.
    EXPECT_EQ(d.rectsEntete[0], (Rect{0, 10, 430, 20}));
    ASSERT_EQ(d.rectsPied.size(), 1u);
    // The content is shorter than the visible part, so the footer sits at the bottom of the view,
    // 500 - 20 = 480, and not right under the last row.
    EXPECT_EQ(d.rectsPied[0], (Rect{0, 480, 430, 20}));
    g.vue->Dessine(c, Rect{0, 40, 430, 100});  // below the header: not drawn
    EXPECT_EQ(d.rectsEntete.size(), 1u);
}

TEST(QCCollectionView, ImpressionDeCinquanteObjetsParRangeesEntieres)
{
    std::vector<std::string> pages;
    std::vector<Rect> rects;
    // Stands in for the printer: it copies the page rectangles and the SVG of each page during the
    // call, for the checks made after print() returns.
    auto precedente = OperationImpression::InstalleImprimante([&](const OperationImpression& op) {
        rects = op.RectsPages();
        for (size_t i = 0; i < op.Pages().size(); ++i) pages.push_back(op.PageSVG(i));
    });
    // The clock is fixed so that the date on the pages does not depend on the day the test runs;
    // the check on "2026" relies on it.
    auto horloge = QCCollectionView::MetsHorloge([] { return 1797336000000.0; });
    // The print settings are shared by the whole process, so the test starts from a known paper
    // and not from what an earlier test left.
    InfoImpression::Partagee() = InfoImpression::PapierDeTest();
    QCCollectionView::MetsLigneEditeur("Illustrations de l'éditeur");
    Grille g(430, 250, {10, 10}, 50);
    g.vue->print();
    // The printer and the clock are global too; both are put back before the checks, so that a
    // failed ASSERT cannot leave them installed for later tests.
    OperationImpression::InstalleImprimante(precedente);
    QCCollectionView::MetsHorloge(horloge);
    QCCollectionView::MetsLigneEditeur("");

    const InfoImpression& info = InfoImpression::Partagee();
    EXPECT_EQ(info.margeGauche, 30);
    EXPECT_EQ(info.margeHaut, 45);
    EXPECT_EQ(info.margeBas, 30);
    EXPECT_FALSE(info.centreeHorizontalement);
    ASSERT_GE(pages.size(), 2u);
    // Written as i + 1 < size() because size() - 1 would wrap around to a huge number if there
    // were no page.
    for (size_t i = 0; i + 1 < rects.size(); ++i) {
        // Each page but the last ends at the bottom of a whole row (the
        // printed copy has no gap between rows).
        const double bas = rects[i].y + rects[i].hauteur;
        // Rows are 100 high with no gap, so a page ending at 500 leaves 0, while one ending at 550
        // would leave 50 and cut a row in two.
        EXPECT_DOUBLE_EQ(std::fmod(bas, 100), 0) << i << " " << bas;
        EXPECT_GT(bas, 0);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("Elvorin - Dictionnaires"), std::string::npos) << i;
        EXPECT_NE(pages[i].find("Page " + std::to_string(i + 1)), std::string::npos) << i;
        // The text searched for stops before the apostrophe, so the check does not depend on how
        // the SVG writes that character.
        EXPECT_NE(pages[i].find("Illustrations de"), std::string::npos) << i;
        EXPECT_NE(pages[i].find("2026"), std::string::npos) << i;
    }
}
