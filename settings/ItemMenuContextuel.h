#pragma once
// One entry of the tools menu as the settings window's context-menu editor
// shows it: a dictionary, a guide, or one of the two general entries (the
// last chosen dictionary, the last chosen guide). Its value is the command's
// id in the tools-menu description (idElementMenuElvorin, 1 to 26); the
// corrector (0) has no entry, since it cannot be moved or removed.
//
// Two entries are equal when their titles and their icon names are equal,
// so that an entry decoded from a drag stands for the one dragged. Dragged
// entries travel as archived data (a property list) under the drag type
// kTypeGlisserItemMenuContextuel.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/InfoMenuElvorin.h"

inline constexpr const char* kTypeGlisserItemMenuContextuel = "Quorel_ItemMenuContextuel";

class ItemMenuContextuel {
public:
    // The title (UTF-8) and the icon's name ("IconeDictionnaire16" or
    // "IconeGuide16"); only the low byte of the value is kept.
    ItemMenuContextuel(std::string nom, std::string image, bool estDictionnaires, bool estGeneral, int valeur);

    const std::string& nom() const { return monNom; }
    const std::string& image() const { return monImage; }
    bool dictionnaires() const { return estDictionnaires; }
    bool general() const { return estGeneral; }
    idElementMenuElvorin valeur() const { return maValeur; }
    // The title of its menu item.
    std::string menu() const { return monNom; }
    // The title of its menu item after a prefix ("Elvorin - " directly in
    // the menu, nothing inside the product submenu).
    std::string menuAvecPrefixe(const std::string& prefixe) const { return prefixe + monNom; }

    bool operator==(const ItemMenuContextuel& autre) const
    {
        return monNom == autre.monNom && monImage == autre.monImage;
    }

private:
    std::string monNom;
    std::string monImage;
    bool estDictionnaires;
    bool estGeneral;
    idElementMenuElvorin maValeur;
};

// The 26 entries, by value.
std::map<idElementMenuElvorin, ItemMenuContextuel> CreeItemsMenuContextuel();

// The archive of dragged entries, and back. Decoding gives nothing when the
// data is not an archive of entries.
std::vector<std::uint8_t> ArchiveItemsMenuContextuel(const std::vector<ItemMenuContextuel>& items);
std::optional<std::vector<ItemMenuContextuel>> DesarchiveItemsMenuContextuel(const std::vector<std::uint8_t>& donnees);
