/*
 * Finds the library's images by name in one fixed resource folder, which also serves for the
 * registration as a framework.
 */
#include "controls/PaquetControles.h"

#include "platform/foundation/Paquet.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ui/Images.h"

const std::string& dossierPaquetControles()
{
    static const std::string dossier = ELVORIN_RESSOURCES_CONTROLES;
    return dossier;
}

void inscritPaquetControles()
{
    plat::PaquetsCharges::AjouteFramework(dossierPaquetControles());
}

std::optional<ImagePaquet> imageDuPaquetControles(const std::string& nom)
{
    const std::string chemin = plat::Paquet(dossierPaquetControles()).CheminRessource(nom, "png");
    if (chemin.empty()) return std::nullopt;
    ImagePaquet image{nom, chemin, plat::ui::Images::TaillePNG(chemin)};
    if (image.taille.largeur <= 0) return std::nullopt;
    // Registering comes last, so this call leaves out a name whose file is missing or whose PNG
    // width is not positive.
    plat::ui::Images::EnregistreFichier(nom, chemin);
    return image;
}
