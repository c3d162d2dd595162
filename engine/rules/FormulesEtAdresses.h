#pragma once
// The letter formulas, the first day of the month and the parts of an
// address: the builders that other rules call (the rules keyed by function
// are declared by the generated table of those rules).

class SArbre;

// A letter's opening formula of several elements written on one line.
void SignaleFormuleAppelSurUneLigne(SArbre* noeud);
// A cardinal of value 1 naming the day of the month becomes «1er».
void SignalePremierDuMois(SArbre* noeud);
