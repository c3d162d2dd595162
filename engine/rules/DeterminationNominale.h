#pragma once
// The determination check of a nominal node, registered for second-word
// marks 16 and 17 (and run by the final link check): a common noun needs a
// determiner unless it is also a présentatif reading linked by function 193
// or 36; a proper noun stands alone under the links that admit it.

class SArbre;
struct typCadreNoeud;

// False refuses the tree; some cases lower it to 60 or 85 %.
bool VerifiesMarquesSecondaires16Et17(const typCadreNoeud* f);
// The determiner flag of the node's category word (0x400) is clear.
bool SansDrapeau400(SArbre* n);
