#pragma once
// The hyphen of a word of the parsed tree: a word written joined to its
// neighbour by a hyphen is either marked «hyphen required» (the corrected
// text keeps or writes the hyphen, and no later remark asks to remove it) or
// explained; the constructions that require the hyphen are marked even when
// the hyphen is missing. The word's own operation (Mot::VerifieTraitDUnion)
// asks the diagnostics for this. A null word or node does nothing.

class Mot;
class SArbre;
struct typLien;

// The hyphen of the head word `mot` of the link's node `noeud` (pass flag
// `drapeauPasse`: the final walk's), choosing the builder of the pair by
// the word's category and the link's function.
void VerifieTraitDUnionDuMot(Mot* mot, const typLien* lien, SArbre* noeud, bool drapeauPasse);
// A prefix word (category 2, or a verb of category 151 under function 222)
// written apart from or joined to the word it modifies in the node `noeud`.
// The setting choixRectificationOrthographe is read at each call.
void VerifieTraitDUnionApresPrefixe(Mot* prefixe, SArbre* noeud);
