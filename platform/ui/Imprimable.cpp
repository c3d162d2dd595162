/*
 * Default answers for a printed view: no page range, an empty rectangle, the proposed page bottom
 * unchanged, no border and no title.
 */
#include "platform/ui/Imprimable.h"

namespace plat::ui {

Imprimable::~Imprimable() = default;

bool Imprimable::ConnaitPages(int&, int&)
{
    return false;
}

Rect Imprimable::RectPourPage(int)
{
    return {};
}

double Imprimable::AjusteHauteurPage(double, double bas, double)
{
    return bas;
}

void Imprimable::DessineBordurePage(ContexteDessin&, Taille) {}

std::optional<std::string> Imprimable::TitreTravail() const
{
    return std::nullopt;
}

}  // namespace plat::ui
