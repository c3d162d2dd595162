#pragma once
// The tests with which the capitalisation rules recognise a construction
// (a feast named by its date, the New Year, an official title of a
// ministry, a historical moment, a religious order…) and decide whether a
// capital is to be questioned. They read the node, its parent and the words
// of the tree and change nothing; each answers false when a child, parent
// or neighbour it needs is absent. ComposeMajusculeDeference writes the
// deference note into a message context.

#include <cstdint>

#include "engine/predicates/mots/LexiesEtMarques.h"

class Mot;
class SArbre;
class typContexte;
struct typLien;

// A capital on the link's node is to be questioned. `apresDeuxPoints` is set
// when the word follows a colon (or lexeme 370) at the start of a clause,
// `titre` when a determiner or number governed by a simple word is examined
// (either may be null).
bool MajusculeNonRequiseEstASignaler(const typLien* lien, Mot* mot, bool* apresDeuxPoints, bool* titre);
// A capital on an adjective under `parent` by function `f` is to be
// questioned.
bool MajusculeAdjectifNonRequise(SArbre* noeud, SArbre* parent, uint16_t f);
// A capital that none of the usual reasons explains.
bool MajusculeInhabituelle(SArbre* noeud, SArbre* parent, uint16_t f);
// «le 14 juillet», «le 24 juin», «le 11 novembre», «le premier mai».
bool EstDateDeFete(SArbre* noeud);
// «les trois Grâces».
bool EstTroisGraces(SArbre* noeud);
// «le Premier de l’an»: `an` is the complement read after the node.
bool EstPremierDeLAn(SArbre* noeud, SArbre* an);
bool EstTitreOfficielDeMinistere(SArbre* noeud);
bool EstApresIntroducteur166(SArbre* noeud);
bool EstMomentHistoriqueAvecComplement(SArbre* noeud);
bool EstOrdreReligieux(SArbre* noeud, SArbre* parent, uint16_t f);
// The node's determiner of trait 1066 and this number stands right before
// it, or right before its left child 138 that stands right before it.
bool DeterminantDeNombreAvant(SArbre* noeud, uint16_t nombre);
// `c` starts where the node's head ends, or where the head of the node's
// right child 137 right after it ends.
bool ChaineDeComplementsContigue(SArbre* noeud, SArbre* c);
// Appends the deference note on the node to the context.
void ComposeMajusculeDeference(SArbre* noeud, typContexte* contexte);

// The node tests every capitalisation rule shares.
// The node is written with a capital that counts
// (SArbre::AMajusculeSignificative with selector false).
bool AMajusculeQuiCompte(SArbre* noeud);
// The node's head word is a simple word (EstMotSimple).
bool NoyauEstMotSimple(SArbre* noeud);
// The category of the node's head word (0 without one).
uint16_t CategorieDuNoyau(SArbre* noeud);
// The node's head word ends at the token where `c` starts.
bool NoyauFinitOuCommence(SArbre* noeud, SArbre* c);

// The word tests these rest on.
// A cardinal number other than one in figures of category 70 and than
// lexeme 1137.
bool EstCardinalHorsNombre70(SArbre* noeud);
// Node category 407 whose left children are of functions 227 and 110 only,
// its determiner having trait 1066 and that number.
bool EstCategorie407AvecDeterminant1066(SArbre* noeud, uint16_t nombre);
// Node category 209, or a child of function 189, or category 407 under a
// governor of trait 1183, 1184 or 1187.
bool EstCategorie407Ou209OuAvecFils189(SArbre* noeud, SArbre* gouverneur);
// The head word is a number written with 4 or else 2 characters.
bool NoyauEstAnneeOuNombreDe4Ou2Caracteres(SArbre* noeud);
