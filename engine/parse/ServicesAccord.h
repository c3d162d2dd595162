#pragma once
// The agreement settlement of a node (number or gender, with or without the
// complement of a quantity), built above this layer with the node tests it
// reads and installed by the predicate library's start-up. The lexicon's
// node services settle through it; a null member (nothing installed) leaves
// the node's own mask narrowed as the lexicon asked.

#include <cstdint>

class SArbre;

struct ServicesAccord {
    void (*accordeEnNombre)(SArbre* noeud, uint8_t nombre, bool avecComplement) = nullptr;
    void (*accordeEnGenre)(SArbre* noeud, uint8_t genre, bool avecComplement) = nullptr;
};

// Installs the services (null: the neutral table again); they must outlive
// every analysis.
void InstalleServicesAccord(const ServicesAccord* services);
// The installed services (a neutral table when none).
const ServicesAccord& DonneServicesAccord();
