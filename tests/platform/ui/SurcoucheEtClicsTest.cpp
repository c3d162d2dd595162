// Tests of the overlay drawn over a view, of the quadratic curves of paths
// and of the row clicks of a table.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/TransformationAffine.h"
#include "platform/ui/Vue.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/VueTexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace plat::ui;

// A view that marks its own drawing and its overlay.
class VueMarquee : public Vue {
public:
    using Vue::Vue;
    // Drawing leaves one fill in the display list and the overlay one stroke, so the order of the
    // calls can be read back from the kinds of the entries.
    void Dessine(ContexteDessin& c, const Rect& rect) override { c.Remplis(Chemin::Rectangle(rect), Couleur::Blanc()); }
    void DessineSurcouche(ContexteDessin& c, const Rect& rect) override
    {
        // Keeps the rectangle received so that the test can check in whose coordinates the overlay
        // is asked to draw.
        vu = rect;
        c.Trace(Chemin().DeplaceVers({0, 1}).LigneVers({5, 1}), Couleur{1, 0, 0, 1}, 2);
    }
    Rect vu{};
};

TEST(Surcouche, DessineeApresLaVueEtAvantSesSousVues)
{
    Fenetre f(Rect{0, 0, 100, 50});
    auto& v = f.VueContenu().AjouteNouvelle<VueMarquee>(Rect{10, 10, 40, 20});
    v.AjouteNouvelle<VueMarquee>(Rect{0, 0, 5, 5});
    ContexteDessin c;
    f.Dessine(c);
    std::vector<ElementAffichage::Genre> genres;
    // Only fills and strokes are compared; an entry of another kind would not disturb the expected
    // order.
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Remplis || e.genre == ElementAffichage::Trace) genres.push_back(e.genre);
    // The view, its overlay, then the subview and its overlay.
    const std::vector<ElementAffichage::Genre> attendus{ElementAffichage::Remplis, ElementAffichage::Trace,
                                                        ElementAffichage::Remplis, ElementAffichage::Trace};
    EXPECT_EQ(genres, attendus);
    // The view sits at (10, 10) in the window, yet its overlay gets an origin of (0, 0): the
    // rectangle is in the view's own coordinates.
    EXPECT_EQ(v.vu, (Rect{0, 0, 40, 20}));
}

TEST(Surcouche, RienParDefautEtAucuneVueTexte)
{
    Vue v(Rect{0, 0, 10, 10});
    ContexteDessin c;
    v.DessineSurcouche(c, v.Limites());
    EXPECT_TRUE(c.Liste().empty());
    EXPECT_EQ(v.CommeVueTexte(), nullptr);
}

TEST(Chemin, CourbeQuadratiqueEnSVGEtTransformee)
{
    ContexteDessin c;
    c.Trace(Chemin().DeplaceVers({0, 0}).CourbeVers({1, -2}, {2, 0}), Couleur::Noir(), 0.5);
    const std::string svg = c.EcrisSVG(Taille{10, 10});
    EXPECT_NE(svg.find("M0 0 Q1 -2 2 0"), std::string::npos) << svg;

    // A quarter turn maps the control point as well as the end.
    const Chemin tourne =
        TransformationAffine::Identite().Tourne(90).Applique(Chemin().DeplaceVers({0, 0}).CourbeVers({1, 0}, {2, 0}));
    // The move is segment 0 and the curve segment 1. The assertion stops the test here, before an
    // index past the end.
    ASSERT_EQ(tourne.Segments().size(), 2u);
    const SegmentChemin& q = tourne.Segments()[1];
    EXPECT_EQ(q.genre, SegmentChemin::Quadratique);
    // A turn of 90 degrees sends (x, y) to (-y, x): the control point (1, 0) becomes (0, 1) and
    // the end (2, 0) becomes (0, 2). The tolerance absorbs the rounding of the sine and cosine.
    EXPECT_NEAR(q.cx, 0, 1e-9);
    EXPECT_NEAR(q.cy, 1, 1e-9);
    EXPECT_NEAR(q.x, 0, 1e-9);
    EXPECT_NEAR(q.y, 2, 1e-9);
}

TEST(Chemin, CourbeCubiqueEnSVGEtTransformee)
{
    ContexteDessin c;
    c.Trace(Chemin().DeplaceVers({0, 0}).CourbeCubiqueVers({1, -2}, {3, -2}, {4, 0}), Couleur::Noir());
    const std::string svg = c.EcrisSVG(Taille{10, 10});
    EXPECT_NE(svg.find("M0 0 C1 -2 3 -2 4 0"), std::string::npos) << svg;
    // Both control points follow a translation.
    const Chemin deplace = TransformationAffine::Identite().Translate(10, 5).Applique(
        Chemin().DeplaceVers({0, 0}).CourbeCubiqueVers({1, 0}, {2, 1}, {3, 0}));
    ASSERT_EQ(deplace.Segments().size(), 2u);
    const SegmentChemin& k = deplace.Segments()[1];
    EXPECT_EQ(k.genre, SegmentChemin::Cubique);
    // Each point gains (10, 5): the controls (1, 0) and (2, 1) become (11, 5) and (12, 6), and the
    // end's x goes from 3 to 13.
    EXPECT_NEAR(k.cx, 11, 1e-9);
    EXPECT_NEAR(k.cy, 5, 1e-9);
    EXPECT_NEAR(k.cx2, 12, 1e-9);
    EXPECT_NEAR(k.cy2, 6, 1e-9);
    EXPECT_NEAR(k.x, 13, 1e-9);
}

TEST(VueTable, CliqueLigneSelectionneEtDonneLeNombreDeClics)
{
    VueTable t(Rect{0, 0, 100, 60});
    // Three rows, numbered 0 to 2, so 3 is the first index past the end.
    t.MetsSource([] { return 3L; }, [](long l, int) { return std::to_string(l); });
    t.Recharge();
    std::vector<std::string> clics;
    t.MetsQuandClic([&](long ligne, int nb, unsigned mods) {
        clics.push_back(std::to_string(ligne) + "/" + std::to_string(nb) + "/" + std::to_string(mods));
    });
    t.CliqueLigne(1, 1);
    t.CliqueLigne(2, 2, kModOption);
    t.CliqueLigne(3, 1);   // past the rows
    t.CliqueLigne(-1, 1);  // before them
    // The two clicks outside the rows never reach the callback. The last field is the modifier
    // mask, 0 when the argument is left out.
    EXPECT_EQ(clics, (std::vector<std::string>{"1/1/0", "2/2/4"}));
    // The clicks on 3 and -1 leave the selection where the click on row 2 put it, rather than
    // clearing it.
    EXPECT_EQ(t.LigneChoisie(), 2);
}

}  // namespace
