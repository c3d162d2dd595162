#pragma once
// One record of the binary rule table: which categories of head and
// dependant it joins, the function the dependant takes, the side of the
// head, the weight factor and mark words given to the new node, and the
// condition that may refuse it. A record whose function is 0 ends a table.

#include <cstdint>

class SArbre;
struct RegleBinaire;

// A rule condition: (head, rule, dependant); false refuses the rule.
using ConditionRegle = bool (*)(SArbre* tete, const RegleBinaire* regle, SArbre* dependant);

struct RegleBinaire {
    // Category codes with a meaning of their own in a rule.
    static constexpr uint16_t kToutesCategories = 1023;             // head or dependant: any category
    static constexpr uint16_t kResultatCategorieTete = 0;           // result: the head's category
    static constexpr uint16_t kResultatSecondaireTete = 1022;       // result: the head's secondary category
    static constexpr uint16_t kResultatCategorieDependant = 1021;   // result: the dependant's category
    static constexpr uint16_t kResultatSecondaireDependant = 1020;  // result: the dependant's secondary category
    static constexpr uint32_t kVerificationPoids = 1u << 30;        // extra weight check of the category word
    static constexpr uint16_t kNbFonctions = 300;                   // function codes 0-299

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
    bool AVerificationPoids() const { return (categories & kVerificationPoids) != 0; }
    bool EstFinDeTable() const { return fonction == 0; }

    // The category word of a rule.
    static constexpr uint32_t Categories(uint16_t tete, uint16_t dependant, uint16_t resultat,
                                         bool verificationPoids = false)
    {
        return (tete & 0x3FFu) | ((dependant & 0x3FFu) << 10) | ((resultat & 0x3FFu) << 20) |
               (verificationPoids ? kVerificationPoids : 0u);
    }
};

static_assert(sizeof(void*) != 8 || sizeof(RegleBinaire) == 32, "a rule record is 32 bytes");
