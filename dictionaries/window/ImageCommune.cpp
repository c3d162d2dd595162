/*
 * Splits a resource name into folder, type and name, then asks the images registry for the size
 * and the file, registering the artwork folder first.
 */
#include "dictionaries/window/ImageCommune.h"

#include <mutex>

#include "platform/ui/Images.h"

bool ImageCommune::Charge(const std::string& nom)
{
    InscritImagesDictionnaires();
    std::string reste = nom;
    // The slash is cut first, so a dot in the folder never counts: "a.b/verbe" gives folder "a.b",
    // type "png" and registry name "verbe.png".
    const std::size_t barre = reste.rfind('/');
    monDossier = barre == std::string::npos ? std::string() : reste.substr(0, barre);
    if (barre != std::string::npos) reste = reste.substr(barre + 1);
    const std::size_t point = reste.rfind('.');
    monType = point == std::string::npos ? std::string("png") : reste.substr(point + 1);
    const std::string base = point == std::string::npos ? reste : reste.substr(0, point);
    monNom = base.empty() ? std::string() : base + "." + monType;
    monFichier.clear();
    maTailleNaturelle = {};
    if (!monNom.empty()) {
        maTailleNaturelle = plat::ui::Images::Taille(monNom);
        monFichier = plat::ui::Images::Fichier(monNom);
    }
    // The natural width decides success; on failure the name, file and size are emptied, while the
    // folder and type keep what was parsed.
    if (maTailleNaturelle.largeur <= 0) {
        plat::ui::Images::SignaleAbsente(monNom.empty() ? nom : monNom);
        monNom.clear();
        monFichier.clear();
        maTailleNaturelle = {};
        return false;
    }
    return true;
}

plat::ui::Taille ImageCommune::DonneTaille() const
{
    if (EstVide()) return {};
    return {kCote, kCote};
}

void InscritImagesDictionnaires()
{
#ifdef ELVORIN_RESSOURCES_DICTIONNAIRES
    static std::once_flag fait;
    std::call_once(fait, [] { plat::ui::Images::AjouteDossier(ELVORIN_RESSOURCES_DICTIONNAIRES); });
#endif
}
