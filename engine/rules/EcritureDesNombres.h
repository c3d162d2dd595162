#pragma once
// The writing of hours, approximate numeric expressions, numbers written
// partly in digits and numbers apposed to a noun or pronoun: the checks of
// the rules keyed by function (VerifieEcritureHeure, VerifieNombreAppose and
// their neighbours are declared by the generated table of those rules), and
// the small tests that the rules of dates, addresses and numbers share.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

namespace ecriture_nombres {

// The function of the governor's own link: that of the frame above the
// dependant's (0 without a frame, or when the governor is the root).
uint16_t FonctionDuGouverneur(const typCadreNoeud* cadre);

// The category of the node's head word (0 without one).
uint16_t CategorieNoyau(SArbre* noeud);

// The node's head word is a number in figures (category 71).
bool EnChiffres(SArbre* noeud);
// The node's head word is a numeral in letters (category 69).
bool EnLettres(SArbre* noeud);
// The node's head word is an abbreviation (traits 337, 338, 339 or 345).
bool EstAbregee(SArbre* noeud);

}  // namespace ecriture_nombres
