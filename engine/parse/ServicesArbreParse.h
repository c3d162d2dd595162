#pragma once
// Services of the parse trees that the lexical stage, the analyser and the
// sentence passes call. Until the parse-tree node and its passes exist they
// give the neutral answers (no node, false, 0, no change), so that their
// callers can be built and tested first; each answer says what it will become.

#include <cstdint>

class Coordonnant;
class Liste;
class RegleBinaire;
class SArbre;
class Tas;
struct typCadreNoeud;

// The complement that the trait conditions of the frame's node designate.
SArbre* DonneComplementCondition(const typCadreNoeud* cadre);
// The clause's auxiliary child of category 206 on known lexeme 185.
SArbre* DonneAuxiliaireEllipse(const SArbre* proposition);
// Post-processing of a new leaf; answers the leaf to file (the leaf itself).
SArbre* TraiteNouvelleFeuille(SArbre* feuille, Tas* tas);
// The node is a verbal clause that calls for an implicit pronoun subject.
bool DemandeSujetImplicite(const SArbre* noeud);
// Builder of the rules of function 13 (files its own nodes).
void ConstruitFonction13(SArbre* noyau, SArbre* dependant, const RegleBinaire* regle, Tas* tas, int coteEllipse);
// Tense bits of a verbal node (0: none).
int DonneTempsVerbe(const SArbre* noeud);
// Lowers the candidate weight for the differences between the two nodes;
// false refuses (never, until then).
bool PondereParallelisme(const SArbre* aligne, const SArbre* modele, int fonction);
// A node may stand for a child of the first conjunct.
bool PeutRemplacerFils(const SArbre* modele, const SArbre* candidat, const SArbre* proposition, int fonction);
// Lowers the candidate weight when person or number differ; always true.
// `partiel` is the completion's partial result.
bool PondereAccordSujetEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel);
// The subject and auxiliary tests of ellipsis mode.
bool VerifieSujetEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel);
bool VerifieAuxiliaireEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel,
                              const SArbre* proposition);
// The node categories of wrapped segments.
bool EstCategorieEmballee(int categorie);
// The subject and child tests of the completion of elliptic conjuncts.
bool VerifieSujetCoordination(const SArbre* proposition, const SArbre* sujet);
bool VerifieFilsCoordination(const SArbre* noeud, const SArbre* proposition);
// The two 64-bit mark words hold an incompatible pair of marks; false when
// either is 0.
bool SontMarquesIncompatibles(std::uint64_t a, std::uint64_t b);
// The quantity of a node (1 for a single item).
int DonneQuantite(const SArbre* noeud);
// The antecedent pass on one node with the antecedent record.
void ResoutAntecedents(SArbre* noeud, void* enregistrement);
// The anaphora collection step for one node.
void RecenseAnaphoresNoeud(const typCadreNoeud* cadre, Liste* liste, void* enregistrement);
// A distributive coordination of that kind (8 or 256).
bool EstCoordinationDistributive(const Coordonnant* coordination, int sorte);
// A coordination of determiners of that kind (8 or 4).
bool EstCoordinationDeDeterminants(const Coordonnant* coordination, int sorte);
