#pragma once
// The attachment condition on the link of a tree walk that reads the subject
// governing the link (DonneSujetEffectif), built with the agreement
// searches it asks.

class SArbre;
struct MaillonParcours;

// (link, node, other node, apply); may weigh the candidate (75 %, 85 %) or,
// with `applique`, the node at the far end of the link chain (70 %):
// 1. node category 463: the other node's attribute (45) of category 126,
//    125 or 116, else of class 632 or 633 (70 % on the chain's far node);
//    then the subject governing the governor's link passes
//    NoyauEstLexie115Ou118Ou119; false without the other node, the
//    attribute or the governor's link;
// 2. with the other node: before it, a demonstrative 120 with a child 234,
//    and lexeme 358 with a complement 74 (465; 334 with a child 248 for 514
//    or class 633; else 75 %) give true; a node of class 633 before it
//    without first-mark bit 0x100000 is refused by the other node's
//    subject 122 when the other node has first-mark bit 0x2, or is lexeme
//    185 with a complement 93 without left children; after it, node
//    category 514 on an infinitive under a governor's link of function 0
//    (a missing governor's link counts as function 0) is refused for a
//    head word of reading kind 1 to 4, else weighs 85 %; then whether a
//    descendant of the other node, other than the node, passes
//    EstPronomAntecedentCompatible with the node under its own function;
// 3. without the other node: false.
bool AccepteRattachementSelonLien(const MaillonParcours* lien, SArbre* noeud, SArbre* autre, bool applique);
