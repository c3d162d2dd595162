#pragma once
// Stand-ins for two checks of the complement rules that are not written
// yet: the redundant complement of a governor (called by the rule of the
// complement functions under functions 85 and 87), which raises nothing,
// and the test of a first name without trait 1212 (called by the rule of
// proper names apposed to a noun), which answers false.

class SArbre;
struct typCadreNoeud;

void SignalePleonasmeComplementEnAttente(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* introducteur);
bool NoyauASemantique1783SansTrait1212EnAttente(SArbre* noeud, bool avecFils);
