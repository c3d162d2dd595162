#pragma once
// The calques and anglicisms that the node rules recognise in the finished
// tree: «pour un», an adjective put before the numeral, «laisser savoir»,
// «bon matin», an English letter closing, «être là pour rester», «aller
// chez» meant as «se rendre chez», «aider» meant as «servir», «travailler
// pour» and «être pour». Each builder tests the tree around the node, stops
// at the first test that fails and otherwise raises one detection; the
// builder of «laisser savoir» first makes «faire» the head word of the verb,
// the reading that the correction proposes.
//
// The gravity of a numeral calque, a letter closing and «être là pour
// rester» is 1 when the settings signal calques without replacing them,
// else 2. A null node or link makes every builder do nothing.

#include <cstdint>

class SArbre;
struct typLien;

void VerifieAnglicismePourUn(SArbre* noeud);
void VerifieCalqueNumeralNom(SArbre* noeud);
void VerifieCalqueLaisserSavoir(const typLien* lien);
void VerifieBonMatin(SArbre* noeud);
void VerifieFormuleFinaleCalque(SArbre* noeud);
void VerifieCalqueEtreLaPourRester(SArbre* noeud);
void VerifieCalqueAllerChez(const typLien* lien);
void VerifieCalqueAider(SArbre* noeud);
// `fonction` is the function of the record's node in its governor.
void VerifieCalqueTravaillerPour(const typLien* lien, uint16_t fonction);

// The noun has semantic trait 1862 and the adjective before it, without a
// child of its own, is lexeme 150, 996 or 984.
bool NoyauSens1862AvecFilsLexie150Ou996Ou984(SArbre* noeud, SArbre* fils);
