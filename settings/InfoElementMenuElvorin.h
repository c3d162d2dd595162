#pragma once
// One item of the tools menu that the connectors add to their hosts: the nine
// fields of one line of the tools-menu configuration file. Texts are Mac
// Roman; each holds at most 255 bytes (longer texts are cut) and a NUL.

#include <cstddef>
#include <cstdint>

// Size of a text field of an item, NUL included.
inline constexpr std::size_t kTailleChampMenu = 256;

struct InfoElementMenuElvorin {
    // 1 the host menu; 2 and 3 the submenus (see InfoMenuElvorin).
    std::int32_t monNiveau = 0;
    bool estAffiche = true;
    char monNomCourt[kTailleChampMenu] = {};      // title inside a product submenu
    char monNomLong[kTailleChampMenu] = {};       // title directly in the host menu
    char monIntitule[kTailleChampMenu] = {};      // label handed to the host
    char monGroupe[kTailleChampMenu] = {};        // "", "Dictionnaires" or "Guides"
    bool estSousMenu = false;                     // D0 and G0: opens a submenu
    char monChampReserve[kTailleChampMenu] = {};  // kept and written back only
    char monCodeCommande[kTailleChampMenu] = {};  // "C0", "D0" to "D12", "G0" to "G12"

    // Replaces a field with the first `longueur` bytes of the text (up to its
    // NUL when longueur is negative), cut to 255 bytes.
    static void MetsChamp(char (&champ)[kTailleChampMenu], const char* texte, std::ptrdiff_t longueur = -1);

    // Field by field, texts compared as texts.
    bool operator==(const InfoElementMenuElvorin& autre) const;
};
