/*
 * Holds a toolbar's items and keeps each one's link to its toolbar in step with the list. Whoever
 * inserts an item gives up its ownership, and gets it back by retiring it. Changes are stored
 * first and signalled afterwards, so a listener that reads the toolbar finds the new state.
 */
#include "platform/ui/BarreOutils.h"

#include <algorithm>

namespace plat::ui {

BarreOutils::BarreOutils(std::string identifiant) : ObjetUI("barre-outils")
{
    MetsIdentifiant(std::move(identifiant));
}

BarreOutils::~BarreOutils()
{
    // The items are told while the list and the toolbar still exist, before the members are
    // destroyed.
    for (auto& e : elements_) e->QuitteBarre();
}

ElementBarreOutils& BarreOutils::InsereElement(std::unique_ptr<ElementBarreOutils> element, size_t index)
{
    // The item must not be null: it is dereferenced at once.
    if (element->Barre() && element->Barre() != this) element->QuitteBarre();
    // The default index, SIZE_MAX, becomes the size here, so the item goes to the end; the cast to
    // long below relies on this bound.
    index = std::min(index, elements_.size());
    auto& e = **elements_.insert(elements_.begin() + static_cast<long>(index), std::move(element));
    e.RejointBarre(*this);
    SignalePropriete("elements", std::to_string(elements_.size()));
    // The reference stays good when the vector grows, because the vector moves the pointers and
    // not the items.
    return e;
}

std::unique_ptr<ElementBarreOutils> BarreOutils::RetireElement(size_t index)
{
    if (index >= elements_.size()) return nullptr;
    // Moving the item out leaves a null slot, erased before the item hears that it has left.
    auto e = std::move(elements_[index]);
    elements_.erase(elements_.begin() + static_cast<long>(index));
    e->QuitteBarre();
    SignalePropriete("elements", std::to_string(elements_.size()));
    return e;
}

ElementBarreOutils* BarreOutils::ElementDIdentifiant(const std::string& identifiant) const
{
    for (auto& e : elements_)
        if (e->Identifiant() == identifiant) return e.get();
    return nullptr;
}

void BarreOutils::MetsModeAffichage(ModeAffichageBarre m)
{
    mode_ = m;
    SignalePropriete("mode", std::to_string(static_cast<int>(m)));
}

void BarreOutils::MetsTaille(TailleBarre t)
{
    const bool change = taille_ != t;
    taille_ = t;
    SignalePropriete("taille", t == TailleBarre::Petite ? "petite" : "normale");
    // The property is signalled on every call, but items hear only of a real change, after taille_
    // holds the new size.
    if (change) {
        for (auto& e : elements_) e->BarreChangeDeTaille(t);
    }
}

void BarreOutils::ValideElements()
{
    for (auto& e : elements_) e->Valide();
}

}  // namespace plat::ui
