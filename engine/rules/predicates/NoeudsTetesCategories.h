#pragma once
// Node tests of the rule conditions on the head word and the node category
// that the member tables cannot say (NoeudsTetesEtCategories.membres holds
// the others). A null node makes each of them false, and so does a node
// without a head word wherever the head word is read.

class SArbre;

// The head word is not a personal pronoun (Mot::EstCategorie108Ou146A150).
bool NoyauPasPronomPersonnel(SArbre* noeud);
// Head word category 45, no right child (SArbre::SansFilsDroit, comma pauses
// counted).
bool EstNomFinissantAuNoyau(SArbre* noeud);
// Head word category 51, node number and gender exactly 1, no right child,
// and another reading over the same span is a present participle.
bool EstAdjectifSingulierMasculinParticipePresent(SArbre* noeud);
// Head word category 51, node number exactly 1, and a reading of known
// lexeme 763 over the head word's tokens (the head word itself counts).
bool EstAdjectifSingulierAutreLectureLexie763(SArbre* noeud);
// A number of five digits or of four, and no children.
bool EstNombreA4Ou5ChiffresSansFils(SArbre* noeud);
// Head word category 45 or 68. False when the other node is determined;
// true when its head word has category 45, 51 or 208 or another reading of
// category 51; else whether it has another reading of category 208.
bool EstNomAvecAutreNonAmbigu(SArbre* noeud, SArbre* autre);
// The other node's head word has category 45, the other node is not
// determined, another reading over its head word's span passes
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse, and the node's
// rightmost node is of node category 51.
bool EstNomAdjectivableFinal(SArbre* noeud, SArbre* autre);
// Head word category 51, no right child, another reading over the same span
// is an adverb of trait 1058, and the reading after the node is a
// compound preposition.
bool EstAdjectifFinalAutreLectureAdverbe1058AvantPreposition(SArbre* noeud);
// Whether a node may stand as a nominal: false for the node categories 53,
// 49, 48, 313, 278 and 279, for the head word categories 151, 205, 206, 207,
// 20, 32, 18, 29 and 188 (and 517) and for the node categories of class 643;
// then true for the categories 0-175, false for 176-187, 190-193, 195, 197
// and 204, true for the others.
bool EstNoeudNominalAdmis(SArbre* noeud);
// Node category 298; or 71 passing EstCardinalNonChiffreSans1137; or 89 or
// 84 whose head word's lexeme form holds a hyphen.
bool EstNumeroOuIdentifiant(SArbre* noeud);
// EstNumeroOuIdentifiant, and every child (comma pauses counted) of function
// 266, 217, 50, 36 or 294; the first child of function 266, when there is
// one, has head word category 71, children of function 264 only (comma
// pauses skipped), and passes EstCardinalNonChiffreSans1137.
bool EstNumeroAvecComplementsAdmis(SArbre* noeud);
// Head word category 35 with semantic trait 1677; node category 391 with a
// sense of 1677, or of 1511 without one of 1862; else EstGroupeQuantifiable
// (with the bool) or EstGroupeIntroduitAdmis (first kind only).
bool EstAdverbeOuNomDeQuantite(SArbre* noeud);
// The head word is not known lexeme 369, the node's numeral value is not 0,
// and AComplementDroitParmi44_106_248_39 (without the bool) fails.
bool EstSansLexie369AvecComplementRestreint(SArbre* noeud);
