#pragma once
// Word tests that read a parse-tree node: a noun reading that agrees with a
// node.

class Mot;
class SArbre;

// MotEstNom45HorsTraits1223a1227EtLexie926, and the word's gender and
// number masks each share a bit with the node's. False when either is null.
bool MotEstNomAccordeAvecArbre(const Mot* mot, SArbre* noeud);
