#pragma once
// The word tests of the rule conditions that ask whether a word has another
// reading that would compete with it, installed by the rule base in
// AdmissionsEnAttente (motSansAutreLectureCompatible,
// motEstNomSansAutreLectureCompatible, motEstPreposition6Ou5Admise,
// noyauAAutreLectureCompatible).

#include <cstdint>

class Mot;
class SArbre;

// The family of a word category for the competition of readings: the
// adjectives and participles (51, 205, 207, 208) read alike as modifiers,
// the adverbs and adverbial phrases (35, 38) alike as adverbs, the
// prepositions (4, 5, 6) and the determiners (53) alike before a noun («de»,
// «des»); any other category is a family of its own (0 for those).
uint16_t FamilleDeLecture(uint16_t categorie);

// A word without another reading that would compete with it: a word read
// without a guessed spelling (a spelling gap of at most 1, like
// MotSansAutreLecture), none of whose other readings starting at its first
// token is of another family. «détaillée», adjective and participle, has
// none; «ferme», adjective, noun and verb, has («une ferme», «il ferme»).
bool MotSansLectureConcurrente(const Mot* mot);

// A noun (45) without a competing reading («fichiers»; not «montre», also a
// verb). Asked once the word is known to be a noun.
bool NomSansLectureConcurrente(const Mot* mot);

// A preposition «de» or «à» (6 or 5) admitted before a noun's modifier:
// without a competing reading (its determiner reading, «de», «des», is no
// competition: both stand before a noun). «à» read also as «a», the verb,
// is not admitted. Asked once the word is known to be such a preposition.
bool PrepositionSansLectureConcurrente(const Mot* mot);

// A node whose head word has a competing reading (the reverse of
// MotSansLectureConcurrente on the head word; a node without one has
// none). Asked of both sides of a coordination one of whose sides is of
// node category 84: the coordination is taken for granted only when
// neither head word could be read otherwise.
bool NoyauALectureConcurrente(SArbre* noeud);
