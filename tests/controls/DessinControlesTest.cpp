// The drawing vocabulary of the controls: colours, gradients, grey gradient
// images, rounded rectangles, 16-bit colours.

#include <gtest/gtest.h>

#include <cmath>

#include "controls/ChargeControles.h"
#include "controls/CheminArrondi.h"
#include "controls/Couleurs.h"
#include "controls/Degrade.h"
#include "controls/FonctionsExportees.h"
#include "controls/Gradient.h"

namespace {

using plat::ui::Couleur;
using plat::ui::ElementAffichage;
using plat::ui::SegmentChemin;

TEST(Couleurs, NotationHTML)
{
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5, written 80 in hexadecimal, which is
    // 128; cutting off the fraction would give 7f. Alpha has no digits in the result.
    struct Cas {
        Couleur couleur;
        const char* attendu;
    } cas[] = {
        {{1, 0.5, 0, 1}, "#ff8000"},
        {Couleur::Blanc(), "#ffffff"},
        {Couleur::Noir(), "#000000"},
        {{2, -1, std::nan(""), 1}, "#ff0000"},  // out of range and not a number are clamped
    };
    for (const auto& c : cas) EXPECT_EQ(htmlStringRepresentation(c.couleur), c.attendu);
}

TEST(Couleurs, FonceEtPalis)
{
    // Saturation 0.4, brightness 0.8: darkened by 0.5, 0.5 gives 0.7 and 0.4.
    CouleurTSL tsl{0.6, 0.4, 0.8, 0.9};
    // The round trip through RGB costs some precision, hence the tolerances. The saturation moves
    // half of the way from 0.4 to 1, and the brightness loses half of its 0.8.
    auto fonce = VersTSL(fonceCouleur(DepuisTSL(tsl), 0.5, 0.5));
    EXPECT_NEAR(fonce.saturation, 0.7, 1e-9);
    EXPECT_NEAR(fonce.luminosite, 0.4, 1e-9);
    EXPECT_NEAR(fonce.teinte, 0.6, 1e-9);
    EXPECT_NEAR(fonce.alpha, 0.9, 1e-9);
    // A grey stays grey.
    EXPECT_EQ(VersTSL(fonceCouleur({0.5, 0.5, 0.5, 1}, 0.5, 0.5)).saturation, 0);
    // Lightened by 0.5 with saturation factor 1: brightness 0.6 gives 0.8.
    auto palis = VersTSL(palisCouleur(DepuisTSL({0.25, 0.5, 0.6, 1}), 0.5, 1));
    // Lightening covers part of the gap to full brightness: 0.6 + 0.5 × (1 − 0.6) = 0.8. The
    // factor 1 leaves the saturation at 0.5.
    EXPECT_NEAR(palis.luminosite, 0.8, 1e-9);
    EXPECT_NEAR(palis.saturation, 0.5, 1e-9);
    EXPECT_NEAR(VersTSL(palisCouleur(DepuisTSL({0.25, 0.5, 0.6, 1}), 1, 0)).luminosite, 1, 1e-9);
}

TEST(Couleurs, FondListeEtCouleurs16Bits)
{
    EXPECT_EQ(couleurFondListe(), (Couleur{214.0 / 255, 221.0 / 255, 229.0 / 255, 1}));
    // The divisor is 65535, so that a full channel gives exactly 1.0; 65536 would fall just short.
    // The source has no alpha, and the result is opaque.
    EXPECT_EQ(QDtoNSColor({65535, 0, 32767}), (Couleur{1.0, 0.0, 32767.0 / 65535, 1}));
}

TEST(Couleurs, CouleursDesListesParCode)
{
    const Couleur fond = couleurFondListe();
    EXPECT_EQ(donneCouleurListe(0), palisCouleur(fond, 0.6, 0.2));
    EXPECT_EQ(donneCouleurListe(1), fond);
    EXPECT_EQ(donneCouleurListe(2), palisCouleur(fond, 0.55, 1.0));
    EXPECT_EQ(donneCouleurListe(3), fonceCouleur(fond, 0.88, 0.12));
    EXPECT_EQ(donneCouleurListe(4), palisCouleur(fond, 0.55, 0.45));
    // The colour comes as an optional, so it is dereferenced only for codes that are known to have
    // one.
    EXPECT_LT(VersTSL(*donneCouleurListe(3)).luminosite, VersTSL(fond).luminosite);
    EXPECT_GT(VersTSL(*donneCouleurListe(4)).luminosite, VersTSL(fond).luminosite);
    // Codes on both sides of the range 0 to 4 give no colour, not the nearest one.
    for (int code : {-1, 5, 99}) EXPECT_EQ(donneCouleurListe(code), std::nullopt) << code;
}

TEST(Gradient, MelangeLesDeuxPremieresCouleurs)
{
    // Three colours: the third and the positions take no part.
    const double composantes[] = {0, 0, 0, 1, 1, 1, 1, 0.5, 0.2, 0.2, 0.2, 1};
    const double positions[] = {0, 0.9, 1};
    Gradient g(EspaceCouleur::RVBAppareil, composantes, positions, 3);
    double t = 0.5, sorties[4];
    // The callback is called directly, with the info pointer held by the gradient's own function.
    // Halfway, red is 0.5 and alpha (1 + 0.5) / 2 = 0.75; if the position 0.9 counted, red would
    // be 0.5 / 0.9, about 0.56.
    Gradient::CalculValeurDegrade(g.Fonction().info, &t, sorties);
    EXPECT_DOUBLE_EQ(sorties[0], 0.5);
    EXPECT_DOUBLE_EQ(sorties[3], 0.75);
    plat::ui::ContexteDessin ctx;
    g.DrawInContext(ctx, {0, 0}, {0, 10});
    ASSERT_EQ(ctx.Liste().size(), 1u);
    const auto& e = ctx.Liste()[0];
    EXPECT_EQ(e.genre, ElementAffichage::DegradeAxial);
    EXPECT_EQ(e.couleur, (Couleur{0, 0, 0, 1}));
    EXPECT_EQ(e.couleur2, (Couleur{1, 1, 1, 0.5}));
    EXPECT_EQ(e.p1, (plat::ui::Point{0, 10}));
    EXPECT_TRUE(e.chemin.EstVide());
}

TEST(Gradient, UneCouleurEstUnieAucuneNeDessineRien)
{
    const double gris[] = {0.3, 1};
    Gradient un(EspaceCouleur::GrisAppareil, gris, nullptr, 1);
    plat::ui::ContexteDessin ctx;
    un.DrawInContext(ctx, {0, 0}, {0, 1});
    ASSERT_EQ(ctx.Liste().size(), 1u);
    // A lone colour serves as both ends of the shading, and its grey fills all three RGB channels.
    EXPECT_EQ(ctx.Liste()[0].couleur, ctx.Liste()[0].couleur2);
    EXPECT_EQ(ctx.Liste()[0].couleur, (Couleur{0.3, 0.3, 0.3, 1}));
    Gradient aucun(EspaceCouleur::GrisAppareil, gris, nullptr, 0);
    plat::ui::ContexteDessin vide;
    aucun.DrawInContext(vide, {0, 0}, {0, 1});
    EXPECT_TRUE(vide.Liste().empty());
}

TEST(DegradeGris, TablesEtTailles)
{
    auto type1 = greyGradientImageWithSize({30, 20}, 1);
    auto type7 = greyGradientImageWithSize({30, 20}, 7);
    ASSERT_TRUE(type1 && type7);
    EXPECT_EQ(type1->EcrisSVG(), type7->EcrisSVG());
    const auto& liste = type1->Contexte().Liste();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].genre, ElementAffichage::Sauve);
    EXPECT_EQ(liste[2].genre, ElementAffichage::Restaure);
    EXPECT_EQ(liste[1].couleur, (Couleur{0.58, 0.58, 0.58, 1}));
    EXPECT_EQ(liste[1].couleur2, (Couleur{0.78, 0.78, 0.78, 1}));
    EXPECT_EQ(liste[1].p1, (plat::ui::Point{0, 20}));
    auto type2 = greyGradientImageWithSize({30, 20}, 2);
    EXPECT_EQ(type2->Contexte().Liste()[1].couleur, (Couleur{0.81, 0.81, 0.81, 1}));
    auto type3 = greyGradientImageWithSize({30, 20}, 3);
    EXPECT_EQ(type3->Contexte().Liste()[1].couleur, (Couleur{1, 1, 1, 0.666}));
    EXPECT_EQ(type3->Contexte().Liste()[1].couleur2, (Couleur{0.666, 0.666, 0.666, 0.666}));
    // A zero or negative side gives a null pointer, so callers have to test the result before
    // using it.
    EXPECT_EQ(greyGradientImageWithSize({0, 20}, 1), nullptr);
    EXPECT_EQ(greyGradientImageWithSize({30, -1}, 1), nullptr);
}

