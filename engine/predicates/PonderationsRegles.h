#pragma once
// Hooks of the binary-rule conditions that may lower the weight of the
// candidate node the analyser is building and add marks to it (through
// PondereCandidat and AjouteMarquesSecondaires). A null node makes the
// hooks that answer a bool false, with nothing weighed.

#include <cstdint>

class SArbre;

// After a rule's condition has held, for the function it gives the
// dependant: x 75 % when the dependant's second mark word has 0x40; then
// x 85 % when the dependant's node category is 84 and the function is
// neither 41 nor 189.
void PondereSelonDependant(uint16_t fonction, SArbre* tete, SArbre* dependant);
// True without second mark 0x400, or with a left child of function 187;
// false when a left child's head word is of category 150, or without first
// mark 0x100; otherwise weighs 50 % (when `applique`) and true.
bool AccepteOuPondere50SansFilsGauche187(SArbre* noeud, bool applique);
// A head noun (45) not carrying memo bit 32, weighed 85 % without a left
// determiner (110); then by its right complements 137 and 85 and the
// semantic group of 1750, and traits 1511, 1456 and 1474.
bool NoyauNom45AvecComplement137Ou85Pondere(SArbre* noeud, bool applique);
// False when the node has a left child of function 223 headed by a word of
// category 8; otherwise adds second mark bit 32 for the other node: true.
bool AjouteMarque32SaufIntroducteur223Categorie8(SArbre* noeud, SArbre* autre);
// The noun (45 or 68, none of the marks 0x18f00000) is adjacent to the
// other node (when `adjacent`), or the node's child of function 59 (`fils`,
// else the node's left child of function 59) is a bare unmarked node that
// ends where the noun starts and is adjacent to the other node, or (not
// `adjacent`) adds second mark 0x4000 and starts a sentence or follows a
// boundary.
bool NomAvecFils59Adjacent(SArbre* nom, SArbre* noeud, SArbre* autre, SArbre* fils, bool adjacent);
// NomAvecFils59Adjacent on the node's left child of function 58 (else 53)
// when of category 391; else on its left child of function 64 (else 55)
// when of category 407.
bool ChercheNomAvecFils59Adjacent(SArbre* noeud, SArbre* autre, SArbre* fils, bool adjacent);
// No right child but admitted ones; head word of known lexeme 447: a comma
// follows the other node, else it ends the sentence; otherwise weighs 85 %
// when no comma follows the other node, and true.
bool SansFilsDroitEtVirguleOuPondere85(SArbre* noeud, SArbre* autre);
// Head word of marks byte bit 4: false with another reading over the span
// of a noun of trait 372, else weighs 35 %. False when a coordinated 863
// without right complement is found and the two nodes differ in a child of
// function 18; weighs 90 % (when `applique`) when they differ in a child of
// function 30 or 18; true.
bool PondereSelonMarque4EtFonctions18_30(SArbre* noeud, SArbre* autre, bool applique);
