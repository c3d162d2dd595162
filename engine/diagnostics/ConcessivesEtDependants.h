#pragma once
// Two checks of the final walk outside the node rules: the pronoun of a
// concessive clause built on «qui que ce soit», «quoi que ce soit» or
// «quel», and the agreement of a dependant (determiner, adjective,
// apposition and the like) with its governor.

class SArbre;
struct typLien;

// The concessive on the node's right child of function 80: the pronoun that
// suits the subject's person (the node's head word replaced by «quel»,
// «qui» or «quoi»), or the form called old-fashioned. Nothing without that
// child.
void VerifieQuelOuQuiQueCeSoit(SArbre* noeud);
// The gender and number of the link's node settled against its governor
// (the parent link's node) by the rules' agreement services; when a fixed
// value had to change, the disagreement message on the node. Nothing
// without a node, a parent or its node, nor for a determiner (category 53)
// under function 110, which the determiner rule settles.
void VerifieAccordDuDependant(SArbre* noeud, const typLien* lien);