TEST(CheminArrondi, RayonBorneEtRectangleSimple)
{
    auto chemin = bezierPathWithRoundedRect({5, 7, 100, 20}, 15);
    const auto& s = chemin.Segments();
    // One move, four arcs with a segment before each, and one close: 1 + 4 × 2 + 1 = 10. The
    // indexing below relies on this count.
    ASSERT_EQ(s.size(), 10u);
    // Radius 10 (half the height), moved by (5, 7).
    EXPECT_EQ(s[0].genre, SegmentChemin::Deplace);
    EXPECT_DOUBLE_EQ(s[0].x, 5);
    EXPECT_DOUBLE_EQ(s[0].y, 17);
    // The centres lie one radius inside the edges: 5 + 10 = 15 and 105 − 10 = 95. As the radius is
    // half the height, all four share y = 17. Each arc turns by −90 degrees; the last starts at
    // 270, the same direction as the −90 where the third ends.
    struct Arc {
        double x, y, a0, a1;
    } arcs[] = {{15, 17, 180, 90}, {95, 17, 90, 0}, {95, 17, 0, -90}, {15, 17, 270, 180}};
    for (int i = 0; i < 4; ++i) {
        const auto& a = s[2 + 2 * i];
        ASSERT_EQ(a.genre, SegmentChemin::Arc) << i;
        EXPECT_DOUBLE_EQ(a.rayon, 10);
        EXPECT_DOUBLE_EQ(a.x, arcs[i].x);
        EXPECT_DOUBLE_EQ(a.y, arcs[i].y);
        EXPECT_DOUBLE_EQ(a.angleDebut, arcs[i].a0);
        EXPECT_DOUBLE_EQ(a.angleFin, arcs[i].a1);
    }
    EXPECT_EQ(s[9].genre, SegmentChemin::Ferme);
    // Radius 0: the plain rectangle.
    auto simple = bezierPathWithRoundedRect({5, 7, 100, 20}, 0);
    auto rectangle = plat::ui::Chemin::Rectangle({5, 7, 100, 20});
    plat::ui::ContexteDessin a, b;
    a.Remplis(simple, Couleur::Noir());
    b.Remplis(rectangle, Couleur::Noir());
    // The paths are compared through what they draw, so they need not be built of the same
    // segments.
    EXPECT_EQ(a.EcrisSVG({200, 50}), b.EcrisSVG({200, 50}));
}

TEST(ChargeControles, FabriqueDeTransformations)
{
    // ASSERT_NE leaves the test at once, so a null factory is never called on the next line.
    ASSERT_NE(WeakNSAffineTransform, nullptr);
    EXPECT_EQ(WeakNSAffineTransform(), plat::ui::TransformationAffine::Identite());
}

}  // namespace
