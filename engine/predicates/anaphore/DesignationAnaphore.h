#pragma once
// Whether a candidate antecedent designates a node of the tree, whether the
// cooccurrences of the pronoun's verb speak against a candidate, whether a
// direct-object pronoun stands for a whole clause (the coordination
// blocking) and whether a candidate is a co-argument of the pronoun.

#include <cstdint>

class Anaphore;
class SArbre;
struct MaillonParcours;

// The dislocated group a pronoun resumes, or null.
SArbre* DonneGroupeDisloque(const MaillonParcours* lien, bool objet);
bool CandidatDesigneNoeud(Anaphore* c, SArbre* x, bool rapide, const MaillonParcours* lien);
bool CandidatDesigneNoeudDirect(Anaphore* c, SArbre* x, bool rapide, const MaillonParcours* lien);
// The node whose cooccurrences decide for a direct object of P; *fonction
// receives the function to ask them with.
SArbre* DonneVerbeDuComplement(SArbre* p, SArbre* a, uint16_t* fonction);
bool CooccurrenceDefavorable(SArbre* a, SArbre* p, const MaillonParcours* lien);
// The weight of an accepted cooccurrence speaks against the candidate:
// below 109 (of 128).
bool PoidsCoocDefavorable(uint8_t poids);
bool AntecedentPostposeDetermine(SArbre* a, const MaillonParcours* lien);
void AjusteCooccurrenceVerbe(Anaphore* c, const MaillonParcours* lien, SArbre* a);
bool VerbeATrait2088(SArbre* n);
bool VerbeATrait2088Ou2089Ou1276(SArbre* n);
bool VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(SArbre* n);
// The first link above `lien` whose verbal node passes the test with that
// link's function, climbing through functions 74, 76 and 93; null.
const MaillonParcours* RemonteVerbesLien(const MaillonParcours* lien, bool (*test)(SArbre* noeud, uint16_t fonction));
bool EstLien248Verbal(SArbre* n, uint16_t fonction);
bool BloqueParCoordination(const MaillonParcours* lien, SArbre* p, SArbre* a, Anaphore* c);
bool ExclutCoArgument(Anaphore* c, const MaillonParcours* lien);
