/*
 * Keeps an icon's size in step with the text and computes its frame in a line: the multiplier
 * changes the stored size, which the frame then reads.
 */
#include "app/corrector/window/TexoTextAttachmentCell.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/GeometrieTexte.h"

TexoTextAttachmentCell::TexoTextAttachmentCell(std::string image, plat::ui::Taille taille)
    : monImage(std::move(image)), maTaille(taille), hauteurDeBase_(taille.hauteur)
{}

void TexoTextAttachmentCell::setTextSizeMultiplierValue(double m)
{
    if (!(m > 0)) return;
    // Taken from the base height, so successive changes do not add up their roundings: base 14 at
    // 1.5 gives 21, whatever came before.
    const double h = std::floor(m * hauteurDeBase_);
    const double rapport = maTaille.hauteur > 0 ? maTaille.largeur / maTaille.hauteur : 0;
    maTaille = plat::ui::Taille{h * rapport, h};
    monMultiplicateur = m;
}

plat::ui::Rect TexoTextAttachmentCell::cellFrameForTextContainer(bool avecConteneur,
                                                                 const plat::ui::Police* police) const
{
    if (!avecConteneur) return plat::ui::Rect{0, 0, maTaille.largeur, 0.87 * maTaille.hauteur};
    double y = 0;
    if (police != nullptr) {
        const double ascendante = plat::ui::GeometrieTexte::Installee().LigneDeBase(*police);
        // An ascender of 11 under a height of 14 gives y = -3; an ascender of 15 gives 0.
        y = std::min(0.0, std::rint(ascendante - maTaille.hauteur));
    }
    return plat::ui::Rect{0, y, maTaille.largeur, maTaille.hauteur};
}

void TexoTextAttachmentCell::dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const
{
    // A cell without image (an inactive button) leaves its room empty.
    if (!monImage.empty()) c.DessineImage(monImage, cadre);
}
