#pragma once
// The scored search among candidate antecedents of a pronoun: the
// compatibility step, the scoring of each candidate, the choice, its
// confirmation against the previous sentences and the last tie-breaks.

#include <cstdint>

class Anaphore;
class CellulePhrase;
class Liste;
struct MaillonParcours;

void VerifieCandidat(Anaphore* c, const MaillonParcours* lien);
void PrepareCandidats(const MaillonParcours* lien, Liste* candidats);
void EvalueCandidat(const MaillonParcours* lien, Anaphore* c, bool objet, CellulePhrase* cellule);
Anaphore* ChoisitAntecedent(Liste* candidats, int32_t debut, const MaillonParcours* lien, bool objet,
                            CellulePhrase* cellule, bool confiance, bool confirmation);
Anaphore* ConfirmeChoix(const MaillonParcours* lien, Anaphore* c, Liste* candidats, int niveau, CellulePhrase* cellule,
                        bool confirmation);
Anaphore* DepartageCandidats(const MaillonParcours* lien, Anaphore* a, Anaphore* b, bool echange, bool aContientB,
                             bool bContientA, Liste* candidats, CellulePhrase* cellule, bool confirmation);
void PenaliseChaineAttribut(Anaphore* c, const MaillonParcours* lien);
void PenaliseComplement57(Anaphore* c, const MaillonParcours* lien);
void PenaliseSujetDesigne(Anaphore* c, const MaillonParcours* lien);
void AjusteChaineNominale(Anaphore* c, const MaillonParcours* lien);
void AjusteObjetProposition(Anaphore* c, const MaillonParcours* lien);
void AjusteSujetProposition338(Anaphore* c, const MaillonParcours* lien);
void AjusteSujetLien63(Anaphore* c, const MaillonParcours* lien);
