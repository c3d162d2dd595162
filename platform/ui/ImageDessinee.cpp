#include "platform/ui/ImageDessinee.h"

#include "platform/ui/Images.h"

namespace plat::ui {

void ImageDessinee::MetsNom(std::string nom)
{
    nom_ = std::move(nom);
    if (!nom_.empty()) Images::Enregistre(nom_, taille_);
}

}  // namespace plat::ui
