#pragma once
// The label menu of a thumbnail: its entries in order, each the term of a
// label, the label's number as its tag, an indentation level (0 the plate's
// title label, 1 the label that names a sub-image, 2 a label of a
// sub-image) and the thumbnail it belongs to. The menu is an outline: an
// entry may be inserted under an earlier one, after that one's own
// sub-entries, which the platform's flat menus do not offer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VignetteCollectionItem;

class MenuVignette {
public:
    struct Entree {
        std::string titre;
        std::uint32_t tag = 0;
        int indentation = 0;
        // The thumbnail item (the menu lives in it: not owned).
        std::weak_ptr<VignetteCollectionItem> objet;
    };

    void Ajoute(Entree e) { mesEntrees.push_back(std::move(e)); }
    // At an index; past the end, at the end.
    void Insere(std::size_t index, Entree e);
    // Under the first entry (from index 1) tagged `parent`: before the
    // first later entry whose indentation is not above that entry's, or at
    // the end; appended when no entry has that tag.
    void InsereSous(std::uint32_t parent, Entree e);

    const std::vector<Entree>& Entrees() const { return mesEntrees; }
    std::size_t Nombre() const { return mesEntrees.size(); }
    bool EstVide() const { return mesEntrees.empty(); }
    // The entry at an index; null out of range.
    const Entree* EntreeA(long index) const;
    // The first index from `depuis` whose entry meets the test; -1.
    long PremierIndex(const std::function<bool(const Entree&)>& test, std::size_t depuis = 0) const;

private:
    std::vector<Entree> mesEntrees;
};
