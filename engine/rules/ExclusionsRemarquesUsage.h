#pragma once
// The contexts that make a usage remark on a word pointless (an address, a
// title, a proper name, a bracketed expression, a locution, a construction
// the remark does not concern): the remark builders ask them before they
// raise a remark for a link. They only answer.

#include <cstdint>

class SArbre;
struct typLien;

// N of node category 407 with a door number (O null), or whose other node
// O is a street-type word (trait 1183, 1184 or 1187); else N of node
// category 209 or with a door number (a child of function 189).
bool EstNoeud407AvecTrait1183_1184_1187(SArbre* n, SArbre* o);
namespace exclusions_remarques {
// The rules' services EstLienExclu and EstLienExcluSelonVoisins
// (ServicesReglesPhrase.h).
// The word itself exempts the remark of that code: a subordinating
// conjunction, a locution, a name with a capital in a title or an address,
// a language name, a few lexemes in their construction.
bool SelonNoyau(const typLien* lien, uint16_t code);
// The link and the word's neighbours exempt it (23 tests, the first that
// holds wins): marked links, bracketed words, fixed constructions of known
// lexemes, an adjective whose subject names neither a person nor several
// things for the codes 315 to 324 and 334.
bool SelonVoisins(const typLien* lien, uint16_t code);
}  // namespace exclusions_remarques
