#include "dictionaries/window/onglets/EnTeteOuvrage.h"

#include <utility>

#include "platform/ui/ContexteDessin.h"

EnTeteOuvrage::EnTeteOuvrage(plat::ui::Rect cadre) : plat::ui::Vue(cadre, "en-tete") {}

void EnTeteOuvrage::MetsTitre(plat::ui::TexteAttribue titre)
{
    titre_ = std::move(titre);
    SignalePropriete("titre", titre_.Texte());
    MetsBesoinAffichage();
}

// The header's band, then the title on one line, 6 points in from the left
// and short of the buttons' 24 points on the right.
void EnTeteOuvrage::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    const plat::ui::Rect r = Limites();
    c.Remplis(plat::ui::Chemin::Rectangle(r), plat::ui::Couleur{0.93, 0.93, 0.93, 1});
    c.Remplis(plat::ui::Chemin::Rectangle(plat::ui::Rect{r.x, r.y + r.hauteur - 1, r.largeur, 1}),
              plat::ui::Couleur{0.7, 0.7, 0.7, 1});
    const plat::ui::Rect texte{r.x + 6, r.y + 2, r.largeur > 36 ? r.largeur - 36 : 0, r.hauteur - 4};
    c.DessineTexte(titre_.Texte(), texte, plat::ui::Police{"system", 11}, plat::ui::Couleur{0, 0, 0, 1});
}
