#pragma once
// The fixed expressions and constructions that the second tree walk checks
// around a node N: each recognises one from lexemes, traits, node categories
// and syntactic functions, corrects the number, person, mood or tense it
// requires on the nodes concerned, then explains the correction. Each stops
// silently at its first failed test; a missing node, child, determiner or
// introducer ends it without change. D is N's determiner (its left child of
// function 110), C its right child of function 85 (else 87) and I the
// introducer of C, as the node checks compute them.

class SArbre;
struct typLien;

// A formal turn (node category 297): the passé antérieur of its auxiliary
// made subjunctive pluperfect, «n'était de», the commas it asks away from
// the sentence start, and always the remark on its level.
void VerifieTournuresNoeud297(SArbre* noeud);
// A noun repeated in an expression: both occurrences singular.
void VerifieDeuxOccurrencesSingulier(SArbre* noeud);
// The complement of node category 391 after a number and the like, and its
// determiner, singular.
void VerifieSingulierExpression391(SArbre* noeud, SArbre* determinant, SArbre* complement);
// The determiner of the complement of known lexeme 338 singular after
// lexemes 765 and 797.
void VerifieDeterminantSingulier(SArbre* noeud, SArbre* determinant);
// The determiner of a node of category 407 read also as lexeme 826 singular.
void VerifieSingulierApresExpression407(SArbre* noeud);
// «quelque temps»: both words singular.
void VerifieQuelqueTemps(SArbre* noeud, SArbre* determinant);
// The verb of lexeme 350 with its complement of lexeme 826 in the third
// person singular.
void VerifieTroisiemePersonneSingulier(SArbre* noeud);
// The future after a subordinate of function 58 with «je» made
// conditional.
void VerifieConditionnelApresSubordonnee58(SArbre* noeud);
// The other conjuncts of a coordinated conditional with «je» made
// conditional; `coordonne`: the conjunct not to check.
void VerifieConditionnelDansConstruction(SArbre* noeud);
void VerifieConditionnelApresJe(SArbre* conjoint, SArbre* coordonne, SArbre* inutilise, bool drapeau);
// «vivre» or «être» «aux crochets de»: the plural.
void VerifieAuxCrochets(const typLien* lien);
// «falloir» without its subject: the third person singular and the missing
// «il».
void VerifieTroisiemePersonneEtIlManquant(const typLien* lien);
// A month name in the plural.
void VerifieNomDeMoisPluriel(SArbre* noeud);
// The determiner and the noun of lexeme 757 or 338 plural before their
// complement of lexeme 520.
void VerifiePlurielExpression(SArbre* noeud, SArbre* determinant);
// «par» meaning «chaque»: the complement singular (`noeud` is not read).
void VerifieParSignifiantChaque(SArbre* noeud, SArbre* complement, SArbre* introducteur);
// The determiner, the left child of lexeme 226 and the noun of lexeme 338
// singular.
void VerifieSingulierExpression338(SArbre* noeud, SArbre* determinant);

// Indicator 0x10000 set on every word of the node's subtree, before a remark
// on the group of words is raised in detection list 2.
void MarqueMotsDuSousArbre(SArbre* noeud);
