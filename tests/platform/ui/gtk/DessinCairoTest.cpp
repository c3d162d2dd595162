// Images made by drawing, on cairo: a named drawing is replayed where a
// context draws its name, scaled from its size to the rectangle, composited
// with the element's fraction, drawing other drawn images inside it, and a
// drawing that comes back to itself stops.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/ImageDessinee.h"
#include "platform/ui/Images.h"
#include "platform/ui/gtk/DessinCairo.h"

namespace {

using plat::ui::Chemin;
using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::ImageDessinee;
using plat::ui::Rect;
using plat::ui::Taille;

using Pixel = std::array<int, 3>;

struct Rendu {
    int largeur;
    std::vector<unsigned char> rvb;
    Pixel A(int x, int y) const
    {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(largeur) + static_cast<size_t>(x)) * 3;
        return {rvb[i], rvb[i + 1], rvb[i + 2]};
    }
};

Rendu Rends(const ContexteDessin& c, int w, int h)
{
    Rendu r{w, {}};
    EXPECT_TRUE(plat::ui::gtk::RendPixelsRVB(c, w, h, r.rvb));
    return r;
}

// A drawing of its size filled with one colour, its right half with another.
void NommeDeuxMoities(const std::string& nom, Taille t, Couleur gauche, Couleur droite)
{
    ImageDessinee image(t);
    image.Contexte().Remplis(Chemin::Rectangle(Rect{0, 0, t.largeur / 2, t.hauteur}), gauche);
    image.Contexte().Remplis(Chemin::Rectangle(Rect{t.largeur / 2, 0, t.largeur / 2, t.hauteur}), droite);
    image.MetsNom(nom);
}

constexpr Pixel kBlanc{255, 255, 255}, kRouge{255, 0, 0}, kBleu{0, 0, 255}, kVert{0, 255, 0};

}  // namespace

TEST(DessinCairo, UneImageDessineeEstRejoueeALEchelleDeSonRectangle)
{
    NommeDeuxMoities("essai-deux-moities", Taille{4, 2}, Couleur{0, 0, 1, 1}, Couleur{0, 1, 0, 1});
    ContexteDessin c;
    c.DessineImage("essai-deux-moities", Rect{10, 10, 40, 20});
    const Rendu r = Rends(c, 60, 40);
    EXPECT_EQ(r.A(5, 5), kBlanc) << "outside its rectangle nothing is drawn";
    EXPECT_EQ(r.A(20, 20), kBleu);
    EXPECT_EQ(r.A(40, 20), kVert) << "the right half scaled ten times";
    EXPECT_EQ(r.A(55, 20), kBlanc);
    EXPECT_EQ(r.A(30, 35), kBlanc);
}

TEST(DessinCairo, SaFractionEtLesImagesDessineesQuElleDessine)
{
    NommeDeuxMoities("essai-interieure", Taille{2, 2}, Couleur{1, 0, 0, 1}, Couleur{1, 0, 0, 1});
    ImageDessinee englobante(Taille{10, 10});
    englobante.Contexte().Remplis(Chemin::Rectangle(Rect{0, 0, 10, 10}), Couleur{0, 0, 1, 1});
    englobante.Contexte().DessineImage("essai-interieure", Rect{0, 0, 5, 10});
    englobante.MetsNom("essai-englobante");
    ContexteDessin c;
    c.DessineImage("essai-englobante", Rect{0, 0, 20, 20});
    c.DessineImage("essai-englobante", Rect{20, 0, 20, 20}, plat::ui::OperationComposition::SourceDessus, 0.5);
    const Rendu r = Rends(c, 40, 20);
    EXPECT_EQ(r.A(4, 10), kRouge) << "the inner drawn image, in its place";
    EXPECT_EQ(r.A(15, 10), kBleu);
    const Pixel moitie = r.A(35, 10);
    EXPECT_NEAR(moitie[0], 128, 2) << "half blue over white";
    EXPECT_NEAR(moitie[1], 128, 2);
    EXPECT_EQ(moitie[2], 255);
}

TEST(DessinCairo, UnDessinQuiSeDessineLuiMemeSArrete)
{
    ImageDessinee boucle(Taille{10, 10});
    boucle.Contexte().Remplis(Chemin::Rectangle(Rect{0, 0, 10, 10}), Couleur{0, 1, 0, 1});
    boucle.Contexte().DessineImage("essai-boucle", Rect{2, 2, 6, 6});
    boucle.MetsNom("essai-boucle");
    ContexteDessin c;
    c.DessineImage("essai-boucle", Rect{0, 0, 30, 30});
    const Rendu r = Rends(c, 30, 30);
    EXPECT_EQ(r.A(1, 1), kVert);
    EXPECT_EQ(r.A(15, 15), kVert);
}

TEST(DessinCairo, UnNomRedimensionneOublieSonDessin)
{
    NommeDeuxMoities("essai-oublie", Taille{2, 2}, Couleur{1, 0, 0, 1}, Couleur{1, 0, 0, 1});
    ASSERT_NE(plat::ui::Images::Dessin("essai-oublie"), nullptr);
    // The name given another size by a back end of its own: no longer this drawing.
    plat::ui::Images::Enregistre("essai-oublie", Taille{3, 3});
    EXPECT_EQ(plat::ui::Images::Dessin("essai-oublie"), nullptr);
    ContexteDessin c;
    c.DessineImage("essai-oublie", Rect{0, 0, 10, 10});
    EXPECT_EQ(Rends(c, 10, 10).A(5, 5), kBlanc);
}
