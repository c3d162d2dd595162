#pragma once
// Node tests of the rule conditions that close a sentence or a clause with
// its final punctuation, attach an interjection or accept an inverted
// subject: whether the clause is complete enough, with the weight of the
// candidate lowered (PondereCandidat) for doubtful ones. The final
// punctuation is read through the traits of its word: 1232 (exclamation),
// 1233 (question), 1234 and 1244. A null node, or one without a head word,
// makes each test false, except where a test says what a missing
// punctuation means.

class SArbre;

// Whether clause `a` takes the final punctuation `b`. False for a
// typographic symbol (197) that is neither lexeme 370 nor a dash, for a dash
// that does not end the sentence, for a question mark after a clause marked
// 0x10000 without 0x800, for a set passing EstEnsemble591SansCategorie168
// Ni155 before anything but a colon (185). Weights: x 85 % for a clause of
// class 615 before a punctuation of none of the four traits; before an
// exclamation, x 65 % for a clause marked 0x4000 with a left child of
// NoyauEstPronom116AutreLecture19, else x 20 % unless an interrogative
// adverb opens the clause or a word of category 144 has its complement 108
// of category 250 (none of this for a clause marked 0x800 without such a
// child, marked 0x10000, or of lexeme 741); before a question mark, x 80 %
// for a clause 338 whose left child 95 may be read as category 41. Then
// the clause must open the sentence or follow a comma after a word of trait
// 1204 or 1367 (else false): x 75 % between quotation marks away from token
// 0, x 65 % before a punctuation of trait 1234 that does not end the
// sentence; true.
bool AdmetFinDePhrase219(SArbre* a, SArbre* b);
// Whether verbal clause `a` is complete enough for the final punctuation
// `b`, which may be null (no punctuation: the tests that read it are
// passed over as their steps say). x 85 % for a clause marked
// 0x200000000000, x 80 % for an infinitive without introducer
// (EstInfinitifSansIntroducteur). Without a subject (child 270): an
// infinitive or imperative alone, and the verbs the settings and known
// lexemes admit, are complete; an imperative passing AdmetSansMarque400
// Secondaire is, unless a question mark follows and a postposed pronoun of
// lexeme 249, 882, 250, 365, 1167 or 366 agrees with it right after the
// verb; a present participle is only without punctuation (or for lexeme 656,
// or lexeme 550 with a relative 74 of category 469). With a subject, x 20 %
// before an exclamation when such a pronoun subject comes right after an
// imperative verb, unless an interrogative adverb opens a clause marked
// 0x800.
bool AdmetFinDePhraseVerbale(SArbre* a, SArbre* b);
// Whether `a`, at the start of the sentence, takes the punctuation `b`
// (never null: false for none): a typographic symbol only as lexeme 370 or
// a dash; no child of function 134, no trait 2051, not EstNomEnDebutAvec
// Fils138; a noun (node category 45 or 511) before a comma passes EstTrait
// 1204Ou1367AvecComplements138_137_110, before a colon (185) none of the
// tests of a title or a heading; lexeme 658 weighs x 50 % (`pondere`).
bool AdmetFinDePhraseApresDebut(SArbre* a, SArbre* b, bool pondere);
// Interjection `a` (its word of category 1, or another reading of it over
// the same span of that category) at the sentence start or after a
// conjunction of category 157, before `b`: b of class 636 needs trait 2537,
// of category 405 2536, of 424 2532, of class 634 2539, of 469 2481 (the
// first pair whose two tests hold); otherwise b introduced by lexeme 284
// needs 2565. For another reading the trait is asked of that reading.
bool EstInterjectionAdmiseSelonAutre(SArbre* a, SArbre* b);

// Whether clause `a` takes the inverted subject `b`. With `pondere`, a
// relative clause (469) must take mark 0x8000 (weighing x 85 %). A clause
// ending on lexeme 110 before a participle, without an object or with a
// pronoun object: x 75 % for b of category 126, false before a participle
// or auxiliary, else x 50 %. x 25 % for b at the sentence start after a
// clause whose right edge holds a node 342, and x 25 % for a detached
// complement 139 of a without trait 2013 (ATrait2013OuNoeud521Ou
// Participe270 with a's left subject). A relative clause is then admitted.
// False for a clause marked 0x1000, 0x4000 or 0x10000 or with a left child
// marked 0x800. Lexeme 185 with a subject of lexeme 115, 118 or 119 refuses
// an attribute 93 of category 151 or a subject 469 (with `pondere`).
// Without a subject (child 270): false without `pondere`; a clause b of
// category 128, 130, 142, 360, 457, 458 or 461 after a finite a, and the
// verbs the settings and known lexemes admit pass; otherwise only an
// infinitive before b of none of the categories 126, 128, 130, 136, 142,
// 360, 461, weighed x 85 %. A subject of category 469 refuses. Then mark 64
// must be taken (AjouteMarqueSiCompatible).
bool AdmetSujetInverse(SArbre* a, SArbre* b, bool pondere);
// AdmetSujetInverse with the flag set, and clear.
bool AdmetSujetInverseAvecPoids(SArbre* a, SArbre* b);
bool AdmetSujetInverseSansPoids(SArbre* a, SArbre* b);

// A verbal node in the infinitive (mood exactly 16) without an auxiliary or
// an introducer, whose left children are all of function 187 or 24, the
// child 187 (when both are there) not before the child 24. The tests of a
// particular left child are not known beyond these two functions: a node
// with another left child is not taken for one (false).
bool EstInfinitifSansIntroducteur(SArbre* noeud);
