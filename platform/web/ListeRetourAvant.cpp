/*
 * Holds the items in visit order in one vector, with position_ as the index of the current one.
 * Ajoute cuts what lies ahead, appends and trims; the moves only change the index. While the list
 * is not empty position_ stays below its size, which Courant relies on when it indexes without a
 * check.
 */
#include "platform/web/ListeRetourAvant.h"

#include <algorithm>

namespace plat::web {

void ListeRetourAvant::Ajoute(Element element)
{
    if (!element) return;
    // With five items and position_ 1, items 0 and 1 stay. An empty list skips this, as resizing
    // to 1 would create a null item.
    if (!elements_.empty()) elements_.resize(position_ + 1);
    elements_.push_back(std::move(element));
    position_ = elements_.size() - 1;
    Limite();
}

ListeRetourAvant::Element ListeRetourAvant::Courant() const
{
    return elements_.empty() ? nullptr : elements_[position_];
}

ListeRetourAvant::Element ListeRetourAvant::Precedent() const
{
    return PeutReculer() ? elements_[position_ - 1] : nullptr;
}

ListeRetourAvant::Element ListeRetourAvant::Suivant() const
{
    return PeutAvancer() ? elements_[position_ + 1] : nullptr;
}

std::vector<ListeRetourAvant::Element> ListeRetourAvant::ListeRetour(std::size_t limite) const
{
    std::vector<Element> liste;
    for (std::size_t i = position_; i > 0 && liste.size() < limite && !elements_.empty(); --i)
        liste.push_back(elements_[i - 1]);
    return liste;
}

std::vector<ListeRetourAvant::Element> ListeRetourAvant::ListeAvant(std::size_t limite) const
{
    std::vector<Element> liste;
    for (std::size_t i = position_ + 1; i < elements_.size() && liste.size() < limite; ++i)
        liste.push_back(elements_[i]);
    return liste;
}

bool ListeRetourAvant::VaA(const Element& element)
{
    auto it = std::find(elements_.begin(), elements_.end(), element);
    if (!element || it == elements_.end()) return false;
    position_ = static_cast<std::size_t>(it - elements_.begin());
    return true;
}

bool ListeRetourAvant::Recule()
{
    if (!PeutReculer()) return false;
    --position_;
    return true;
}

bool ListeRetourAvant::Avance()
{
    if (!PeutAvancer()) return false;
    ++position_;
    return true;
}

void ListeRetourAvant::MetsCapacite(std::size_t capacite)
{
    // At a capacity of 1 the item just added still survives, since trimming takes from the front.
    capacite_ = std::max<std::size_t>(capacite, 1);
    Limite();
}

void ListeRetourAvant::Vide()
{
    elements_.clear();
    position_ = 0;
}

void ListeRetourAvant::Limite()
{
    if (elements_.size() <= capacite_) return;
    const std::size_t trop = elements_.size() - capacite_;
    elements_.erase(elements_.begin(), elements_.begin() + static_cast<long>(trop));
    // The index follows its item: 12 items cut to 10 turn position 11 into 9. If the current item
    // itself was cut, the oldest one left becomes current.
    position_ = position_ >= trop ? position_ - trop : 0;
}

}  // namespace plat::web
