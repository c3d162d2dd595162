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

// True when the head has a right child of function 125, the dependant does
// not end the sentence and its last word is no guillemet (176); but a head
// passing NoyauATraitParmi1272_1277_1278_1279_2057 then lowers the
// candidate weight to 70 percent and answers false. False otherwise. The
// callers refuse on true.
bool ADroit125SansFinDePhrase(SArbre* tete, SArbre* dependant);

// The imperative of a verb before its pronoun: a head without the first-word
// mark 0x20 must be in the imperative (mood bit 8), with relation 0 of its
// cooccurrence set still open, no auxiliary child, and take the mark 0x20
// (false otherwise). Then a head of lexeme 110 or 185 followed, after the
// dependant, by a participle without another reading lowers the candidate
// weight to 35 percent. True.
bool VerifieImperatif(SArbre* tete, SArbre* dependant);
