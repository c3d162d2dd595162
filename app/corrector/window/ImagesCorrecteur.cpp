/*
 * Takes the artwork folder from a path set at build time and adds it to the image lookup once; a
 * build without that path adds no folder.
 */
#include "app/corrector/window/ImagesCorrecteur.h"

#include <mutex>

#include "platform/ui/Images.h"

const std::string& DossierImagesCorrecteur()
{
#ifdef ELVORIN_RESSOURCES_CORRECTEUR
    static const std::string dossier = std::string(ELVORIN_RESSOURCES_CORRECTEUR) + "/Resources";
#else
    static const std::string dossier;
#endif
    return dossier;
}

void InscritImagesCorrecteur()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        if (!DossierImagesCorrecteur().empty()) plat::ui::Images::AjouteDossier(DossierImagesCorrecteur());
    });
}
