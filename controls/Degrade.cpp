#include "controls/Degrade.h"

#include "controls/Gradient.h"

namespace {

constexpr double kValeursX[] = {0.81, 1.0, 0.91, 1.0};
constexpr double kValeursT[] = {1.0, 0.666, 0.666, 0.666};
constexpr double kValeursA[] = {0.58, 1.0, 0.78, 1.0};
constexpr double kPositions[] = {0, 1};

}  // namespace

std::unique_ptr<plat::ui::ImageDessinee> greyGradientImageWithSize(plat::ui::Taille taille, int type)
{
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
