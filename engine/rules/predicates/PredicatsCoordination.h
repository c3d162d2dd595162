#pragma once
// Node tests of the rule conditions on coordinations and on what follows a
// clause's verb. A null node makes each of them false.

class SArbre;

// True for a plain node; for a coordination, true when walking its children
// from the last one back to its last conjunct meets only coordinating words
// (function 3) and ignorable entries (Coordonnant::ADependantPartageADroite
// without pauses passed over).
bool RienApresDernierCoordonne(SArbre* noeud);

// A coordination: RienApresDernierCoordonne. A plain node: every right child
// is of function 160 (a node without right children passes).
bool EstCoordinationSansMarqueurOuFils160(SArbre* noeud);

// EstCoordinationSansMarqueurOuFils160, or a left child of function 10;
// otherwise a verbal node whose head word is a past participle (category
// 205) with a right child of function 12 of category 536.
bool ADependant10OuParticipeCoordonne536(SArbre* noeud);
