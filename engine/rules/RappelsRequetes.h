#pragma once
// The small tests and actions that the tree's searches and scans take as
// callbacks (of children, readings or words), and the gender imposed on a
// node or its verb. Each says what it computes; the callers decide what to
// do with the answer.

#include <cstdint>

class Mot;
class SArbre;

// The value is 1 and the two nodes are the same.
bool MemeNoeudEtValeur1(SArbre* noeud, SArbre* autre, int valeur);
// The function code is 52, 53, 54 or 55.
bool EstFonction52A55(uint16_t fonction);
// The function code is 52, 53, 55, 57, 58, 59, 64 or 268.
bool EstFonctionCoordonnable268(uint16_t fonction);
// When the nodes differ, the head word of `noeud` is marked for deletion:
// as merged into the following word (indicator 0x20000) when `noeud`
// precedes `autre`, else into the previous one (indicator 0x10000). Always
// false, so that a scan goes on.
bool MarqueSuppressionSelonPosition(SArbre* noeud, SArbre* autre);
// The word's weight byte (Mot::DonnePoids) is 128.
bool MotOctetVaut128(Mot* mot, void* argument);
// The word is not of reading kind 1 to 5 (Mot::ANiveau1A5).
bool MotHorsNiveauxEtSans316(Mot* mot, void* argument);
// The word's weight byte is 128, it is of category 45, 68, 51, 208 or 35,
// and its class (Mot::DonneClasseLexie with the request) is above 59 or
// not more than 10 below that of `reference`.
bool MotFrequentProcheDe(Mot* mot, Mot* reference);
// The word is of category 113 or 122, has its hyphen to write
// (Mot::AEtatBit4), or is the known lexeme 233 or 340.
bool MotEstPronomOuLexie233_340(Mot* mot, void* argument);

// The gender imposed on the node (SArbre::ImposeGenre), whose answer is
// returned for a verb node; 206 for a node of category 206; else the
// gender is imposed on the node's verb node too (when it is another node)
// and that answer returned. 0 for a null node.
uint16_t ImposeGenreNoeudOuVerbe(SArbre* noeud, uint16_t genre);
