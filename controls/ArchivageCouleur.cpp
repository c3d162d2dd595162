#include "controls/ArchivageCouleur.h"

void ecrisCouleur(plat::ArchiveCles& archive, const std::string& cle, const std::optional<plat::ui::Couleur>& couleur)
{
    if (!couleur) return;
    archive.EcrisCouleur(cle, plat::CouleurArchivee{couleur->rouge, couleur->vert, couleur->bleu, couleur->alpha});
}

std::optional<plat::ui::Couleur> lisCouleur(const plat::ArchiveCles& archive, const std::string& cle)
{
    auto c = archive.LisCouleur(cle);
    if (!c) return std::nullopt;
    return plat::ui::Couleur{c->rouge, c->vert, c->bleu, c->alpha};
}
