/*
 * Wraps one view added to a host: placing, hiding and removal all act on that view.
 */
#include "app/shell/SeparateurCocoa.h"

#include "app/shell/TexoSeparateur.h"

SeparateurCocoa::SeparateurCocoa(plat::ui::Vue& hote) : maVue(&hote.AjouteNouvelle<TexoSeparateur>(plat::ui::Rect{})) {}

SeparateurCocoa::~SeparateurCocoa()
{
    // The view goes with its superview's ownership.
    (void)maVue->RetireDeSuperVue();
}

void SeparateurCocoa::Cache()
{
    maVue->MetsCachee(true);
}

bool SeparateurCocoa::EstVisible() const
{
    return !maVue->EstCachee();
}

// A rectangle 200 wide at x 10 gives a frame 190 wide at x 15.
void SeparateurCocoa::Place(const plat::ui::Rect& r)
{
    maVue->MetsCadre(plat::ui::Rect{r.x + 5, r.y, r.largeur - 10, r.hauteur});
    maVue->MetsBesoinAffichage();
}
