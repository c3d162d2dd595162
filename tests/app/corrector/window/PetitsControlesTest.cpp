// The corrector's small controls: the tooltip's one-column matrix (its
// mouse mode, case counter, triangle and size), the scalable attachment
// cell, the count badge's size, drawing and tracking, the list colours,
// the percentage interpolation and the small font.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/corrector/window/CelluleNbCas.h"
#include "app/corrector/window/DAXTextFieldCell.h"
#include "app/corrector/window/TexoMatrix.h"
#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/shell/Pourcentages.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"
#include "controls/Couleurs.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Vue.h"

namespace {

using plat::ui::Point;
using plat::ui::Rect;
using plat::ui::Taille;

// A matrix wired to a list of rows and to recorders of what it sends. Its callbacks capture this,
// so a Colonne must stay where it was built and not be copied or moved. The list for double clicks
// stays empty until a test installs a double action itself, which matters because having one takes
// away the pointing hand.
struct Colonne {
    explicit Colonne(std::vector<std::string> l) : lignes(std::move(l))
    {
        // The rows are read from the vector at each request, so a test may change them afterwards,
        // provided it calls Recharge.
        m.MetsSource([this] { return static_cast<long>(lignes.size()); },
                     [this](long i, int) { return lignes[static_cast<std::size_t>(i)]; });
        m.Recharge();
        m.setAction([this](TexoMatrix&, long ligne, int n, unsigned) { actions.push_back({ligne, n}); });
        m.setCibleNbCas([this](TexoMatrix&) { ++nbCas; });
    }
    std::vector<std::string> lignes;
    // Declared after the rows it reads, so it is destroyed before them.
    TexoMatrix m;
    std::vector<std::pair<long, int>> actions;
    std::vector<std::pair<long, int>> doubles;
    int nbCas = 0;
};

TEST(TexoMatrix, TheCounterShowsForOneRowCountingMoreThanOneCase)
{
    struct Cas {
        std::vector<std::string> lignes;
        std::uint32_t nb;
        bool montre;
    };
    // Both conditions are needed: a count of 2 shows with one row but not with two, and one row
    // with a count of 1 or 0 shows nothing.
    const Cas cas[] = {{{"Un message."}, 2, true},
                       {{"Un message.", "Un autre."}, 2, false},
                       {{"Un message."}, 1, false},
                       {{"Un message."}, 0, false}};
    for (const Cas& c : cas) {
        Colonne col(c.lignes);
        col.m.setNbCas(c.nb);
        EXPECT_EQ(col.m.montreOvale(), c.montre) << c.lignes.size() << " " << c.nb;
    }
}

TEST(TexoMatrix, SizeToFitMakesRoomForTheCounterAndTheTriangle)
{
    Colonne col({"Ce numéral est mal abrégé."});
    col.m.setMontreTriangle(true);
    col.m.setNbCas(3);
    col.m.sizeToFit();
    // Must match the font the cells use, since every expected width and height below is measured
    // with it.
    const plat::ui::Police police{"system", 11, false, false};
    // A cell is 4 units wider than its measured text.
    const double texte = plat::ui::GeometrieTexte::Installee().TailleTexte(col.lignes[0], police).largeur + 4;
    const double ovale = col.m.ovale()->cellSize().largeur;
    EXPECT_DOUBLE_EQ(col.m.donneRectOvale().x, texte + 3);
    // From left to right: the text cell, a gap of 3, the counter, another gap of 3, then the
    // triangle. The frame ends at the triangle's right edge.
    EXPECT_DOUBLE_EQ(col.m.positionTriangle(), texte + 3 + ovale + 3);
    EXPECT_DOUBLE_EQ(col.m.Cadre().largeur, texte + 3 + ovale + 3 + TexoMatrix::kCoteTriangle);
    const double h = plat::ui::GeometrieTexte::Installee().HauteurLigne(police);
    EXPECT_DOUBLE_EQ(col.m.cellSize().hauteur, h + 3);
    EXPECT_DOUBLE_EQ(col.m.donneRectOvale().y, 1.8);
    // An empty first cell: no width at all.
    Colonne vide({""});
    vide.m.setMontreTriangle(true);
    vide.m.sizeToFit();
    // The width collapses to 0 even though the triangle was asked for, so the empty text takes
    // priority over the room it would need.
    EXPECT_EQ(vide.m.Cadre().largeur, 0);
}

TEST(TexoMatrix, SizeToCellsKeepsTheZoom)
{
    Colonne col({"abc", "de"});
    col.m.sizeToFit();
    const Rect avant = col.m.Cadre();
    col.m.MetsLimites(Rect{0, 0, avant.largeur, avant.hauteur});
    // A frame twice the size of the bounds is a zoom of 2. Adding a row and resizing must
    // recompute the bounds for three rows and then keep the frame at twice that.
    col.m.MetsCadre(Rect{0, 0, 2 * avant.largeur, 2 * avant.hauteur});
    col.lignes.push_back("fghij");
    // The matrix has to be told of the new row before it is measured.
    col.m.Recharge();
    col.m.sizeToFit();
    EXPECT_DOUBLE_EQ(col.m.Cadre().hauteur, 2 * col.m.Limites().hauteur);
    EXPECT_DOUBLE_EQ(col.m.Cadre().largeur, 2 * col.m.Limites().largeur);
    EXPECT_DOUBLE_EQ(col.m.Limites().hauteur, 3 * col.m.cellSize().hauteur);
}

TEST(TexoMatrix, InTheTooltipModeAPressActsAtOnceAndATripleClickDoesNothing)
{
    Colonne col({"19ème", "19e"});
    col.m.setTexoModeSouris(true);
    col.m.setDoubleAction([&col](TexoMatrix&, long l, int n, unsigned) { col.doubles.push_back({l, n}); });
    col.m.sizeToFit();
    const double h = col.m.cellSize().hauteur;
    // A height of h + 2 falls 2 units into the second row, which has index 1.
    col.m.mouseDown(Point{2, h + 2}, 1, 0);
    EXPECT_EQ(col.m.LigneChoisie(), 1);
    // The second press of a double click goes to the double action with a count of 2. It does not
    // send the single action again, which is why one entry is expected in each list.
    col.m.mouseDown(Point{2, h + 2}, 2, 0);
    // A triple click on the first row sends nothing, yet it still moves the selection from row 1
    // to row 0.
    col.m.mouseDown(Point{2, 2}, 3, 0);
    EXPECT_EQ(col.actions, (std::vector<std::pair<long, int>>{{1, 1}}));
    EXPECT_EQ(col.doubles, (std::vector<std::pair<long, int>>{{1, 2}}));
    EXPECT_EQ(col.m.LigneChoisie(), 0) << "selected, though nothing acted";
    // Ignoring multiple clicks, a double click does nothing either.
    col.m.setIgnoresMultiClick(true);
    col.m.mouseDown(Point{2, 2}, 2, 0);
    EXPECT_EQ(col.doubles.size(), 1u);
    // Below the rows: nothing.
    col.m.mouseDown(Point{2, 10 * h}, 1, 0);
    EXPECT_EQ(col.actions.size(), 1u);
}

TEST(TexoMatrix, AMatrixWithADoubleActionNeverShowsThePointingHand)
{
    Colonne simple({"a"});
    EXPECT_TRUE(simple.m.resetCursorRects());
    Colonne double_({"a"});
    double_.m.setDoubleAction([](TexoMatrix&, long, int, unsigned) {});
    EXPECT_FALSE(double_.m.resetCursorRects());
    EXPECT_FALSE(double_.m.montreMainPointante());
    // The cursor each asks for over its row, and below the rows.
    for (TexoMatrix* m : {&simple.m, &double_.m}) {
        // Frame and bounds are made equal, so there is no zoom and one set of points serves both
        // matrices.
        m->MetsCadre(Rect{0, 0, 100, 60});
        m->MetsLimites(Rect{0, 0, 100, 60});
    }
    // Both matrices hold the same single row in the same geometry, so the rectangle taken from one
    // is valid for the other.
    const Rect rangee = simple.m.RectDeLigne(0);
    const Point dessus{rangee.x + 2, rangee.y + rangee.hauteur / 2};
    EXPECT_EQ(simple.m.Curseur(dessus), plat::ui::Vue::kCurseurMain);
    // Five row heights below the top of the only row. An empty name means that no special cursor
    // is requested.
    EXPECT_EQ(simple.m.Curseur(Point{dessus.x, rangee.y + 5 * rangee.hauteur}), "");
    EXPECT_EQ(double_.m.Curseur(dessus), "");
}

TEST(TexoMatrix, TheCounterOfTwoSendsItsClickOnlyWhenReleasedInsideIt)
{
    Colonne col({"Un message."});
    col.m.setTexoModeSouris(true);
    col.m.setNbCas(1);
    col.m.sizeToFit();
    const Rect o = col.m.donneRectOvale();
    const Point centre{o.x + o.largeur / 2, o.y + o.hauteur / 2};
    // A count of 1: the press goes to the row.
    col.m.mouseDown(centre, 1, 0);
    col.m.mouseUp(centre);
    EXPECT_EQ(col.nbCas, 0);
    EXPECT_EQ(col.actions.size(), 1u);
    col.m.setNbCas(2);
    // The count has gone from 1 to 2, so the counter now takes up room: the matrix is resized and
    // the rectangle read again before aiming at it.
    col.m.sizeToFit();
    const Rect o2 = col.m.donneRectOvale();
    const Point c2{o2.x + o2.largeur / 2, o2.y + o2.hauteur / 2};
    col.m.mouseDown(c2, 1, 0);
    // The press by itself only puts the counter in its pressed state; the message leaves on
    // release.
    EXPECT_TRUE(col.m.ovale()->enPression());
    col.m.mouseUp(c2);
    EXPECT_EQ(col.nbCas, 1);
    col.m.mouseDown(c2, 1, 0);
    // 20 units to the right of the counter at the same height, so the press began inside and ends
    // outside.
    col.m.mouseUp(Point{o2.x + o2.largeur + 20, c2.y});
    EXPECT_EQ(col.nbCas, 1) << "released outside";
    // The single action dates from the first press, made while the count was 1.
    EXPECT_EQ(col.actions.size(), 1u) << "the counter's presses are not the row's";
    // The toolkit's click on the counter is left to the press and release.
    EXPECT_FALSE(col.m.CliqueEnPoint(c2, 1, 0));
    // One unit from the left edge lies on the text, where the toolkit's own click is accepted.
    EXPECT_TRUE(col.m.CliqueEnPoint(Point{1, c2.y}, 1, 0));
}

TEST(TexoMatrix, TheCounterAndTheTrianglesAreDrawnAfterTheCells)
{
    Colonne col({"Un message."});
    col.m.setMontreTriangle(true);
    col.m.setIndexTriangleOuvrable(0);
    col.m.setTriangleState(1);
    col.m.setNbCas(4);
    col.m.sizeToFit();
    plat::ui::ContexteDessin c;
    col.m.Dessine(c, col.m.Limites());
    std::vector<std::string> textes;
    int remplis = 0;
    for (const plat::ui::ElementAffichage& e : c.Liste()) {
        // The texts are collected in drawing order, so finding "4" after the message proves that
        // the counter is painted over the cells. The fills are merely counted.
        if (e.genre == plat::ui::ElementAffichage::Texte) textes.push_back(e.texte);
        if (e.genre == plat::ui::ElementAffichage::Remplis) ++remplis;
    }
    EXPECT_EQ(textes, (std::vector<std::string>{"Un message.", "4"}));
    EXPECT_EQ(remplis, 2) << "the badge and the triangle";
    EXPECT_EQ(col.m.etatTriangle(0), 1);
}

TEST(TexoTextAttachmentCell, ATallIconSitsPartlyBelowTheBaselineASmallOneOnIt)
{
    const plat::ui::Police police{"system", 11, false, false};
    const double ascendante = plat::ui::GeometrieTexte::Installee().LigneDeBase(police);
    const TexoTextAttachmentCell grand("IconeGuide16", Taille{14, 2 * ascendante});
    // With an ascent of 10 the icon would be 20 high and its origin at 10 - 20 = -10, which puts
    // half of it under the baseline. The result is rounded to a whole unit.
    EXPECT_EQ(grand.cellFrameForTextContainer(true, &police).y, std::rint(ascendante - 2 * ascendante));
    EXPECT_LT(grand.cellFrameForTextContainer(true, &police).y, 0);
    const TexoTextAttachmentCell petit("IconeGuide16", Taille{8, ascendante / 2});
    // An icon shorter than the ascent would give a positive offset; it is held at 0 instead, so it
    // rests on the baseline.
    EXPECT_EQ(petit.cellFrameForTextContainer(true, &police).y, 0);
    EXPECT_EQ(petit.cellFrameForTextContainer(true, nullptr).y, 0) << "no font";
    const Rect sans = grand.cellFrameForTextContainer(false, nullptr);
    EXPECT_EQ(sans.y, 0);
    // The first argument set to false gives another layout: no vertical offset, and a height
    // reduced to 0.87 of the icon's.
    EXPECT_DOUBLE_EQ(sans.hauteur, 0.87 * 2 * ascendante);
    EXPECT_EQ(sans.x, 0);
}

TEST(TexoTextAttachmentCell, TheMultiplierScalesFromTheBaseHeightKeepingTheProportions)
{
    TexoTextAttachmentCell c("IconeDictionnaire16", Taille{14, 10});
    c.setTextSizeMultiplierValue(1.55);
    // 10 × 1.55 is 15.5, and the height keeps the whole part, 15.
    EXPECT_EQ(c.cellSize().hauteur, 15);
    // The width follows the truncated height and not the multiplier: 14 × 15 / 10 is 21, where 14
    // × 1.55 would give 21.7.
    EXPECT_DOUBLE_EQ(c.cellSize().largeur, 21);
    c.setTextSizeMultiplierValue(1);
    EXPECT_EQ(c.cellSize().hauteur, 10) << "from the base height, not the last one";
    EXPECT_EQ(c.hauteurDeBase(), 10);
}

TEST(CelluleNbCas, ItsSizeFollowsTheNumbersTextAndItsDrawingIsABadgeWithTheNumber)
{
    const plat::ui::Police police{"system", CelluleNbCas::kTailleMini, true, false};
    // One, two and four digits, so that the width is checked against texts of different lengths.
    for (std::uint32_t n : {2u, 17u, 1234u}) {
        CelluleNbCas b;
        b.metsNbCas(n);
        const Taille t = plat::ui::GeometrieTexte::Installee().TailleTexte(std::to_string(n), police);
        EXPECT_DOUBLE_EQ(b.rayonOvale(), 0.45 * t.hauteur);
        // This comes to the text's width plus one and a half radii. For a text 10 high the radius
        // is 4.5 and the badge is 6.75 wider than its number.
        EXPECT_DOUBLE_EQ(b.cellSize().largeur, t.largeur + 2 * b.rayonOvale() - 2 * 0.25 * b.rayonOvale());
        plat::ui::ContexteDessin c;
        b.drawInteriorWithFrame(c, Rect{0, 0, b.cellSize().largeur, b.cellSize().hauteur});
        // Exactly two elements, the fill first and the number over it; in the other order the
        // badge would hide its own text.
        ASSERT_EQ(c.Liste().size(), 2u);
        EXPECT_EQ(c.Liste()[0].genre, plat::ui::ElementAffichage::Remplis);
        EXPECT_EQ(c.Liste()[1].texte, std::to_string(n));
        EXPECT_EQ(c.Liste()[1].couleur, plat::ui::Couleur::Blanc());
    }
}

TEST(CouleursListes, CodesZeroToFourAndNothingElse)
{
    for (int code = 0; code <= 4; ++code) EXPECT_TRUE(donneCouleurListe(code).has_value()) << code;
    EXPECT_EQ(donneCouleurListe(1), couleurFondListe());
    // A code outside the range gives an empty optional and no default colour, so callers must test
    // the result.
    EXPECT_FALSE(donneCouleurListe(5).has_value());
    EXPECT_FALSE(donneCouleurListe(-1).has_value());
}

TEST(FonctionsPartagees, InterpolationPercentageAndTheSmallFont)
{
    EXPECT_EQ(InterpolePourcentage(-1, 1, 50), 0.0f);
    EXPECT_EQ(InterpolePourcentage(0.5f, 4, 100), 4.0f);
    EXPECT_EQ(InterpolePourcentage(10, 20, 0), 10.0f);
    // A quarter of the way from 10 to 20: 10 + 10 × 0.25. Such values are exact in binary, which
    // is why the tests can compare floats for equality.
    EXPECT_EQ(InterpolePourcentage(10, 20, 25), 12.5f);
    EXPECT_EQ(DonnePetitePolice().taille, kTaillePetitePoliceSysteme);
    EXPECT_FALSE(DonnePetitePolice().gras);
}

}  // namespace

