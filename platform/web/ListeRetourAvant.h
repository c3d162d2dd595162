#pragma once
// The back-forward list of a web view: the items visited, one of them
// current. Adding an item drops those ahead of the current one, puts the
// new one last and makes it current; at most `Capacite` items are kept (the
// oldest go first). The menus of back and forward read the items behind
// and ahead of the current one, nearest first.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/web/ElementHistoriqueWeb.h"

namespace plat::web {

class ListeRetourAvant {
public:
    using Element = std::shared_ptr<ElementHistoriqueWeb>;
    static constexpr std::size_t kCapaciteDefaut = 100;

    // A null item adds nothing.
    void Ajoute(Element element);
    // The current item; null when the list is empty.
    Element Courant() const;
    Element Precedent() const;
    Element Suivant() const;
    bool PeutReculer() const { return !elements_.empty() && position_ > 0; }
    bool PeutAvancer() const { return position_ + 1 < elements_.size(); }
    // The items behind (ahead of) the current one, nearest first, at most
    // `limite` of them.
    std::vector<Element> ListeRetour(std::size_t limite) const;
    std::vector<Element> ListeAvant(std::size_t limite) const;
    // Makes an item of the list current; false (nothing changed) for an
    // item not in it.
    bool VaA(const Element& element);
    bool Recule();
    bool Avance();

    std::size_t Taille() const { return elements_.size(); }
    const std::vector<Element>& Elements() const { return elements_; }
    std::size_t Capacite() const { return capacite_; }
    // At least one item; the oldest beyond it go.
    void MetsCapacite(std::size_t capacite);
    void Vide();

private:
    void Limite();

    std::vector<Element> elements_;
    std::size_t position_ = 0;
    std::size_t capacite_ = kCapaciteDefaut;
};

}  // namespace plat::web
