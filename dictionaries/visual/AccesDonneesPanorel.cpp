/*
 * Supplies the operations that need no storage of their own: each is composed from the virtual
 * questions a derived class answers. Paths climb the parents, sub-plates are counted by probing,
 * and rectangles are fetched as fractions, then converted in place to view points.
 */
#include "dictionaries/visual/AccesDonneesPanorel.h"

#include <cmath>

namespace panorel {

// 250,123 gives 50,123; 100,000 stays as it is, and so does 0.
uint32_t Replie(uint32_t numero)
{
    while (numero > 100000) numero -= 100000;
    return numero;
}

TexteP AccesDonneesPanorel::DonneCheminThematique(uint32_t terme)
{
    return Chemin(terme, 0);
}

TexteP AccesDonneesPanorel::Chemin(uint32_t terme, int profondeur)
{
    // Past the limit, the null comes back through every level, so the whole path is null, not a
    // shortened one.
    if (terme == 0 || profondeur > 64) return nullptr;
    const uint32_t parent = DonneIdTermeParent(terme);
    if (parent != 0) {
        TexteP chemin = Chemin(parent, profondeur + 1);
        TexteP texte = DonneTerme(terme);
        // A term without text is skipped: with root A, then B without text, then C, the path is "A
        // => C".
        if (chemin && texte) {
            *chemin += UniChaine(" => ", UniChaine::kCodageUTF8);
            *chemin += *texte;
        }
        return chemin;
    }
    TexteP texte = DonneTerme(terme);
    // A copy, because the levels below append to it and must not alter the text DonneTerme shares.
    return std::make_shared<UniChaine>(texte ? *texte : UniChaine());
}

uint32_t AccesDonneesPanorel::DonneNbSousEcrans(uint32_t ecran)
{
    // The bound keeps n within int32_t for the cast.
    uint32_t n = 0;
    while (n < 0x7FFFFFFF && DonneIdVignette(IdEcran(ecran, static_cast<int32_t>(n))) != 0) ++n;
    return n;
}

void AccesDonneesPanorel::DonneRectangleVignette(uint32_t terme, double& x1, double& y1, double& x2, double& y2)
{
    bool valide = false;
    DonneRectangleVignette(terme, x1, y1, x2, y2, valide);
}

void AccesDonneesPanorel::DonneRectangleVignetteDansRect(uint32_t terme, double& x1, double& y1, double& x2, double& y2,
                                                         double origineX, double origineY, double largeur,
                                                         double hauteur)
{
    // The flag is dropped here; a caller that must know whether the rectangle was found uses the
    // overload with valide.
    bool valide = false;
    DonneRectangleVignetteDansRect(terme, x1, y1, x2, y2, valide, origineX, origineY, largeur, hauteur);
}

void AccesDonneesPanorel::DonneRectangleVignetteDansRect(uint32_t terme, double& x1, double& y1, double& x2, double& y2,
                                                         bool& valide, double origineX, double origineY, double largeur,
                                                         double hauteur)
{
    DonneRectangleVignette(terme, x1, y1, x2, y2, valide);
    // The conversion overwrites the fractions, so running it again on the result would scale them
    // twice.
    ConvertisRectangle(x1, y1, x2, y2, origineX, origineY, largeur, hauteur);
}

double AccesDonneesPanorel::ConvertisRectangle(double& x1, double& y1, double& x2, double& y2, double origineX,
                                               double origineY, double largeur, double hauteur)
{
    // std::round rounds halves away from zero.
    x1 = std::round(largeur * x1 + origineX);
    // With a height of 530 and an origin of 10, 0.5 becomes 275.
    y1 = std::round(hauteur * y1 + origineY);
    x2 = std::round(largeur * x2 + origineX);
    y2 = std::round(hauteur * y2 + origineY);
    return y2;
}

}  // namespace panorel
