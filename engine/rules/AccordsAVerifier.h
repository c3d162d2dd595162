#pragma once
// Tests that the agreement rules share: whether the agreement of a
// determiner, an epithet or a quantity with its noun is to be checked at
// all, whether a noun is of a kind that the number rules exempt, and word
// and node tests handed to the tree searches. None raises a detection or
// changes a node; a null node answers false.
//
// Under another name in the rules' services: the determiner test
// DeterminantSingulierOuCoordination4 is
// ServicesReglesPhrase::DeterminantCardinalPluriel, the noun of trait 1108
// with a complement EstNom45ATrait1108AvecFils36 is
// ServicesReglesPhrase::EstNomTrait1108AvecComplement36 (and
// NoyauATrait1172Ou1173Ou1174 has its own name there); the epithet of a place
// or a thing, EstNomSemantique1511AvecEpithete, is the services' own test
// (ServicesRegles.cpp).

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// The head word is not a noun (45), or it is one with trait 976.
bool NonNomOuATrait976(SArbre* noeud);
// The head word has trait 1206 or 1207 and the node a right child of
// function 193.
bool NoyauATrait1206Ou1207AvecFils193(SArbre* noeud);
// The head word is a noun with trait 1335.
bool EstNom45ATrait1335(SArbre* noeud);
// The head word has semantic trait 1641, trait 324 or trait 976 (a test of
// the conjuncts of a coordination).
bool UnCoordonneASemantique1641OuTrait324Ou976(SArbre* noeud);
// The word has trait 422.
bool MotATrait422(const Mot* mot);

// `nombre` (a node of category 71, a cardinal other than lexeme 1137) ends
// right where `nom` (trait 1183 or 1184) begins, and `nom` has a right
// child of function 193 or 194, of function 36 whose head word begins with
// a capital, or of function 85 of node category 407 or 405: a door number
// before the name of a street.
bool EstNumeroAvantNomDeVoie(SArbre* nom, SArbre* nombre);
// The quantity of `autre` is to be checked against `noeud`: not for known
// lexeme 711, a head word of semantic trait 1711, an `autre` of lexeme 506
// or 356, nor a door number before a street name.
bool AccordQuantiteEstAVerifier(SArbre* noeud, SArbre* autre);
// The agreement of the determiner `determinant` with the noun `nom` under
// the function code is to be checked (six ordered exemptions).
bool AccordDeterminantEstAVerifier(SArbre* nom, SArbre* determinant, uint16_t fonction);
// The agreement of the epithet D with its governor G through the link is
// to be checked; `sansVoisins` skips the two exemptions read from the
// neighbouring words.
bool AccordEpitheteEstAVerifier(const typLien* lien, SArbre* d, SArbre* g, bool sansVoisins);
// A function-128 link of a quantified measure under a quantity of node
// category 350 whose first determiner is singular of trait 1066.
bool EstLien128DeterminantSingulierTrait1066(const typLien* lien);
// The link's node has a right child of function 53 (written to
// `complement` whenever it is found) naming a person, right after its head
// word or after a child of function 24 or 59, and the verb's subject, when
// there is one, names a person too.
bool FilsDroit53ASemantique1645(const typLien* lien, SArbre*& complement);

// The tests of the word model and of the quantities that the tests above
// stand on.

// EstEpitheteMajusculeDeNomPropre: engine/predicates/TestsReglesGrammaire.h.
