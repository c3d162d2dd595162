#include "platform/ui/ImageDessinee.h"

#include <memory>

#include "platform/ui/Images.h"

namespace plat::ui {

void ImageDessinee::MetsNom(std::string nom)
{
    nom_ = std::move(nom);
    // The name draws what is drawn so far: a back end replays it.
    if (!nom_.empty()) Images::EnregistreDessin(nom_, taille_, std::make_shared<const ContexteDessin>(contexte_));
}

}  // namespace plat::ui
