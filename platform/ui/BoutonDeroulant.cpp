/*
 * Keeps the items of a pop-up button and the index of the chosen one, mirrored in the control's
 * value and title. A person's choice goes through the program's own selection and then the click,
 * so the action already sees the new item. Adding items chooses none: the index stays at -1 until
 * a selection.
 */
#include "platform/ui/BoutonDeroulant.h"

namespace plat::ui {

BoutonDeroulant::BoutonDeroulant(Rect cadre) : Controle(GenreControle::Bouton, cadre) {}

void BoutonDeroulant::AjouteElement(std::string titre, long tag)
{
    elements_.push_back(Element{std::move(titre), tag});
}

const BoutonDeroulant::Element* BoutonDeroulant::ElementChoisi() const
{
    return choisi_ >= 0 && choisi_ < NombreElements() ? &elements_[static_cast<std::size_t>(choisi_)] : nullptr;
}

int BoutonDeroulant::IndexDeTitre(const std::string& titre) const
{
    for (int i = 0; i < NombreElements(); ++i)
        if (elements_[static_cast<std::size_t>(i)].titre == titre) return i;
    return -1;
}

bool BoutonDeroulant::SelectionneIndex(int index)
{
    if (index < 0 || index >= NombreElements()) return false;
    choisi_ = index;
    MetsValeur(index);
    MetsTitre(elements_[static_cast<std::size_t>(index)].titre);
    return true;
}

void BoutonDeroulant::ChoisisElement(int index)
{
    // The disabled test comes first, because SelectionneIndex changes the button as soon as it is
    // called with a good index.
    if (!EstActif() || !SelectionneIndex(index)) return;
    Clique();
}

std::string BoutonDeroulant::ValeurArbre() const
{
    // The chosen item's position among the items, as "2/5".
    return std::to_string(choisi_) + "/" + std::to_string(NombreElements());
}

}  // namespace plat::ui
