#pragma once
// The outline of the guides, built once for the process from the guide
// table's outline walk: every section and article entry an ItemGrammaire
// under its parent (rule number, identifier, italics, UTF-8 title), the
// sections without parent the guide roots (ItemGrammaire::Racines, the
// favourites root an ItemGrammaireFavoris), each root a child of
// ItemGrammaire::RacineTout. Main thread only.

#include <cstddef>

// Builds the outline when the roots are empty; the number of items built
// (0 when the outline was already there).
std::size_t ConstruisPlanGuides();
// Drops the outline (the roots and RacineTout's children).
void OubliePlanGuides();
