#pragma once
// Node tests of the rule conditions on where a node stands in the sentence
// (its start and end, the readings just before and after it) and on verbal
// nodes (mood, subject). A null node makes each of them false.

class SArbre;

// A reading ending where the node starts is an auxiliary (206).
bool EstPrecedeDAuxiliaire206(SArbre* noeud);
// A reading starting where the node ends is a subordinating conjunction
// (170); the first node is not read (the shape of the two-node callbacks).
bool EstSuiviDeConjonctionSubordination(SArbre* autre, SArbre* noeud);
// The node ends the sentence without a left child of function 28, and the
// other node, without children, follows a comma.
bool EstEnFinApresVirguleSansFils28(SArbre* noeud, SArbre* autre);
// The node ends the sentence and no reading after it is a punctuation of
// category 180.
bool EstEnFinNonSuiviDePonctuation180(SArbre* noeud);
// EstNomDeTitreAdmis(node, false), not after a number or a comma after a
// number.
bool EstNomDeTitreSansNombrePrecedent(SArbre* noeud);
// NoyauEstNom45ATrait1336 without a left child of function 197, not after a
// number or a determiner of 1066, and not at the sentence start.
bool EstNomTrait1336SansQuantifiant(SArbre* noeud);
// A node of class 583 ending at its head word, before a noun of trait 1336
// or of semantic trait 1717 or 1703.
bool EstEnsemble583AvecMotSuivant195(SArbre* noeud);
// At the sentence start, a head word of one word whose other reading passes
// MotEstDeterminantAvantPreposition.
bool EstEnDebutAvecAutreLectureDeterminant(SArbre* noeud);
// A subject after the verb, or before it for a simple verb ending at its
// head before lexeme 200; without subject, a finite mood that takes mark
// 64. A child of function 258 weighs x 80 % and passes.
bool VerifieSujetOuAjouteMarque64(SArbre* noeud);
// Not an infinitive alone, PondereSujet469EtMarque64 passes, and the node
// starts with its head or with a personal pronoun, a negation or an
// auxiliary.
bool EstVerbeFiniAvecSujetOuPremierPronom(SArbre* noeud);
// A number node (407 or 405) introduced right after the other node, of
// lexeme 277, 234 or 278: see the body.
bool EstNombreIntroduitApresLexie277(SArbre* noeud, SArbre* autre);
