#pragma once
// The rules keyed by syntactic function, run on a finished tree: each entry
// of a group (engine/rules/regles/ReglesDeFonctions.table) whose function
// occurs in the tree and whose level the pass flag or the settings admit
// walks the tree and hands every link of its function to its rule. The
// groups are constant tables; nothing here is locked or kept.

#include <cstddef>
#include <cstdint>

#include "engine/parse/SArbre.h"

struct EntreeRegleFonction;

// The level gate: every level with the pass flag set; else level 0, and
// level 1 when the settings open level-1 rules (PermetReglesNiveau1).
bool NiveauRegleAdmis(uint8_t niveau, uint8_t passe);

// The two runners, from the root frame {none, racine, 0, 0} after the level
// gate. By dependant: a coordinated dependant is handed over once per
// conjunct (the coordination standing for it), or once as a whole when the
// function has flag 0x4 (DonneDrapeauxFonction). Direct: once per link.
// Both stop at a node whose head word carries one of the indicators 33 to
// 36, hand the links flagged 0x100 without entering them, and clear the
// flag handed to the rules below a restricted node.
void AppliqueRegleDeFonctionParDependant(SArbre* racine, uint16_t fonction, RappelDependant regle, uint8_t niveau,
                                         uint8_t passe);
void AppliqueRegleDeFonction(SArbre* racine, uint16_t fonction, RappelDependant regle, uint8_t niveau, uint8_t passe);

// Runs the entries in order, each over the whole tree, an entry only when
// the byte of its function in `presentes` (300 bytes) is set; an entry of
// function 300 or more, or without a rule (not written yet), is passed over. Nothing for a null root or array.
void AppliqueGroupeReglesDeFonctions(SArbre* racine, const uint8_t* presentes, bool passe,
                                     const EntreeRegleFonction* entrees, std::size_t nb);
