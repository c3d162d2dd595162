#pragma once
// One record of the binary rule table: which categories of head and
// dependant it joins, the function the dependant takes, the side of the
// head, the weight factor and mark words given to the new node, and the
// condition that may refuse it.

#include <cstdint>

class SArbre;
struct RegleBinaire;

// A rule condition: (head, rule, dependant); false refuses the rule.
using ConditionRegle = bool (*)(SArbre* tete, const RegleBinaire* regle, SArbre* dependant);

struct RegleBinaire {
    // Bits 0-9 head category, 10-19 dependant category, 20-29 result
    // category, 30 extra weight check.
    uint32_t categories;
    uint16_t fonction;
    uint8_t teteAGauche;
    uint8_t facteurPoids;  // out of 128; 0: none
    uint64_t marquesRequises;
    uint64_t marquesAjoutees;
    ConditionRegle condition;

    uint16_t DonneCategorieTete() const { return static_cast<uint16_t>(categories & 0x3FF); }
    uint16_t DonneCategorieDependant() const { return static_cast<uint16_t>((categories >> 10) & 0x3FF); }
    uint16_t DonneCategorieResultat() const { return static_cast<uint16_t>((categories >> 20) & 0x3FF); }
};
