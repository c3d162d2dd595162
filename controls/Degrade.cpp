/*
 * Draws vertical grey gradients as images and keeps one per style and size in a process-wide
 * table, where drawing code refers to them by name. The name doubles as the table's key, and a
 * mutex covers both lookup and creation.
 */
#include "controls/Degrade.h"

#include <map>
#include <mutex>

#include "controls/Gradient.h"
#include "platform/ui/NombreSVG.h"

namespace {

// Each table holds two stops, bottom then top, as grey followed by alpha.
constexpr double kValeursX[] = {0.81, 1.0, 0.91, 1.0};
constexpr double kValeursT[] = {1.0, 0.666, 0.666, 0.666};
constexpr double kValeursA[] = {0.58, 1.0, 0.78, 1.0};
constexpr double kPositions[] = {0, 1};

}  // namespace

std::unique_ptr<plat::ui::ImageDessinee> greyGradientImageWithSize(plat::ui::Taille taille, int type)
{
    // Written as negations so that a NaN size is refused too.
    if (!(taille.largeur > 0) || !(taille.hauteur > 0)) return nullptr;
    const double* valeurs = type == 2 ? kValeursX : type == 3 ? kValeursT : kValeursA;
    auto image = std::make_unique<plat::ui::ImageDessinee>(taille);
    auto& contexte = image->Contexte();
    contexte.Sauve();
    {
        const Gradient gradient(EspaceCouleur::GrisAppareil, valeurs, kPositions, 2);
        gradient.DrawInContext(contexte, {0, 0}, {0, taille.hauteur});
    }
    contexte.Restaure();
    return image;
}

std::string NomDegradeGris(plat::ui::Taille taille, int type)
{
    if (!(taille.largeur > 0) || !(taille.hauteur > 0)) return {};
    // Types other than 2 and 3 look alike, so they share one key.
    const int genre = type == 2 || type == 3 ? type : 1;
    const std::string nom = "degrade-gris-" + std::to_string(genre) + "-" + plat::ui::NombreSVG(taille.largeur) + "x" +
                            plat::ui::NombreSVG(taille.hauteur);
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<plat::ui::ImageDessinee>>* const images =
        new std::map<std::string, std::unique_ptr<plat::ui::ImageDessinee>>();
    std::lock_guard<std::mutex> verrou(mutex);
    auto& image = (*images)[nom];
    if (!image) {
        // Not null here: the size has already passed the same test.
        image = greyGradientImageWithSize(taille, genre);
        image->MetsNom(nom);
    }
    return nom;
}
