#pragma once
// Tests and weighing steps of the rule base that the later conditions call
// and that no row of tables/ can say: node and pair tests, and the steps
// that lower the candidate's weight (through PondereCandidat) or set it back.
// A part of a test the conditions leave unstated answers false, and an
// unstated extra condition adds nothing; each body says where.

class Mot;
class SArbre;

// Word tests.
// An infinitive (mood exactly 16), or a word of category 146-150, 108, 20, or
// 21 with trait 1042, followed by such a word: the readings after it are
// walked one at a time, each reading once.
bool MotEstInfinitifApresNegation(const Mot* mot);

// Node tests.
// A child A of function 19; when A is of category 35, precedes the node and
// carries mark 0x4000000, false when the node starts the sentence or follows
// a comma and lacks mark 0x100000; true with a left child of function 148;
// false without A; true when A has a left child of function 148 and lacks
// mark 0x4000000, or A's word is of category 152, 4 or 43; false when A's
// word is of neither category 175 nor 173; else x 55 % and true.
bool AComplement19Admis148(SArbre* noeud);
// The head word is a noun (45) and the node has no dependant on the right
// of its head (SArbre::SansFilsDroit without the comma pauses).
bool NomSansDependantDroit(SArbre* noeud);
// Categories other than 464 and 469 pass; 469 with mark 0x400000 or
// 0x800000 fails; the coordination and right-child test of the others is
// not given and answers false.
bool EstInfinitif464Ou469Admis(SArbre* noeud);

// Pair tests (head, other).
// The gender masks of the two nodes share no bit.
bool GenresDisjoints(SArbre* noeud, SArbre* autre);
// The node's head word is a noun (45) whose number mask shares a bit with
// the other node's.
bool EstNomMemeNombre(SArbre* noeud, SArbre* autre);
// The other node's head word is known lexeme 1135 or 732 and the node has a
// child of function 184 (the further tests are not given: they add nothing).
bool AvecFils184EtLexie1135Ou732(SArbre* noeud, SArbre* autre);
// False with a right child of function 38; true when the other node's right
// child of function 25 is known lexeme 387 or 382, or when the other node
// has a right child of function 169.
bool AFils25Lexie387Ou382OuFils169(SArbre* noeud, SArbre* autre);
// The head has a dependant right of its head word, its right edge holds a
// node whose word is known lexeme 616 of category 151, the other node is of
// class 636 or category 405, and the other node carries none of the marks
// 0x18F00000 (EstLexie616FinalAvantClasse636 asks the reverse of the last).
bool EstVerbeSansDroitAvant636(SArbre* noeud, SArbre* autre);

// A left child of function 57, 58, 59, 64, 68, 278 or 154 that precedes the
// node's verbal node (SArbre::DonneNoeudVerbal).
bool AComplementAdverbialAvantVerbe(SArbre* noeud);
// Word category 157 or 164 (the further category tests are not given).
bool EstConjonctionDeCoordination157Ou164(SArbre* noeud, int valeur);
// True for word category 90, or for known lexeme 825 or 832 without a
// determiner (function 110); the trait and determiner test is not given.
bool EstGroupeNominalNu(SArbre* noeud);
// A left child of function 197, or a determiner (left child 110) that is a
// plural cardinal (SArbre::EstCardinalPluriel) or known lexeme 510.
bool NomDetermineEnNombre(SArbre* noeud);
// False for a mood of exactly 16 or when PondereSujet469EtMarque64 fails;
// true without a left child (comma pauses skipped); the test of the leftmost
// descendant is not given: false.
bool VerifieModeEtDebutDeVerbe(SArbre* noeud);
// True with one of the marks 0x18F00000. Else W, the word right before the
// node, of category 129 with traits 1434 and 1436: false when the word
// before W is a comma or W starts the sentence; with such a W, x 75 %. True.
bool VerifieParticipePresentApresConjonction129(SArbre* noeud);
// A child of function 258: x 80 % and true. With a left subject (function
// 270) the following word's lexeme test is not given: false. Otherwise a
// finite mood (a bit of 7) and AjouteMarqueSiCompatible(64).
bool VerifieSujetOuFils258(SArbre* noeud);
// Node and function: true when the head word has no other reading of
// category 43; false when another reading over its span is known lexeme 665
// and the node has a right child of function 57; with a right child of
// function 268, x 85 % when the node starts the sentence or follows a
// comma, else x 50 %; for function 139, x 85 % when the node lacks mark
// 0x200000 and does not start the sentence. True.
bool PondereEpitheteSelonComplement(SArbre* noeud, int fonction);

// A head of category 407 or 405 whose introducer starts where the dependant
// ends (the determiner and lexeme tests are not given: they add nothing).
bool DependantDevantIntroducteur405Ou407(SArbre* noeud, SArbre* dependant);
// The head's last word is of category 185; or the head has a right child of
// function 239 and the other lacks mark 0x200000 and is a complete clause
// (EstPropositionComplete).
bool EstDerniereHeureOuFils239(SArbre* noeud, SArbre* autre);
// The head is known lexeme 185 in the infinitive (mood exactly 16); the
// dependant is lexeme 185 in the infinitive with a left child of function 24
// of known lexeme 269 and a left child of function 187.
bool EstLexie185Mode16Avec24Lexie269(SArbre* noeud, SArbre* dependant);
// A dependant of category 35 or 21 of the head's category and of the same
// lexeme (Mot::EstMemeLexieQue); with the bool, the head's second category
// is not given, so the head's own category is compared.
bool MemeAdverbeRepete(SArbre* noeud, SArbre* dependant, bool secondaire);
// Mot::EstMemeLexieQue on the two head words.
bool MemeLexieQueAutre(SArbre* noeud, SArbre* autre);
// The object child ends where the dependant starts and its word is a noun
// (45), else false; true when the child has no right dependant, only right
// children of functions 137 and 85, or a noun on its right edge; otherwise
// false, after x 50 % when it has no right child of function 248, 206 or 87.
bool ObjetNominalJouxteDependant(SArbre* objet, SArbre* dependant);
// Node tests of the verb: SansFilsDroit, VerifieVerbeFini and no auxiliary
// child; then true for a mood bit 1 or 4; for a mood of exactly 2, tense 2 or
// known lexeme 285 or 185.
bool VerifieModeSansAuxiliaire(SArbre* noeud, SArbre* dependant);

// Weighing steps.
// x 40 % when the head word is known lexeme 110, x 40 % for the pair's
// cooccurrence bit 0x08, x 70 % for bit 0x40. True.
bool PondereSelonLexie110EtRelations(SArbre* noeud, SArbre* autre);
// x 50 % unless the subject (the head, or its child of function 270 for a
// verbal head) and the other node's right child of function 277 both carry
// the sense trait 1645, or both 1511.
void PondereSelonSemantiqueSujet(SArbre* noeud, SArbre* autre);
// N a coordination, E its epithet. When N stands on its last conjunct: the
// weight is set back to 128 for (E's number mask 2 and N's 1) or (E's gender
// mask 1 and N's 2); else x 85 % when both gender masks are 2 (the fixed
// gender test of the conjuncts is not given: not every conjunct passes it),
// else x 85 % when both number masks are 1. On another conjunct the fixed
// test of N's children with E answers false: nothing.
void PondereNomsCoordonnes(SArbre* coordination, SArbre* epithete);
