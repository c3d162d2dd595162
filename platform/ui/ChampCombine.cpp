/*
 * Keeps a combo box's text apart from its list, so the text need not be one of the items. Both
 * actions of the person, picking and submitting, go through MetsTexte and then click, so the
 * control's action reads the new text. Drawing paints the field, the button with its arrow, then
 * the text.
 */
#include "platform/ui/ChampCombine.h"

namespace plat::ui {

ChampCombine::ChampCombine(Rect cadre) : Controle(GenreControle::Champ, cadre, "champcombine") {}

void ChampCombine::MetsTexte(std::string texte)
{
    // The same text again signals and redraws nothing; picking or submitting it still runs the
    // action, since Clique is called outside this method.
    if (texte == texte_) return;
    texte_ = std::move(texte);
    SignalePropriete("texte", texte_);
    MetsBesoinAffichage();
}

void ChampCombine::AjouteElement(std::string titre)
{
    elements_.push_back(std::move(titre));
    SignalePropriete("elements", std::to_string(elements_.size()));
}

void ChampCombine::RetireTousLesElements()
{
    // The text stays as it was; IndexDuTexte answers -1 from then on.
    elements_.clear();
    SignalePropriete("elements", "0");
}

int ChampCombine::IndexDuTexte() const
{
    for (int i = 0; i < NombreElements(); ++i)
        if (elements_[static_cast<size_t>(i)] == texte_) return i;
    return -1;
}

bool ChampCombine::ChoisisElement(int index)
{
    if (!EstActif() || index < 0 || index >= NombreElements()) return false;
    MetsTexte(elements_[static_cast<size_t>(index)]);
    Clique();
    return true;
}

bool ChampCombine::ValideTexte(std::string texte)
{
    if (!EstActif()) return false;
    MetsTexte(std::move(texte));
    Clique();
    return true;
}

void ChampCombine::Dessine(ContexteDessin& c, const Rect& rect)
{
    c.Remplis(Chemin::Rectangle(rect), Couleur{1, 1, 1, 1});
    c.Trace(Chemin::Rectangle(rect), Couleur{0.6, 0.6, 0.6, 1});
    // The button is cut from the right end: in a field 100 wide at x 0 it starts at 82. The text
    // below gets 100 - 18 - 6 = 76 from x 4, ending at 80, short of the button.
    const Rect bouton{rect.x + rect.largeur - kLargeurBouton, rect.y, kLargeurBouton, rect.hauteur};
    c.Remplis(Chemin::Rectangle(bouton), Couleur{0.9, 0.9, 0.9, 1});
    // The arrow that opens the list.
    const Point m{bouton.x + bouton.largeur / 2, bouton.y + bouton.hauteur / 2};
    Chemin fleche;
    fleche.DeplaceVers({m.x - 4, m.y - 2}).LigneVers({m.x, m.y + 2}).LigneVers({m.x + 4, m.y - 2});
    c.Trace(fleche, Couleur::Noir(), 1.5);
    Police p;
    p.taille = TaillePolice();
    c.DessineTexte(texte_, Rect{rect.x + 4, rect.y + 2, rect.largeur - kLargeurBouton - 6, rect.hauteur}, p,
                   EstActif() ? Couleur::Noir() : Couleur{0.5, 0.5, 0.5, 1});
}

}  // namespace plat::ui
