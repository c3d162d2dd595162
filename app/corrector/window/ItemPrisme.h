#pragma once
// One node of the corrector window's prism tree: the four groups with their
// filters and the folder of favourites, built from the prism table. A node
// is owned by its parent's children; the root of a tree by the registry of
// roots, one per outline view. The parent is not owned.
//
// Navigation walks the leaves in display order (a node with children is
// never itself a step); a search finds the first node in pre-order, so a
// search from the root meets a prism's own row before its favourite copy
// (the favourites folder is the root's last child). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class ArchiveCles;
}
namespace plat::ui {
class VueArborescente;
}

class ItemPrisme {
public:
    // The image of the arrow of a node with a details panel.
    static constexpr const char* kIconeDetails = "PrismeFlecheDroite.png";

    // ---- The registry of roots (an outline view and its tree)
    // The root of the outline's tree, made and registered on the first call.
    static ItemPrisme* rootItemForObject(plat::ui::VueArborescente* objet);
    // The outline of a root, null when none has it.
    static plat::ui::VueArborescente* objectForRootItem(const ItemPrisme* racine);
    // Drops the outline's root and its whole tree.
    static void removeDataForObject(plat::ui::VueArborescente* objet);

    // A node titled `mot`, inserted into `parent` at `ordre` (appended when
    // negative or beyond) when there is one; with no children, prism 0 and
    // level -1. The parent owns the node; null without a parent (roots come
    // from the registry).
    static ItemPrisme* initWithString(const std::string& mot, ItemPrisme* parent, int ordre = -1);
    // A node with nothing but its unique identifier (an archived node read
    // back); null when the archive holds none.
    static std::shared_ptr<ItemPrisme> initWithCoder(const plat::ArchiveCles& archive);

    explicit ItemPrisme(std::string mot) : monMot(std::move(mot)) {}
    virtual ~ItemPrisme() = default;
    ItemPrisme(const ItemPrisme&) = delete;
    ItemPrisme& operator=(const ItemPrisme&) = delete;

    void setNoPrisme(std::uint16_t noPrisme, std::uint16_t idUnique, std::uint16_t typePrisme, std::int32_t niveau,
                     bool tjrsOuvert, bool aPanneau, bool peutEtreFavori);
    std::uint16_t noPrisme() const { return monPrisme; }
    std::uint16_t idUnique() const { return monIdUnique; }
    std::uint16_t typePrisme() const { return monTypePrisme; }
    std::int16_t niveau() const { return static_cast<std::int16_t>(monNiveau); }
    bool tjrsOuvert() const { return jeSuisTjrsOuvert; }
    bool aPanneau() const { return jAiPanneau; }
    bool peutEtreFavori() const { return jePeuxEtreFavori; }
    bool premierNiveau() const { return monNiveau == 0; }
    ItemPrisme* parent() const { return monParent; }
    const std::string& mot() const { return monMot; }

    // ---- Children (bounds: out of range gives null or is ignored)
    void addChild(std::shared_ptr<ItemPrisme> enfant) { insertChild(std::move(enfant), -1); }
    // A null child is ignored; an index below 0 or above the count appends.
    void insertChild(std::shared_ptr<ItemPrisme> enfant, int index);
    void removeChildAtIndex(int index);
    int numberOfChildren() const { return static_cast<int>(mesEnfants.size()); }
    ItemPrisme* childAtIndex(int index) const;
    // The owning pointer of a child (it keeps a removed node alive).
    std::shared_ptr<ItemPrisme> partageEnfant(int index) const;
    // -1 when absent.
    int indexOfChild(const ItemPrisme* enfant) const;

    // ---- Searches in pre-order, null without a match
    ItemPrisme* trouveNoPrisme(std::uint16_t noPrisme);
    ItemPrisme* trouveIdUnique(std::uint16_t idUnique);
    // The leaves under the node: 1 for a node without children.
    int nombreDeDescendants() const;

    // ---- Navigation over the leaves
    virtual ItemPrisme* prismePrecedent();
    virtual ItemPrisme* prismeSuivant();
    virtual ItemPrisme* premierEnfant();
    ItemPrisme* dernierEnfant();
    // The ancestor whose parent is the root; a top-level node itself.
    ItemPrisme* ancetreLePlusVieux();

    // ---- Selection in the outline of the tree: the ancestors expanded from
    // the top down, then the node's row alone selected.
    void selectionneAuNiveau(int niveaux);
    void selectionne() { selectionneAuNiveau(0); }

    // ---- Icons and description
    // The arrow of a node with a panel, else null.
    const char* iconeDetails() const { return jAiPanneau ? kIconeDetails : nullptr; }
    // The image of the node's type: 18 points when large, else 12; null for
    // the favourites folder and any other type.
    const char* iconePrismeGrand(bool grand) const;
    std::string description() const;

    // Writes only the unique identifier, under "idUnique".
    void encodeWithCoder(plat::ArchiveCles& archive) const;

protected:
    std::string monMot;
    std::uint16_t monTypePrisme = 0;
    std::uint16_t monPrisme = 0;
    std::uint16_t monIdUnique = 0;
    std::int32_t monNiveau = -1;
    ItemPrisme* monParent = nullptr;
    std::vector<std::shared_ptr<ItemPrisme>> mesEnfants;
    bool jAiPanneau = false;
    bool jeSuisTjrsOuvert = false;
    bool jePeuxEtreFavori = false;
};

// Makes a node of class T (ItemPrisme or a subclass) in `parent` at `ordre`.
template <class T>
ItemPrisme* InsereNouveau(const std::string& mot, ItemPrisme* parent, int ordre)
{
    auto n = std::make_shared<T>(mot);
    ItemPrisme* brut = n.get();
    if (parent != nullptr) parent->insertChild(std::move(n), ordre);
    return parent != nullptr ? brut : nullptr;  // without a parent nothing keeps it
}
