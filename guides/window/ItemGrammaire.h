#pragma once
// One row of the guides outline: a title, its rule number (the index of its
// entry in the guide table; 0 for none), its rule identifier, whether it is
// shown in italics, its parent (not owned) and its children (owned, in
// order). The guide roots are kept for the class (Racines: the eleven
// guides in outline order, the favourites root last), all of them children
// of one class-wide favourites item (RacineTout).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ArticleOutlineView;
class ItemGrammaireFavoris;

class ItemGrammaire {
public:
    virtual ~ItemGrammaire();
    ItemGrammaire(const ItemGrammaire&) = delete;
    ItemGrammaire& operator=(const ItemGrammaire&) = delete;

    // A new item with a copy of the title; with a parent, inserted into it
    // at `ordre` (insertChild:atIndex:). No children, not italic, rule 0.
    static std::shared_ptr<ItemGrammaire> initWithString(std::string mot, ItemGrammaire* parent, long ordre);

    // The item of a rule number among the guide roots, or null. With a
    // guide index of 0 or more that root is searched first; else, or when it
    // does not hold the number, every root in order, the index (when given)
    // becoming the root's that holds it, -1 when none does.
    static ItemGrammaire* trouveNoRegle(int noRegle, int* guide);

    // The class-wide roots (outline order, the favourites root last).
    static std::vector<std::shared_ptr<ItemGrammaire>>& Racines();
    // The class-wide item holding every root as a child (created on first
    // use).
    static ItemGrammaireFavoris& RacineTout();

    void addChild(std::shared_ptr<ItemGrammaire> enfant) { insertChild(std::move(enfant), -1); }
    // A null child does nothing; an index from 0 to the count inserts there,
    // any other appends. The child's parent becomes this item.
    void insertChild(std::shared_ptr<ItemGrammaire> enfant, long index);
    // Removes the child of an index below the count.
    void removeChildAtIndex(long index);
    long numberOfChildren() const { return static_cast<long>(children_.size()); }
    // Null for an index out of the children.
    ItemGrammaire* childAtIndex(long index) const;
    // -1 for an item that is not a child.
    long indexOfChild(const ItemGrammaire* enfant) const;
    ItemGrammaire* parent() const { return parent_; }

    const std::string& mot() const { return monMot; }
    bool estItalique() const { return estItalique_; }
    void setEstItalique(bool oui) { estItalique_ = oui; }
    int noRegle() const { return monNoRegle; }
    void setNoRegle(int no) { monNoRegle = static_cast<uint16_t>(no); }
    int idUnique() const { return monIdUnique; }
    void setIdUnique(int id) { monIdUnique = static_cast<uint16_t>(id); }

    // Depth first: the item itself, then its children in order; null when
    // absent (rule 0 is looked for like any other).
    ItemGrammaire* trouveNoRegle(int noRegle);
    ItemGrammaire* trouveIdUnique(int idUnique);
    // Expands every ancestor from the root down, then this item when it has
    // children; an item without children is selected alone and scrolled
    // into view. A null view does nothing.
    void selectionneDansView(ArticleOutlineView* vue);
    // The title for a root; else the parent's path, " > " and the title.
    std::string donneCheminComplet() const;
    std::string description() const;

protected:
    explicit ItemGrammaire(std::string mot) : monMot(std::move(mot)) {}

private:
    std::string monMot;
    uint16_t monNoRegle = 0;
    ItemGrammaire* parent_ = nullptr;
    std::vector<std::shared_ptr<ItemGrammaire>> children_;
    bool estItalique_ = false;
    uint16_t monIdUnique = 0;
};
