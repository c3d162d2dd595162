#pragma once
// An outline view: a table whose rows are the visible items of a tree given
// by a data source (an item is an opaque pointer; the root is null). An
// expandable row has a disclosure triangle at its level's indentation; a
// click on it expands or collapses the item.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Glisser.h"
#include "platform/ui/VueTable.h"

namespace plat {
class PreferencesUtilisateur;
}

namespace plat::ui {

class VueArborescente : public VueTable {
public:
    using Item = const void*;
    using NbEnfants = std::function<long(Item)>;
    using Enfant = std::function<Item(Item, long)>;
    using EstDeveloppable = std::function<bool(Item)>;
    using TexteItem = std::function<std::string(Item, int colonne)>;

    static constexpr double kIndentation = 16;

    explicit VueArborescente(Rect cadre = {});

    void MetsSourceArbre(NbEnfants nb, Enfant enfant, EstDeveloppable developpable, TexteItem texte);
    // Reads the tree again from the source.
    void RechargeArbre();

    // The source's tree, as a toolkit's tree model reads it.
    long NombreEnfants(Item parent) const { return nb_ ? nb_(parent) : 0; }
    Item EnfantDe(Item parent, long index) const { return enfant_ ? enfant_(parent, index) : nullptr; }
    bool ADesEnfants(Item item) const { return developpable_ && developpable_(item); }

    Item ItemDeLigne(long ligne) const;
    int NiveauDeLigne(long ligne) const;
    // The row of an item; -1 when it is not shown.
    long LigneDItem(Item item) const;
    bool EstDeveloppe(Item item) const { return developpes_.count(item) != 0; }
    virtual void Developpe(Item item);
    virtual void Replie(Item item);
    // Forgets every open item (a new tree whose items are other objects);
    // the tree is read again.
    void OublieDeveloppes();

    // The saved expanded items. Each item is kept as the bytes `vers` makes
    // of it and found again by `depuis` (null: gone). With a store and a
    // name, the saved items open at once (those the tree no longer has are
    // left out) and every opening or closing writes the open items again;
    // a null store or an empty name saves nothing.
    using VersPersistant = std::function<std::vector<std::uint8_t>(Item)>;
    using DepuisPersistant = std::function<Item(const std::vector<std::uint8_t>&)>;
    void MetsObjetsPersistants(VersPersistant vers, DepuisPersistant depuis);
    void MetsAutosaveDeveloppes(PreferencesUtilisateur* magasin, std::string nom);
    // The key of the store under which a name's open items are saved.
    static std::string CleAutosave(const std::string& nom);

    // The rectangle of a row's disclosure triangle; empty when it has none.
    virtual Rect RectCelluleDeveloppement(long ligne) const;
    // The end of a drag of rows at a point with an operation; nothing here.
    virtual void ImageGlisseeTerminee(Point fin, unsigned operation);

    // A click at a point of the bounds as a toolkit gives it once released,
    // `delai` seconds after its press: the press by default.
    virtual bool CliqueRelache(Point p, double delai, unsigned modificateurs);
    // Drag and drop of rows: the rows written to a pasteboard (false: no
    // drag), the operation a drop over an item at a child index would do
    // (-1: on the item itself; null item: the root), the drop done. None
    // by default.
    virtual bool GlisseLignes(const std::vector<long>& lignes, PressePapiers& pp);
    virtual unsigned ValideDepot(const InfoGlisser& info, Item item, int index);
    virtual bool AccepteDepot(const InfoGlisser& info, Item item, int index);
    // The pasteboard types a drop may bring (none by default): a toolkit
    // takes a drop from another program only in one of them.
    void MetsTypesGlisses(std::vector<std::string> types) { typesGlisses_ = std::move(types); }
    const std::vector<std::string>& TypesGlisses() const { return typesGlisses_; }
    // The largest data of such a type a drop from another program may bring.
    static constexpr std::size_t kOctetsDepotAuPlus = 64 * 1024;
    // A drop from another program: the data of one type, on a pasteboard of
    // its own, validated then accepted as the process's own drops are; a
    // type not registered, empty or larger data are refused untouched.
    unsigned ValideDepotExterne(const std::string& type, const std::string& octets, unsigned masque, Item item,
                                int index);
    bool DeposeExterne(const std::string& type, const std::string& octets, unsigned masque, Item item, int index);
    // The parent of a row's item and its index among the parent's children
    // (false out of range).
    bool ParentDeLigne(long ligne, Item& parent, int& index) const;

    bool SourisEnfoncee(Point p) override;
    void Dessine(ContexteDessin& c, const Rect& rect) override;

private:
    struct Ligne {
        Item item;
        int niveau;
    };
    void Ajoute(Item parent, int niveau, int profondeur);
    void EnregistreDeveloppes() const;
    bool DepotExternePermis(const std::string& type, const std::string& octets) const;
    // The operation of a foreign drop validated, and with `depose` done
    // (none when refused).
    unsigned DepotExterne(const std::string& type, const std::string& octets, unsigned masque, Item item, int index,
                          bool depose);
    void Persistants(Item parent, int profondeur, std::vector<std::vector<std::uint8_t>>& sortie) const;

    NbEnfants nb_;
    Enfant enfant_;
    EstDeveloppable developpable_;
    TexteItem texte_;
    std::vector<Ligne> lignes_;
    std::set<Item> developpes_;
    VersPersistant versPersistant_;
    DepuisPersistant depuisPersistant_;
    PreferencesUtilisateur* magasin_ = nullptr;
    std::string nomAutosave_;
    std::vector<std::string> typesGlisses_;
};

}  // namespace plat::ui
