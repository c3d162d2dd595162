#pragma once
// The node test of the loose-coordination conditions that other tests hand
// to the tree walks.

class SArbre;

// The two nodes have the same category (false for a missing node).
bool OntMemeCategorie(SArbre* noeud, SArbre* autre);
