#pragma once
// The builder of the description of each syntactic function code, for the
// analysis display: a code's row of the description table
// (donnees/lignes-descriptions-fonctions.table) gives a fixed text, a text
// composed with the governor, or the name of the builder that chooses the
// text from the tree around the node.
//
// A builder appends the description of the link's function to the context;
// it is called only for a link that has a parent link, or for function 0
// (the root), so the governor (the parent link's node) is there, and the
// governor's own governor may not be.

#include <array>
#include <cstdint>

class typContexteFonction;
struct typLien;

using DecrisFonction = void (*)(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);

inline constexpr int kNbFonctionsDecrites = 300;

// The builder of every code, in code order; built once, on first use, from
// the rows of the table (safe from any thread).
const std::array<DecrisFonction, kNbFonctionsDecrites>& TableDescriptionsFonctions();

// The builder of a code; null for a code of 300 or more, which no row
// describes.
DecrisFonction DonneDecrisFonction(uint16_t fonction);

// A builder named by the rows: its name and its function (null while the
// builder appends nothing yet).
struct ConstructeurDescription {
    const char* nom;
    DecrisFonction decris;
};
// The named builders, sorted by name; null for a name none of them has.
const ConstructeurDescription* ChercheConstructeurDescription(const char* nom);
