/*
 * Keeps the guides outline as a tree in which an item shares ownership of its children and each
 * child points back with a raw pointer. Insertion, removal and destruction maintain that back
 * pointer, on which the path and the selection rely to climb towards the root. Both climbs stop
 * below RacineTout, which groups the guides without being part of a path.
 */
#include "guides/window/ItemGrammaire.h"

#include <cstdio>

#include "guides/window/ArticleOutlineView.h"
#include "guides/window/ItemGrammaireFavoris.h"

namespace {

// make_shared cannot reach the protected constructors.
template <class T>
struct Constructible : T {
    explicit Constructible(std::string mot) : T(std::move(mot)) {}
};

}  // namespace

ItemGrammaire::~ItemGrammaire()
{
    // A child held elsewhere by a shared_ptr can outlive this item, and its parent pointer would
    // then dangle. One since inserted under another item points there and is left alone.
    for (auto& enfant : children_)
        if (enfant->parent_ == this) enfant->parent_ = nullptr;
}

std::shared_ptr<ItemGrammaire> ItemGrammaire::initWithString(std::string mot, ItemGrammaire* parent, long ordre)
{
    std::shared_ptr<ItemGrammaire> item = std::make_shared<Constructible<ItemGrammaire>>(std::move(mot));
    if (parent != nullptr) parent->insertChild(item, ordre);
    return item;
}

std::shared_ptr<ItemGrammaireFavoris> ItemGrammaireFavoris::initWithString(std::string mot, ItemGrammaire* parent,
                                                                           long ordre)
{
    std::shared_ptr<ItemGrammaireFavoris> item = std::make_shared<Constructible<ItemGrammaireFavoris>>(std::move(mot));
    if (parent != nullptr) parent->insertChild(item, ordre);
    return item;
}

std::vector<std::shared_ptr<ItemGrammaire>>& ItemGrammaire::Racines()
{
    static std::vector<std::shared_ptr<ItemGrammaire>> racines;
    return racines;
}

ItemGrammaireFavoris& ItemGrammaire::RacineTout()
{
    // The static pointer keeps the item alive between calls, so the reference may be kept; the
    // index -1 plays no part without a parent.
    static std::shared_ptr<ItemGrammaireFavoris> tout = ItemGrammaireFavoris::initWithString({}, nullptr, -1);
    return *tout;
}

ItemGrammaire* ItemGrammaire::trouveNoRegle(int noRegle, int* guide)
{
    const auto& racines = Racines();
    // 0 means no rule, and a root may well carry it: searching for it would return the first such
    // item instead of nothing.
    if (noRegle == 0 || racines.empty()) return nullptr;
    if (guide != nullptr) {
        // The hint only saves time. With *guide = 3 and the rule under root 5, root 3 is searched,
        // *guide becomes -1, then the roots are tried from 0 and *guide ends at 5. An index past
        // the last root goes directly to the full search.
        if (*guide >= 0 && *guide < static_cast<int>(racines.size()))
            if (ItemGrammaire* item = racines[static_cast<size_t>(*guide)]->trouveNoRegle(noRegle)) return item;
        *guide = -1;
    }
    for (size_t i = 0; i < racines.size(); ++i)
        if (ItemGrammaire* item = racines[i]->trouveNoRegle(noRegle)) {
            if (guide != nullptr) *guide = static_cast<int>(i);
            return item;
        }
    return nullptr;
}

void ItemGrammaire::insertChild(std::shared_ptr<ItemGrammaire> enfant, long index)
{
    if (!enfant) return;
    if (children_.capacity() == 0) children_.reserve(1);
    // The item is not taken out of an earlier parent's children; only its back pointer changes,
    // which is why the destructor and removeChildAtIndex compare it before clearing it.
    enfant->parent_ = this;
    // With 3 children, 0 to 3 insert at that place (3 being the end), while -1 or 4 appends.
    if (index >= 0 && index <= numberOfChildren())
        children_.insert(children_.begin() + index, std::move(enfant));
    else
        children_.push_back(std::move(enfant));
}

void ItemGrammaire::removeChildAtIndex(long index)
{
    if (index < 0 || index >= numberOfChildren()) return;
    auto& enfant = children_[static_cast<size_t>(index)];
    // Has to come before the erase, which may destroy the child and ends the validity of the
    // reference.
    if (enfant->parent_ == this) enfant->parent_ = nullptr;
    children_.erase(children_.begin() + index);
}

ItemGrammaire* ItemGrammaire::childAtIndex(long index) const
{
    return index >= 0 && index < numberOfChildren() ? children_[static_cast<size_t>(index)].get() : nullptr;
}

long ItemGrammaire::indexOfChild(const ItemGrammaire* enfant) const
{
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == enfant) return static_cast<long>(i);
    return -1;
}

ItemGrammaire* ItemGrammaire::trouveNoRegle(int noRegle)
{
    // The stored number has 16 bits, so an argument outside 0 to 65535 matches no item.
    if (monNoRegle == noRegle) return this;
    for (auto& enfant : children_)
        if (ItemGrammaire* item = enfant->trouveNoRegle(noRegle)) return item;
    return nullptr;
}

ItemGrammaire* ItemGrammaire::trouveIdUnique(int idUnique)
{
    if (monIdUnique == idUnique) return this;
    for (auto& enfant : children_)
        if (ItemGrammaire* item = enfant->trouveIdUnique(idUnique)) return item;
    return nullptr;
}

void ItemGrammaire::selectionneDansView(ArticleOutlineView* vue)
{
    if (vue == nullptr) return;
    // Ancestors come first because a row is only reachable once those above it are expanded. Each
    // ancestor has children, so its own call ends at Developpe and selects nothing.
    if (parent_ != nullptr && parent_ != &RacineTout()) parent_->selectionneDansView(vue);
    if (!children_.empty()) {
        vue->Developpe(this);
        return;
    }
    const long ligne = vue->LigneDItem(this);
    // A negative row means the view does not show the item; the current selection then stays.
    if (ligne < 0) return;
    vue->SelectionneLigne(ligne);
    vue->MontreLigne(ligne);
}

std::string ItemGrammaire::donneCheminComplet() const
{
    // RacineTout has an empty title, so including it would start each path with " > ". For C under
    // B under the guide A, the result is "A > B > C".
    if (parent_ == nullptr || parent_ == &RacineTout()) return monMot;
    return parent_->donneCheminComplet() + " > " + monMot;
}

std::string ItemGrammaire::description() const
{
    // The title is joined as a std::string between the two buffers, so its length is not bound by
    // their sizes.
    char tete[64];
    std::snprintf(tete, sizeof tete, "ItemGrammaire %p {%d \"", static_cast<const void*>(this), monNoRegle);
    char queue[96];
    std::snprintf(queue, sizeof queue, "\"%s; parent %p; %ld children}", estItalique_ ? " italic" : "",
                  static_cast<const void*>(parent_), numberOfChildren());
    return tete + monMot + queue;
}
