#pragma once
// The four-character tool codes that name the tools in requests: the table
// of the 27 (tool, sub-tool) pairs the system services and the connectors'
// menus use, and the translation of a pair into a module kind (1 corrector,
// 2 dictionaries, 3 guides) and a number (the dictionaries tab or the guide).

#include <cstddef>
#include <cstdint>

#include "platform/sys/CodesQuatreCar.h"

struct OutilDemande {
    plat::OSType outil;
    plat::OSType sousOutil;  // 'null' for none
};

inline constexpr std::size_t kNbOutilsDemande = 27;
// Rows used by the three system services.
inline constexpr std::size_t kLigneOutilCorrecteur = 0;
inline constexpr std::size_t kLigneOutilDictionnaires = 1;
inline constexpr std::size_t kLigneOutilGuides = 12;

// The row of the table; the first row for an index past the end.
const OutilDemande& DonneOutilDemande(std::size_t ligne);

// Sets the kind and the number of a (tool, sub-tool) pair. An unknown
// sub-tool leaves the number as it was; an unknown tool leaves both.
void DecodeOutilDemande(plat::OSType outil, plat::OSType sousOutil, int& sorte, int& numero);
