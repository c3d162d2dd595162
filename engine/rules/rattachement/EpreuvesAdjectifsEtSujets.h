#pragma once
// The tests of the attachment predicates of attributive adjectives, subjects
// placed after their verb, infinitive subjects, quantity subjects and noun
// dependants: word tests in the reading searches' form, node tests, and the
// sequences that decide an attribute adjective, an inverted subject, the
// auxiliary of lexeme 557 and a quantity group as subject or object. They
// may weigh the candidate (PondereCandidat) on the paths stated; a null node
// or word answers false.

#include <cstdint>

class Mot;
class SArbre;

// A subordinating conjunction (170, 171, 174) or a relative pronoun
// (EstCategoriePronomRelatif).
bool MotEstRelatifOuSubordonnant(const Mot* mot);
// A word after which a subject may follow its verb: a conjunction of
// category 154 at the sentence start or after a comma (184); a closing
// quotation mark (176 that does not open its pair); a sentence sign (180)
// of trait 1233 or 1232.
bool MotPrecedentPermetInversion(const Mot* mot);
// The node word is an adjective (51) of trait 2528.
bool NoyauAdjectifTrait2528(SArbre* noeud);
// The node word is known lexeme 256 and the node of category 41.
bool NoeudLexie256Categorie41(SArbre* noeud);
// The node word has trait 2658 and passes the fixed verb test (not known:
// no word passes it); then with the flag the word is known lexeme 185,
// without it the word lacks trait 2654.
bool NoyauATrait2658Selon185Ou2654(SArbre* noeud, bool avec185);
// A head of trait 2658 with a left subject of word category 122: false for
// a plural head (number exactly 2), else weight 85 % when the complement's
// word has sense trait 1677, is a proper noun (68) or has semantic trait
// 1645. True in every other case.
bool AccepteComplementSelonSujet122(SArbre* tete, SArbre* complement);
// A noun complement N (category 407 or 346) that follows a nominal direct
// object O of the head H (see the body).
bool ComplementApresObjetNominal(SArbre* complement, SArbre* tete);
// A noun (45) whose children right of its head all have function 137, the
// first of them without a dependant right of its head.
bool NomSansDependantDroit137(SArbre* noeud);
// Whether the adjective `adjectif` may stand as attribute of the verb `tete`
// by their traits (strict: the attribute must fit exactly).
bool AdjectifAttributCompatible(SArbre* tete, SArbre* adjectif, bool strict);
// Whether the subject `sujet` may stand after its verb `tete`, with the
// weight steps of an unusual inversion.
bool InversionDuSujetAdmise(SArbre* tete, SArbre* sujet);
// True unless the head word is known lexeme 557 with an auxiliary child
// (function 47, 48 or 49, the first present) of known lexeme 185; then the
// subject and the auxiliary's person and number decide, at 75 % when they
// accept.
bool VerifieLexie557AuxiliaireLexie185(SArbre* tete);
// Whether the quantity group `groupe` may take the relation under the verb
// `tete` (0-15), with its weight steps.
bool SujetGroupeDeQuantiteAdmis(SArbre* groupe, SArbre* tete, int relation);
