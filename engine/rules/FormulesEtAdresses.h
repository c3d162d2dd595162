#pragma once
// The letter formulas, the first day of the month and the parts of an
// address: the builders that other rules call (the rules keyed by function
// are declared by the generated table of those rules).

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// A letter's opening formula of several elements written on one line.
void SignaleFormuleAppelSurUneLigne(SArbre* noeud);
// A cardinal of value 1 naming the day of the month becomes «1er».
void SignalePremierDuMois(SArbre* noeud);
// The heading date of a letter (the node, the governor of the link) names
// its year: only with the pass flag, for a date at the root that is not a
// coordination (function of its own link 0) or a date under a day of the
// week at the root (100), whose children are those of a heading date, and
// when neither a year (or a comma before one) nor a word of lexemes 150,
// 996, 928 or 929 (a past participle) follows it.
void VerifieAnneeDansDateEnTete(SArbre* noeud, const typCadreNoeud* lien, uint16_t fonctionParent, uint8_t octet);