namespace {

TEST(DAXTextFieldCell, TheVisibleRangeIsTheWholeStringAndTheSizeIsInTheSuperview)
{
    DAXTextFieldCell c;
    c.setStringValue("Détections");
    c.setCellSize(Taille{40, 17});
    // The range counts characters: "Détections" has 10, though its accented letter makes it 11
    // bytes in UTF-8.
    EXPECT_EQ(c.plageVisible(), (DAXTextFieldCell::Plage{0, 10}));
    EXPECT_EQ(c.accessibilityAttributeValue(DAXTextFieldCell::kPlageVisible), std::optional<std::string>("{0, 10}"));
    // Without a control view there is nothing to convert through, and the cell's own size is
    // given.
    EXPECT_EQ(c.accessibilityAttributeValue(DAXTextFieldCell::kTaille), std::optional<std::string>("{40, 17}"));
    EXPECT_FALSE(c.accessibilityAttributeValue("AXRole").has_value()) << "the system's";
    plat::ui::Vue parent(Rect{0, 0, 200, 100});
    auto& vue = parent.AjouteNouvelle<plat::ui::Vue>(Rect{0, 0, 100, 40});
    // Bounds of 50 by 20 in a frame of 100 by 40 double every length, so the cell's 40 by 17
    // becomes 80 by 34 in the parent.
    vue.MetsLimites(Rect{0, 0, 50, 20});
    c.setControlView(&vue);
    EXPECT_EQ(c.accessibilityAttributeValue(DAXTextFieldCell::kTaille), std::optional<std::string>("{80, 34}"));
    c.setStringValue("");
    EXPECT_EQ(c.plageVisible(), (DAXTextFieldCell::Plage{0, 0}));
}

}  // namespace
