#pragma once
// The score adjustments of a candidate antecedent and the cooccurrence
// checks between a pronoun's verb and a candidate.

#include <cstdint>
#include <utility>
#include <vector>

class Anaphore;
class Liste;
class SArbre;
struct MaillonParcours;

void AjusteConcurrents(Liste* candidats, Anaphore* c, SArbre* n, bool actif);
// The candidates of a list by word number (sorted by it), made once for a
// search so that each candidate's competitors are read among those of its
// word only. Valid while the list and its candidates' word numbers stay.
using ConcurrentsParMot = std::vector<std::pair<uint32_t, Anaphore*>>;
ConcurrentsParMot RangeParMot(Liste* candidats);
// AjusteConcurrents over the list the index was made from: the same score.
void AjusteConcurrents(const ConcurrentsParMot& index, Anaphore* c, bool actif);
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
