/*
 * Archives the three image names and draws the button with the image that matches its enabled and
 * highlighted state, falling back to the library's own when there is none.
 */
#include "controls/QCBoutonImage.h"

#include "controls/PaquetControles.h"

void QCBoutonImage::encodeWithCoder(plat::ArchiveCles& a) const
{
    a.EcrisChaine("imageEtatNormal", nomImageEtatNormal());
    a.EcrisChaine("imageEtatEnfoncay", nomImageEtatEnfoncay());
    a.EcrisChaine("imageEtatDesactivay", nomImageEtatDesactivay());
}

void QCBoutonImage::initWithCoder(const plat::ArchiveCles& a)
{
    // A key absent from the archive gives an empty name, which replaces whatever name the button
    // had.
    setNomImageEtatNormal(a.LisChaine("imageEtatNormal").value_or(""));
    setNomImageEtatEnfoncay(a.LisChaine("imageEtatEnfoncay").value_or(""));
    setNomImageEtatDesactivay(a.LisChaine("imageEtatDesactivay").value_or(""));
}

void QCBoutonImage::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    std::optional<ImageDeBouton> image = mesImages.imagePourEtat(EstActif(), EstSurligne());
    if (!image) {
        // The library's own image, looked up at each such drawing.
        if (auto secours = imageDuPaquetControles("QCBoutonImage"))
            image = ImageDeBouton{secours->nom, secours->taille};
    }
    // Without the fallback image either, nothing is drawn.
    if (image) c.DessineImage(image->nom, rect, plat::ui::OperationComposition::SourceDessus, 1.0);
}
