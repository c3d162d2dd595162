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

// "Stands for its last conjunct" below: the node is a coordination whose
// current conjunct is its last one (a plain node never does). The tests that
// ask it act once per coordination when the analyser checks a rule conjunct
// by conjunct.

// A coordination of kind 4 standing for its last conjunct, whose head word
// passes NoyauEstLexie427_534_535_688_689_706_1072.
bool EstDernierCoordonneGenre4Lexie427Ou534(SArbre* noeud);
// Standing for its last conjunct, with a child passing NoyauEstCategorie164.
bool DernierCoordonneAFils180(SArbre* noeud);
// Standing for its last conjunct, with a child of function 270 whose entry
// lacks the span-keeping flag 0x100.
bool DernierCoordonneASujetNonMarque(SArbre* noeud);
// Standing for its last conjunct, whose head word has semantic trait 1783.
bool DernierCoordonneASemantique1783(SArbre* noeud);

// When the other node is set apart (SArbre::EstDetacheOuEnDebut) or its
// right edge has a node of category 269, and ADependant10OuParticipeCoordonne536
// holds on the node, and the node has no left child of function 97: bit 0x10
// of the node's first mark word. True in every other case (false for no
// node).
bool VerifieMarque0x10SiConjoint(SArbre* noeud, SArbre* autre);

// A coordination of kind 8: weight x 70 % and true; another coordination:
// of kind 4; a plain node: some child (ignorable entries skipped) passes
// this same test, so the walk goes down child entries to the leaves.
bool EstCoordinationDeGenre8Ou4(SArbre* noeud);
// A coordination of kind 1, or bit 0x1000000 of the first mark word.
bool EstCoordinationGenre1OuMarque24(SArbre* noeud);
// A coordination carrying one of the first-word marks 0x18F00000.
bool EstCoordinationMarquee(SArbre* noeud);
// A right child of function 85 passing EstCoordinationMarquee, with a left
// child of function 227.
bool AComplementDroit85CoordonneIntroduit(SArbre* noeud);
// A coordination whose number of conjuncts is not 1 (false for a plain
// node: it has none).
bool CoordinationPasAUnSeulCoordonne(SArbre* noeud);
// The gender mask has the feminine bit.
bool EstGenreFemininPossible(SArbre* noeud);
// A right child of function 137 whose entry carries the mark bit.
bool AFilsDroit137Marque(SArbre* noeud);

// Weakens once an attachment to a coordination head that disagrees with the
// dependant; on the last conjunct a plural dependant of a singular head, or
// a masculine one of a feminine head, puts the candidate's weight back to
// 128 (undoing the weightings of the same conjunct's check).
void PondereAccordDeCoordination(SArbre* tete, SArbre* dependant);
// On a node standing for its last conjunct: the determiner (left child 110)
// may veto (false) and weighs the candidate; see the body. True at once for
// any other node.
bool PondereSelonDeterminantCoordonne(SArbre* noeud, SArbre* autre, bool option);
