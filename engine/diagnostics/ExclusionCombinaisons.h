#pragma once
// The constructions where the word-combination check of a node must not
// run: an ordered list of exemptions on the node of the link, its head
// word, its function and its parent node. No side effects; a null link or
// node is not exempt.

class SArbre;
struct typCadreNoeud;
struct typLien;

// True at the first exemption that holds.
bool EstExclusDesCombinaisons(const typLien* lien);
// The same for a node of a walk's frame (null frame: the node as a root);
// the exemption that the combination check installs.
bool EstExcluDesCombinaisonsDansCadre(SArbre* noeud, const typCadreNoeud* cadre);
