#pragma once
// The attachment table of the cooccurrence rules (function 9): for the
// rule's dependant category (its entry, IndexRattachement) and the side of
// the head on which the dependant stands, the attachment predicate that
// must accept the relation the head word's dictionary offers, after the
// general filter and the dictionary (SCoocs::Rattache). The table is
// constant data compiled from Rattachements.table; InitialiseTableRattachement
// publishes it once, and analysis workers read it without a lock. Before
// that, a lookup finds no table and imposes nothing.

#include <atomic>

#include "engine/rules/regles/IndexRattachement.h"

class SArbre;

// An attachment predicate: (head, dependant, relation 0-15) -> bool, the
// type of the lexicon's slot (ServicesReglesArbre::PredicatTableRattachement).
using PredicatRattachement = bool (*)(SArbre* tete, SArbre* dependant, int relation);

// The slots of one entry: [0] for a dependant left of its head, [1] right
// of it; nullptr: no restriction.
using EntreeRattachement = PredicatRattachement[2];

// Publishes the generated table; the first call does it, the later ones
// nothing (std::call_once). Called by the rule base's start-up
// (InstalleBaseRegles) after its other tables.
void InitialiseTableRattachement();

// The published table (kNbEntreesRattachement entries), or nullptr before
// InitialiseTableRattachement.
const EntreeRattachement* DonneTableRattachement();

namespace table_rattachement {
// The published table (TableRattachement.cpp); read through the functions
// above and below.
extern std::atomic<const EntreeRattachement*> gTable;
}  // namespace table_rattachement

// The slot of the dependant category (any int: a value outside 0-65535
// counts as a code without an entry) for choice 0 (dependant left of the
// head) or 1 (right of it); nullptr when the table is not published, for an
// empty slot and for any other choice. Inline: every cooccurrence attachment
// asks it.
inline PredicatRattachement PredicatDeTableRattachement(int categorie, int choix)
{
    const EntreeRattachement* table = table_rattachement::gTable.load(std::memory_order_acquire);
    if (table == nullptr || (choix != 0 && choix != 1)) return nullptr;
    const int entree = categorie < 0 || categorie > 0xFFFF ? kEntreeRattachementVide
                                                           : IndexRattachement(static_cast<uint16_t>(categorie));
    return table[entree][choix];
}
