#pragma once
// The node condition codes (2571-2602) that dictionary conditions and
// cooccurrence candidates carry, and the tests on the chain of links of a
// tree walk (from a node's link up to the root's).

#include <cstdint>

class SArbre;
struct MaillonParcours;

// One condition code on the node, strict (`relache` false) or relaxed;
// the link (null: no chain above the node) gives the chain that codes 2571
// and 2572 read. Codes 2572 and 2577 may signal the negative context
// (SignaleContexteNegatifAttendu); code 2587 strict sets bit 0x400 of the
// node's first mark word. Codes without a test, and those outside
// 2571-2602, are satisfied. False for no node.
bool SatisfaitConditionNoeud(SArbre* noeud, const MaillonParcours* maillon, uint16_t code, bool relache);
// SatisfaitConditionNoeud, strict, on the link's node and its chain; false
// for no link.
bool SatisfaitConditionMaillon(uint16_t code, const MaillonParcours* maillon);
// Some link of the chain, from this one up to the root, has a node whose
// first mark word shares a bit with the mask; stops at the first.
bool MaillonsOntMarques(const MaillonParcours* maillon, uint64_t masque);
// A root link (function 0) of a node without child entries, whose head
// word is an exact reading (approximation byte 0) and has no other reading
// over its span of a kind outside 1-4.
bool EstFeuilleRacineSansAutreLecture(const MaillonParcours* maillon);
// The link's entry is marked (bit 0 of its flags), or the node has a marked
// child (SArbre::AUnFilsMarque). False for no node.
bool MaillonOuFilsMarque(SArbre* noeud, const MaillonParcours* maillon);
// The link's function is 74 or 76 under a parent whose head word is known
// lexeme 285, else 767; then the parent node's category is 283 or 284, else
// the category its head word had when it was built. False for no link.
bool MaillonFonction74Ou76SousLexie285Ou767(const MaillonParcours* maillon);
