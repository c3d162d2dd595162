#pragma once
// One construction of a cooccurrence dictionary: its weight, the lexical
// trait it goes with, its relation list, the mask of the relations it admits
// and its alert list.

#include <cstdint>

struct EntreeCooc {
    // Codes 2571 to 2825 are stored minus this base; 0 is no trait.
    static constexpr uint16_t kBaseTrait = 2570;

    uint8_t monPoids = 0;           // out of 128, from the weight table
    uint8_t monTrait = 0;           // trait code - 2570, 0: none
    uint32_t maListeRelations = 0;  // offset in the relation table
    uint16_t mesRelations = 0;      // bit r: relation r admitted (bit 0 always)
    uint32_t mesAlertes = 0;        // offset in the condition table, 0: none

    uint8_t DonnePoids() const { return monPoids; }
    uint16_t DonneTrait() const { return monTrait == 0 ? 0 : static_cast<uint16_t>(monTrait + kBaseTrait); }
    uint32_t DonneListeRelations() const { return maListeRelations; }
    uint16_t DonneRelations() const { return mesRelations; }
    uint32_t DonneAlertes() const { return mesAlertes; }

    void MetsPoids(uint8_t poids) { monPoids = poids; }
    // A trait code of 2571 to 2825 (0: none).
    void MetsTrait(uint16_t code) { monTrait = code == 0 ? 0 : static_cast<uint8_t>(code - kBaseTrait); }
    void MetsListeRelations(uint32_t decalage) { maListeRelations = decalage; }
    void MetsRelations(uint16_t relations) { mesRelations = relations; }
    void MetsAlertes(uint32_t decalage) { mesAlertes = decalage; }
};
