#pragma once
// A capitalised word inside the sentence that the lexicon holds both as a
// proper noun and as a common noun of another gender or number («le
// Canada»: the country, masculine, and «canada», an apple variety,
// feminine). The parse may build the group on the common noun's reading;
// the agreement then asks whether the proper noun's own reading admits what
// the common one refuses.

#include <cstdint>

class Mot;
class SArbre;

// The proper-noun reading (category 68) of the same span as the node's head
// word, when that head word is a common noun (category 45) written with a
// capital and neither at the start of the sentence nor after a mark (where
// a capital says nothing of the word); else null. A word the text writes in
// lower case is the common noun only («une canada»).
Mot* NomPropreHomographe(SArbre* noeud);

// The node's head word has such a proper-noun reading and that reading
// admits `genre` and `nombre` (1 masculine / singular, 2 feminine / plural,
// 3 either). A gender is admitted only when the proper noun records it (a
// place name: «le» for «Canada», masculine; not «la» for «Japon»,
// masculine too): a proper noun of open gender, a surname («Lumière»),
// says nothing of its determiner, and the common noun's gender stands. A
// number is admitted by an open one as well: a proper noun does not vary
// («les Lumière»).
bool NomPropreHomographeAdmet(SArbre* noeud, uint16_t genre, uint16_t nombre);
