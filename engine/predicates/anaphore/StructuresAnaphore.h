/*
 * Answers structural questions about a tree node from its head word, the functions of its
 * children, its marks and its positions, and finds the object at the end of a chain of verbs. The
 * larger tests are built from the smaller ones: ChercheObjet tries several functions through
 * ChercheObjetSeul, which restricts what ChercheObjetSimple finds, and ContexteCiteOuEnumere runs
 * AmorceCitation over the whole tree. Nothing is kept between calls, so they may come in any
 * order. Several tests take a single node because they also serve as callbacks of the node's own
 * walks.
 */
#pragma once
// Structural tests on nodes that the anaphora patterns and the collection
// of antecedents use. Null nodes make them false (null for the searches).

#include <cstdint>

class Anaphore;
class Mot;
class SArbre;
struct MaillonParcours;

bool AFilsDroit45(SArbre* n);
bool AFilsGauche57(SArbre* n);
bool AFils59(SArbre* n);
bool AFilsGauche255(SArbre* n);
bool AFils270(SArbre* n);
bool AFils270Lien(SArbre* n, uint16_t fonction);
bool ValeurDeterminant(Anaphore* c, uint8_t* valeur);
bool EstCoordinationSujetSeul(SArbre* n);
bool ContexteCiteOuEnumere(const MaillonParcours* lien);
bool AmorceCitation(SArbre* n);
bool IncisePrecedeEnDebut(SArbre* n);
bool EstEnDebutDePhraseRappel(SArbre* n);
bool EstCategorieArbre122(SArbre* n);
bool EstCategorieArbre346(SArbre* n);
bool EstCategorieArbre280(SArbre* n);
bool EstAdjacentParFonction(SArbre* x, const MaillonParcours* lien, uint16_t code);
bool EstNomOuAdjectifDetermine(SArbre* n, SArbre* autre);
bool EstPropositionAverbale(SArbre* n);
bool EpitheteLexie189Virgule(SArbre* n, uint16_t code);
bool IntroducteurLexie458(SArbre* n);
bool EstDemonstratifNeutre(SArbre* n);
bool EstNominalOuPronom(SArbre* n);
bool SujetPronomSimple(SArbre* s, SArbre* v);
SArbre* ChercheObjetSimple(SArbre* n, uint16_t code);
SArbre* ChercheObjetSeul(SArbre* n, uint16_t code);
SArbre* ChercheObjet(SArbre* n);
bool MotEstGuillemet(Mot* mot);
bool MotEstEnumerateur(Mot* mot);
bool DeuxPointsSuiviDeGuillemet(SArbre* n);
bool EstSubordonnantOuConjonction(SArbre* n);
bool AutrePronomSujetDiscordant(SArbre* x, Anaphore* c, SArbre* n);
bool AutrePronomObjetDiscordant(SArbre* x, Anaphore* c, SArbre* n);
bool AutreObjetFeminin(SArbre* x, SArbre* autre);
bool AFilsSubordonnant154(SArbre* n);
bool ParticipeFemininSansObjetPronom(SArbre* n);
bool AttributPronomObjetSansEpithete(SArbre* a, SArbre* b);
bool EstVerbeOuParticipe(SArbre* n);
bool MotATrait2050(Mot* mot);
