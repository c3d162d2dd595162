#pragma once
// The callbacks and tests of the explanation builders that are more than a
// plain test (the plain ones are rows of the predicate tables), and the
// final walk's step on a link flagged 0x2000. (EstLexie830AvecNomSemantique1511
// is with the usage remarks that read it.) Each accepts null nodes,
// words and links (false, nothing done).

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// A proper noun (category 68) glued to what follows it (no blank after).
// (The special mark that also qualifies a word is not built: it does not.)
bool MotEstNomPropreNonSuiviDEspace(const Mot* mot);
// A verb whose child of function 45 is the other node, of node category 126.
bool NoeudEstVerbeDuSujet126(SArbre* noeud, SArbre* autre);
// The child's function is none of 14, 152, 186 (the node is not read).
bool FonctionHors14_152_186(SArbre* ignore, uint16_t fonction);
// Under function 138, a marked child A of the noun B (category 45) that ends
// where B begins.
bool EstFilsNom138ImmediatementAvant(SArbre* a, SArbre* b, uint16_t fonction);
// Some link above this one has a node whose mark word meets the mask.
bool LiensAscendantsOntDrapeau(const typLien* lien, uint64_t masque);
// The number rule of a link flagged 0x2000: the link's own when a node above
// has mark bit 41, else the complement's of value 2274.
void VerifieLienMarque0x20(const typLien* lien, SArbre* parent);
