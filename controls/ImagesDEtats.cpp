/*
 * Chooses the image a button draws for its state, loading each on first use. The setters drop
 * whatever was made from the old name, and the getters fill the gaps again at the next drawing.
 * The pressed and disabled states both fall back on the normal image, the disabled one through a
 * faded copy.
 */
#include "controls/ImagesDEtats.h"

void ImagesDEtats::setNomNormal(const std::string& nom)
{
    if (nom == monNomNormal) return;
    monImageNormal.reset();
    // The faded copy was drawn from the old normal image, so it goes too.
    monImageGeneree.reset();
    monNomNormal = nom;
}

void ImagesDEtats::setNomEnfoncay(const std::string& nom)
{
    if (nom == monNomEnfoncay) return;
    monImageEnfoncay.reset();
    monNomEnfoncay = nom;
}

void ImagesDEtats::setNomDesactivay(const std::string& nom)
{
    if (nom == monNomDesactivay) return;
    monImageDesactivay.reset();
    monImageGeneree.reset();
    monNomDesactivay = nom;
}

std::optional<ImageDeBouton> ImagesDEtats::Charge(const std::string& nom)
{
    auto image = imageFromAnyBundleWithName(nom);
    // An image without width counts as missing, so the getters move on to their fallback.
    if (!image || image->taille.largeur <= 0) return std::nullopt;
    return ImageDeBouton{image->nom, image->taille};
}

std::optional<ImageDeBouton> ImagesDEtats::imageNormal()
{
    if (!monImageNormal) monImageNormal = Charge(monNomNormal);
    return monImageNormal;
}

std::optional<ImageDeBouton> ImagesDEtats::imageEnfoncay()
{
    if (!monImageEnfoncay) monImageEnfoncay = Charge(monNomEnfoncay);
    // The fallback does not load the normal image: if imageNormal has not yet succeeded, the
    // result is empty.
    return monImageEnfoncay ? monImageEnfoncay : monImageNormal;
}

std::optional<ImageDeBouton> ImagesDEtats::imageDesactivay()
{
    if (!monImageDesactivay) monImageDesactivay = Charge(monNomDesactivay);
    return monImageDesactivay ? monImageDesactivay : genererImageDesactivay();
}

std::optional<ImageDeBouton> ImagesDEtats::genererImageDesactivay()
{
    // Loaded here when needed: a new normal name gives a new disabled image
    // at the next disabled drawing, even before any normal drawing.
    if (!imageNormal()) return std::nullopt;
    if (!monImageGeneree) {
        const plat::ui::Taille t = monImageNormal->taille;
        monImageGeneree = std::make_unique<plat::ui::ImageDessinee>(t);
        monImageGeneree->Contexte().DessineImage(monImageNormal->nom, plat::ui::Rect{0, 0, t.largeur, t.hauteur},
                                                 plat::ui::OperationComposition::SourceDessus, 0.5);
        // The copy needs a name of its own to be drawn by name: "play" gives "play-desactivay".
        monImageGeneree->MetsNom(monImageNormal->nom + "-desactivay");
    }
    return ImageDeBouton{monImageGeneree->Nom(), monImageGeneree->Taille()};
}

std::optional<ImageDeBouton> ImagesDEtats::imagePourEtat(bool actif, bool surligne)
{
    // Disabled is tested first, so a highlighted but disabled button shows the disabled image.
    if (!actif) return imageDesactivay();
    if (surligne) return imageEnfoncay();
    return imageNormal();
}
