/*
 * Passes on the window a subclass supplies only if its number is positive.
 */
#include "app/shell/FenAlerte.h"

#include "platform/ui/Fenetre.h"

FenAlerte::~FenAlerte() = default;

plat::ui::Fenetre* FenAlerte::FenetreAffichee() const
{
    plat::ui::Fenetre* f = DonneFenetre();
    return f != nullptr && f->Numero() > 0 ? f : nullptr;
}
