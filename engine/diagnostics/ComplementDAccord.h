#pragma once
// Whether a node takes its gender and number from a complement of
// agreement (the complement that the agreement search of the grammar
// finds). The grammar does not recognise such complements yet: the answer
// is false for every node.

class SArbre;

bool AComplementDAccord(SArbre* noeud);
