#pragma once
// The helpers of the conditions of the cooccurrence attachment rules (the
// rules of function 9): the weighing of a dependant by its own dependants,
// the person, number and tense gate of a verb before its subject, the free
// infinitive and the participle or coordination that carries its auxiliary.
//
// Under their names here: SArbre::EstSansDependant is SansFilsSignificatif,
// an unskipped child right (left) of the head a false
// SansFilsDroit(false) (SansFilsGauche(false)), SArbre::DonneTempsVerbe
// SArbre::DonneTemps, EstSansMarques18F00000 SansMarques18F00000
// (engine/parse/RequetesNoeud.h). RetireMarque8000DuParticipe is in
// engine/rules/admissions/AdmissionsVerbales.h.

class SArbre;

// False when the node has a left child of function 197; otherwise true, and
// a node with dependants lowers the candidate weight to 90 percent for an
// unskipped child right of its head and to 90 percent again for one left
// of it.
bool PondereDependantSeul(SArbre* dependant);

// True unless the verbal node is plural (number exactly 2) without person
// bit 4; then true only for tense 4 or 64 with person bit 1.
bool NombrePersonneTempsAdmis(SArbre* verbe);

// A verbal node whose mood is exactly 16 (the infinitive) and that carries
// none of the first-word marks 0x18F00000.
bool EstInfinitifLibre(SArbre* noeud);

// True for a lone past participle; for any other node true unless it is a
// coordination without a child of function 47 (an auxiliary).
bool ParticipeOuCoordinationAvecAuxiliaire(SArbre* noeud);
