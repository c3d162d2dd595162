#pragma once
// The negation check of a complete tree. A French verbal negation has two
// pieces: «ne» left of the verb (function 187) and a negation word after it
// (function 245 for the negation auxiliary «pas», «point»…, function 24 for
// a negation word placed as the verb's complement). The rule base marks the
// nodes where a negation is involved (first-word mark 8, 0x100); when a
// complete tree is validated, each such node runs VerifieNegation, which
// checks that the pieces fit, refuses a tree that left a negation word
// unlinked to its «ne», and raises the negation diagnostics: a triple
// negation, a superfluous «ne», a «ne» to remove after «sans», after a
// correlative «aussi» or after some comparatives, a missing negation word,
// the literary placement of a negation word after an infinitive. A
// negation without «ne» goes to the rules' handler that the second walk
// calls too (ServicesReglesPhrase::VerifieNeManquantOuPondere), which deals
// with each verb word once.
//
// Every diagnostic leaves the tree valid; the tree is refused only for a
// marked node that is neither a verb, a past participle nor the pronoun
// construction, and for a negation word the tree has not linked to «ne».
//
// The walk's tests under their names here: a node of the subtree is
// SArbre::UnFilsSatisfaitDansSousArbre, the last trailing right child that
// passes a test SArbre::DonneFilsDroitSatisfaisant, the first conjunct under
// evaluation SArbre::EstPremierElement, no dependants
// SArbre::SansFilsSignificatif, the pronoun 131 right after its introducer
// 284 Indefini131IntroduitParLexie284Adjacent, the infinitive verb
// (EstVerbeInfinitif) EstVerbalInfinitif, another reading over the same
// span Mot::ExisteAutreLectureDeCategorie, the marked verb
// Mot::EstVerbeLexieA.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The check of a node of first-word mark 8 (the frame's node); false
// refuses the tree. A null frame or a node without a head word: true.
bool VerifieNegation(const typCadreNoeud* cadre);

// The negation word `c` placed after the infinitive `n`: at the root of a
// marked verb (not of node category 420, 424 or 436) the root weight goes
// to 60 %; elsewhere, when usage remark 165 is to be signalled, detection
// 172 on `c`.
void VerifiePlaceNegationInfinitif(const typCadreNoeud* cadre, SArbre* n, SArbre* c);

// The frame's node is a verbal infinitive and some ancestor frame's node
// has a left child of function 187 (its «ne» stands before the governing
// verb).
bool NeDansVerbeRegissant(const typCadreNoeud* cadre);

// The infinitive has a child of function 245, or its last trailing
// infinitive child does, recursively.
bool ContientNegationInfinitive(SArbre* infinitif);

// The node comes before `n` and is known lexeme 108 (aussi), or it carries
// mark 17 and one of its children passes this test.
bool EstLexie108AvantNoeud(SArbre* noeud, SArbre* n);

// The node comes after the auxiliary and is known lexeme 277, 960 or 279.
bool EstMotNegatifApres(SArbre* noeud, SArbre* auxiliaire);

// Known lexeme 277, 960 or 279 among the first five nodes examined: each
// call adds 1 to the caller's counter (started at 0 for each search) and
// fails from the sixth on.
bool EstMotNegatifLimite(SArbre* noeud, int* compteur);

// The node's head word is known lexeme 370, or the node is of category 185
// (a colon), and `auxiliaire` ends where the node begins.
bool EstLexie370ImmediatementApres(SArbre* noeud, SArbre* auxiliaire);
