#pragma once
// A node test of the rule conditions on the nodes of a right edge: an
// adjective of that edge takes the other node as its introduced complement.

class SArbre;

// The other node carries none of the marks 0x18F00000, no comma comes right
// before it (EstPrecedeDeVirgule), and a node of the node's right edge
// passes AdjectifAccepteComplementIntroduit with it. False for a null node.
bool DescendantDroitAccepteAutre(SArbre* noeud, SArbre* autre);
