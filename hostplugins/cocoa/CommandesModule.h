#pragma once
// The commands of the module's context-menu items: each tool item carries
// the code 'Texo' plus the index of its row in the command table, the
// floating-bar item 'TePa'. A row gives the request's module code and tool
// code ('null': the module's last chosen tool); the tools-menu
// configuration names the rows by their item keys ("C0", "D1"...).

#include <cstdint>

#include "platform/sys/CodesQuatreCar.h"

namespace module_cm {

inline constexpr std::int32_t kNbCommandes = 27;
inline constexpr std::uint32_t kBaseCommande = plat::CodeQuatreCar("Texo");
inline constexpr std::uint32_t kCommandeBarre = plat::CodeQuatreCar("TePa");
// The row a command outside the table stands for (the guides).
inline constexpr std::int32_t kIndexRepli = 12;

struct EntreeCommande {
    const char* cle;
    std::uint32_t module;
    std::uint32_t outil;
};

// The command code of an item key; 0 for a key outside the table (and
// null).
std::uint32_t CommandeDeCle(const char* cle);
// The row's index of a command code, as its handling takes it: a code whose
// index is not within 0 to 27 is row 12; 27 is the empty row.
std::int32_t IndexDeCommande(std::uint32_t commande);
// The row of an index from IndexDeCommande (27: both codes 0).
EntreeCommande Entree(std::int32_t index);

}  // namespace module_cm
