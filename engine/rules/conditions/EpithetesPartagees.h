#pragma once
// The tests that the epithet, detached-epithet, complement and modifier
// conditions share: whether an adjective's traits let it attach, the two
// exclusions of an adjective, the exclusion of a detached epithet of a
// clause.

#include "engine/parse/SArbre.h"

// A head word of trait 990, 981 or 982 needs a right child of function 82 or
// 84; else none of the traits 983-986 and not trait 980.
bool AdjectifAdmisSelonTraits(SArbre* noeud);
// The node's head word is an adjective (51) that
// EstSansCategorie208AvecTrait1003Ou1002 or AdjectifAdmisSelonTraits
// excludes. The head is not read.
bool AdjectifEstExclu(SArbre* tete, SArbre* noeud);
// Lexeme 1112, a mark of 0x18F00000, or AdjectifEstExclu. The head is not
// read.
bool AdjectifEstExcluOuMarque(SArbre* tete, SArbre* noeud);
// Whether the other node is excluded as a detached epithet of the head: 20
// steps, the first that answers decides.
bool EpitheteDetacheeEstExclue(SArbre* tete, SArbre* autre, bool strict);
