#pragma once
// The preposition and the determiner before a proper noun of place: «à»
// before a town or a singular island, «en» before a feminine country or
// region, «au» before a masculine one, «aux» before a plural one, «dans
// les» before some plural names, «du» or «des» after «de» before a
// masculine or plural region; the remark goes on the introducer, and the
// plural where the singular is usual is pointed out after it.

struct typLien;

// The place-name check of the link's node (its introducer, its determiner of
// function 110, the link's function and flags). Nothing for a null link or
// node, or a node without introducer.
void VerifiePrepositionDeLieu(const typLien* lien);
