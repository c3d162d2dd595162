#pragma once
// Node tests of the rule conditions that compare two nodes, usually the
// head and the dependant of a rule: agreement in gender, number and person,
// the same lexeme, matching brackets, and a few constructions of a pair.
// Two masks "meet" when they share a bit. A null node makes each of them
// false.

#include <cstdint>

class SArbre;

// The gender masks do not meet.
bool GenresIncompatibles(SArbre* noeud, SArbre* autre);
// Neither node has children (ignorable and span-keeping entries apart).
bool DeuxNoeudsSansFils(SArbre* noeud, SArbre* autre);
// The head words are of the same lexeme (a word without a lexeme record is
// of none).
bool MemeLexie(SArbre* noeud, SArbre* autre);
// The other node's last right child of function 39 has a head word of the
// node's head word's category and lexeme.
bool MemeLexieQueApposition39(SArbre* noeud, SArbre* autre);
// The other node is of category 35 or 21, the node's category (with
// `secondaire`, its secondary category) is the same, and so is the lexeme.
bool MemeAdverbeQueAutre(SArbre* noeud, SArbre* autre, bool secondaire);
// Both may have semantic trait 1674 and the other's head word passes
// MotEstMarque315.
bool DeuxNoyauxSemantique1674(SArbre* noeud, SArbre* autre);
// A noun (45), or a proper noun (68) with a sense of semantic trait 1645,
// whose gender and number meet the other's.
bool EstNomAccordeAvecAutre(SArbre* noeud, SArbre* autre);
// A noun whose number meets the other's.
bool EstNomNombreCompatible(SArbre* noeud, SArbre* autre);
// A noun whose gender meets the other's.
bool EstNomGenreCompatible(SArbre* noeud, SArbre* autre);
// Both head words are of the same one of the categories 179, 178, 177, 188
// and 189; otherwise both nodes are symbols 197 written "-".
bool DelimiteursAssortis(SArbre* noeud, SArbre* autre);
// Lexeme 202 before a head word with a sense of semantic trait 1645, their
// number forms meet, and no determiner of the other passes
// EstDeterminant110Trait1072Pluriel.
bool EstLexie202AvecPersonneCommune(SArbre* noeud, SArbre* autre);
// Lexeme 1137: the other node exactly plural; any other: exactly singular.
bool EstLexie1137AccordeEnNombre(SArbre* noeud, SArbre* autre);
// A third person singular that is no lexeme 252 or 212, no cardinal of
// lexeme other than 1137 and one, no infinitive nor node 456, 464, 469 or
// 494, and not of category 68, 131, 132, 122 or 133.
bool EstTroisiemePersonneNominale(SArbre* noeud);
// The person and number of a verb in the present indicative against its
// subject's masks (the verb's own masks given); true for any other tense
// or mood.
bool VerifiePersonneAuPresent(SArbre* verbe, SArbre* sujet, uint16_t modes, uint16_t temps, uint16_t nombre,
                              uint16_t personnes, uint16_t nombreSujet, uint16_t personnesSujet);
