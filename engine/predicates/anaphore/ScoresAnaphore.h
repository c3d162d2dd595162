#pragma once
// The score adjustments of a candidate antecedent and the cooccurrence
// checks between a pronoun's verb and a candidate.

#include <cstdint>

class Anaphore;
class Liste;
class SArbre;
struct MaillonParcours;

void AjusteConcurrents(Liste* candidats, Anaphore* c, SArbre* n, bool actif);
void PenaliseLexie119Ou499(Anaphore* c, SArbre* n);
void AjusteProposition(Anaphore* c, const MaillonParcours* lien);
void AjusteTete(const MaillonParcours* lien, int32_t* score);
// True, the score unchanged, when the node's children would cost a
// complement of B (known lexeme 110) and `actif` is clear.
bool AjusteDeterminant(SArbre* n, int32_t* score, SArbre* b, uint16_t code, bool actif);
void AjusteSansDeterminant(SArbre* n, int32_t* score, const MaillonParcours* lien);
void AjustePremierMot(Anaphore* c, const MaillonParcours* lien);
void AjusteDiscordanceMarquee(Anaphore* c, const MaillonParcours* lien);
void AjusteLieu(Anaphore* c, SArbre* n, SArbre* p, const MaillonParcours* lien);
void AjusteCooccurrence(const MaillonParcours* lien, Anaphore* c, SArbre* n, SArbre* v);

// C's cached cooccurrence, else the combinations test of X and Y (C null:
// the test alone).
bool CooccurrenceVerifiee(Anaphore* c, SArbre* x, SArbre* y, uint16_t code);
bool SontCombinables(SArbre* x, SArbre* y, uint16_t code);
