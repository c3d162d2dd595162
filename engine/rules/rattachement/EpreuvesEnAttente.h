#pragma once
// The tests the attachment predicates call that other work builds: the
// shared tests of the relation-kind predicates (the subject test, the head
// categories refused, the coordination gate, the subject of category 113 on
// the left, the function-46 child of class 632) and grammar tests not written
// yet. Each is given here from what is known of it: a stated part in its
// stated order; a test only named ("a fixed test") answers false and adds
// nothing after stated parts; nothing here weighs the candidate unless its
// stated part does. When the tests are built under these names, these go.

#include <cstdint>

class Mot;
class SArbre;

// ---- Shared by the relation-kind predicates (built beside these under
// the same names: OutilsRattachement.h, RattachementsSujetsCoordinations.h).
// ----
// The head category is neither 551 nor 325.
bool CategorieTeteAdmise(SArbre* tete);
// The subject test: EstIndicatifSubjonctifOuConditionnel(tete) and the
// agreement of the subject with its verb (VerifieAccordSujetVerbe).
bool SujetPossible(SArbre* tete, SArbre* dependant);
// The coordination gate: a coordination of the same verb with the same
// subject refuses every relation. Not built here: no node passes it (a gate
// that does not exist refuses nothing).
bool CoordinationDeMemesVerbesEtSujets(SArbre* tete);
// The head's left subject (270): none, true; else true only for a subject
// of word category 113 when the dependant is at the start or after a wide
// boundary, after weight 75 % when the subject starts at the head's start,
// 60 % otherwise; false in every other case.
bool AccepteSelonSujetGauche113(SArbre* tete, SArbre* dependant);
// A right child of function 46 whose category is of class 632, or 366 or
// 367.
bool AFilsDroit46DeClasse632(SArbre* noeud);

// ---- Grammar tests not written yet. ----
// The compatibility of a relative pronoun's antecedent with the verb (not
// known): false.
bool AntecedentCompatible(SArbre* verbe, SArbre* antecedent);
// The adjective's traits 2455-2459, 2536, 2537 against fixed tests of the
// head (not known): false.
bool AdjectifAccepteNoyau(SArbre* adjectif, SArbre* tete);
// Known lexeme 338 whose determiner passes a fixed test (not known): false.
bool NoyauEstLexie338DeterminantSimple(SArbre* noeud);
// A determiner (110) of trait 1068; or of trait 1072 with value code 4 and
// number exactly 2.
bool DeterminantATrait1068Ou1072Pluriel(SArbre* noeud);
// The other node's word is known lexeme 206 without dependants, and the
// node is of category 511 and passes DeterminantATrait1068Ou1072Pluriel.
bool EstNoyau511AvecAutreLexie206(SArbre* noeud, SArbre* autre);
// A conjugated verb of known lexeme 1093 with mood bit 1, tense bit 1
// (SArbre::DonneTemps), person bit 1 and number exactly 1.
bool EstLexie1093AuPresent1reSingulier(SArbre* noeud);
