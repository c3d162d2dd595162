#pragma once
// An entry of the tables of rules keyed by syntactic function, generated at
// build from ReglesDeFonctions.table by engine/rules/generateur (the tables
// and the declaration of every rule: ReglesDeFonctions.h under the build's
// genere/ folder).

#include <cstddef>
#include <cstdint>

#include "engine/parse/SArbre.h"

// How an entry hands the links of its function to its rule: through the
// dependant (a coordination hands over each conjunct in turn, unless the
// function has flag 0x4), or directly, once per link.
enum class CoureurRegle : uint8_t { ParDependant, Direct };

struct EntreeRegleFonction {
    uint16_t ordre;     // 1.. within its group
    uint16_t fonction;  // 0-299 (checked when generated)
    uint8_t niveau;     // 0, 1 or 2
    CoureurRegle coureur;
    // Null for a rule not written yet: the entry is passed over (a rule
    // that does nothing with the links would walk the tree for nothing).
    RappelDependant regle;
    const char* nom;  // the rule's name
};

// A group of entries in run order.
struct GroupeReglesFonctions {
    const EntreeRegleFonction* entrees;
    std::size_t nb;
};
