// Affine transforms of paths, clockwise arcs, images made by drawing, and
// the text views' word selection with its installable functions.

#include <gtest/gtest.h>

#include "platform/ui/ImageDessinee.h"
#include "platform/ui/Images.h"
#include "platform/ui/SelectionMots.h"
#include "platform/ui/TransformationAffine.h"

namespace {

using namespace plat::ui;

TEST(TransformationAffine, PointsEtArcs)
{
    auto t = TransformationAffine::Identite();
    // The last operation added is the first applied to a point: (1, 1) is doubled, then moved,
    // giving (12, 22). The other order would give (22, 42).
    t.Translate(10, 20).Echelle(2, 2);
    const Point p = t.Applique(Point{1, 1});
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 22);
    Chemin c;
    c.DeplaceVers({0, 0}).Arc({1, 1}, 1, 0, 90).Ferme();
    const auto transforme = t.Applique(c).Segments();
    ASSERT_EQ(transforme.size(), 3u);
    // The arc keeps its form as centre, radius and angles: the scale doubles the radius, the
    // centre goes through the matrix, and the angles stay.
    EXPECT_DOUBLE_EQ(transforme[1].rayon, 2);
    EXPECT_DOUBLE_EQ(transforme[1].x, 12);
    EXPECT_DOUBLE_EQ(transforme[1].angleFin, 90);
    auto r = TransformationAffine::Identite();
    r.Tourne(90);
    const Point q = r.Applique(Point{1, 0});
    EXPECT_NEAR(q.x, 0, 1e-12);
    EXPECT_NEAR(q.y, 1, 1e-12);
    // A turn adds its angle to those of the arc: 0 becomes 90.
    EXPECT_NEAR(r.Applique(c).Segments()[1].angleDebut, 90, 1e-12);
}

TEST(TransformationAffine, ArcHoraire)
{
    Chemin c;
    c.ArcHoraire({0, 0}, 1, 0, 270).ArcHoraire({0, 0}, 1, 180, 90).ArcHoraire({0, 0}, 1, 10, 1e9);
    // A clockwise arc must end at or below its start, so 270 from 0 becomes 270 - 360. In the
    // second arc 90 is already below 180 and stays.
    EXPECT_DOUBLE_EQ(c.Segments()[0].angleFin, -90);
    EXPECT_DOUBLE_EQ(c.Segments()[1].angleFin, 90);
    // However large the end angle, it is brought within one turn below the start, here between
    // -350 and 10.
    EXPECT_LE(c.Segments()[2].angleFin, 10);
    EXPECT_GT(c.Segments()[2].angleFin, 10 - 360);
}

TEST(ImageDessinee, NommeeEstConnue)
{
    Images::Oublie();
    ImageDessinee image(Taille{8, 4});
    image.Contexte().Remplis(Chemin::Rectangle({0, 0, 8, 4}), Couleur::Noir());
    EXPECT_NE(image.EcrisSVG().find("width=\"8\""), std::string::npos);
    image.MetsNom("degrade-essai");
    EXPECT_EQ(Images::Taille("degrade-essai"), (Taille{8, 4}));
    Images::Oublie();
}

// Ignores the index clicked, so its result cannot be mistaken for the platform's rule.
PlageMot ToutLeTexte(std::u16string_view texte, size_t)
{
    return {0, texte.size()};
}

TEST(SelectionMots, PlateformeEtFonctionInstallee)
{
    // A range is a start and a length. The apostrophe separates words, so index 3 selects "avion",
    // five units from 2.
    EXPECT_EQ(SelectionMots::DoubleClic(u"l'avion", 3), (PlageMot{2, 5}));
    EXPECT_EQ(SelectionMots::DoubleClic(u"l'avion", 1), (PlageMot{1, 1}));
    EXPECT_EQ(SelectionMots::DoubleClic(u"a   b", 2), (PlageMot{1, 3}));
    // An index past the end gives an empty range at the end of the text.
    EXPECT_EQ(SelectionMots::DoubleClic(u"ab", 5), (PlageMot{2, 0}));
    EXPECT_EQ(SelectionMots::MotSuivant(u"qu'il vient", 0, true), 2u);
    EXPECT_EQ(SelectionMots::MotSuivant(u"qu'il vient", 11, false), 6u);
    // The UTF-8 form counts bytes: the word has three characters but ends at byte 5.
    EXPECT_EQ(SelectionMots::MotSuivantUtf8("\xc3\xa9t\xc3\xa9 ici", 0, true), 5u);
    auto avant = SelectionMots::InstalleDoubleClic(&ToutLeTexte);
    EXPECT_EQ(SelectionMots::DoubleClic(u"l'avion", 3), (PlageMot{0, 7}));
    // The installed function sees UTF-16 and answers a length of 3, which is converted back to 5
    // bytes.
    EXPECT_EQ(SelectionMots::DoubleClicUtf8("\xc3\xa9t\xc3\xa9", 1), (PlageMot{0, 5}));
    // The function is shared by the whole process, so the earlier one must come back for other
    // tests.
    SelectionMots::InstalleDoubleClic(avant);
    EXPECT_EQ(SelectionMots::DoubleClic(u"l'avion", 3), (PlageMot{2, 5}));
}

}  // namespace
