#pragma once
// One-node tests of the third series written by hand: the members of
// NoeudsFilsTroisiemeSerie.membres whose test reads the child that a
// child-set test reports together with the node, the order of two nodes,
// an out parameter, more than one scalar or a chain of links. Each is false
// for no node unless its comment says otherwise; an out parameter is
// written only as its comment says.

#include <cstdint>

class SArbre;

// Child-set tests.

// Known lexeme 895; every child (comma pauses skipped) has function 270 and
// one exists: of node category 45, before the node.
bool EstLexie895AvecSeulSujetNomAvant(SArbre* noeud);
// A verbal node of known lexeme 320 whose children (comma pauses skipped)
// are of function 270 or 35, one of 270 being known lexeme 79 or 366 and
// before the node; tense and mood exactly 1 (présent, indicatif).
bool EstVerbeLexie320AvecSujetLexie79Ou366(SArbre* noeud);
// Known lexeme 1056 whose children (comma pauses counted) are of function
// 45, 77 or 47 (with `etendu`, failing that: 45, 77, 47 or 95, comma pauses
// skipped); the attribute (45) is known lexeme 475, masculine, without
// children, and ends where the indirect object (a left child of 77 of node
// category 108 or 149) begins, which ends where the node or its auxiliary
// begins; with `etendu`, a left child of function 95 of known lexeme 527.
bool EstLexie1056AvecFils45Et77Contigus(SArbre* noeud, bool etendu);
// Unless the node is an ordinal whose head word is of neither category 75
// nor 74: category 45 (nom) with another reading over the span of known
// lexeme 150 or 452. Then every child (comma pauses counted) has function
// 110, 30, 186 or 14 and a determiner (110) with trait 1066 exists.
bool EstNombreOuNomAvecDeterminantTrait1066(SArbre* noeud);
// Trait 548 with an introducer; the determiner (left child of 110) and the
// children as the introducer asks: after a preposition, with trait 556 and
// a left child of 197, a determiner of trait 1066 and mark 0 or of known
// lexeme 510 and a plural node or determiner; after known lexeme 166, a
// determiner of category 69 or 71 and children of 110, 223 or 137; after
// 263, the same with trait 556 and a determiner that is not known lexeme
// 1137, else children of 223 or 137 only.
bool EstNomTrait548AvecIntroducteurEtDeterminant(SArbre* noeud);
// Right children (comma pauses counted) of function 85, 137 or 294 only; a
// marked right child of 137 gives true; else the first right child of 85
// of node category 407, with trait 996, or, without a right child of 137,
// naming a place (EstNomPropreDeLieu).
bool ComplementDroitLieuOuTrait996(SArbre* noeud);

// Introducer tests.

// `*complement` receives the right child of function 85, else of 108, else
// of 106 (null when there is none, and for no node; nothing is written
// through a null `complement`); the answer is
// EstCategorieArbre407PronomIntroduitParLexie642 of that child.
bool ComplementDroitEstPronomIntroduitParLexie642(SArbre* noeud, SArbre** complement);
// Node category 387 gives true. X, the right child of 85 (else 91), must
// exist (with `sansMarques`, passing SansMarques18F00000); neither the node
// nor X is determined nor has a child of function 184; their head words are
// nouns (45) of the same lexeme. With `introduit`, X passing
// IntroducteurEstLexie420_335_917_263 gives true; with `sansMarques`, X
// introduced by known lexeme 166 gives whether the node's introducer is of
// category 6. Else false.
bool EstNomRepeteAvecComplement85Ou91(SArbre* noeud, bool introduit, bool sansMarques);
// A coordination stands for its first conjunct. Node category 338 with a
// left child of function 95 whose head word is of category 174 (conjonction
// de subordination) with trait 1363: true, `*avec973` set when that word
// also has trait 973 (left as it was otherwise).
bool EstSubordonneeIntroduiteParTrait1363(SArbre* noeud, bool* avec973);
// Node category 391 or 322 after a preposition (an introducer of node
// category 5); a title noun (45 with 1641 and 1668 or a significant
// capital), else an adjective (51) that may take a capital and reads also
// as MotEstNomASemantique1641Hors1668; feminine (bit 2), number exactly 1;
// a determiner with trait 1066 and gender bit 2 right after the
// introducer, and right before the node or before a left child of
// function 222 (node category 2, 1641) right before the node.
bool EstTitreFemininApresPreposition(SArbre* noeud);

// Determiner and complement tests.

// DeterminantATrait1066HorsCategorieArbre255 and the determiner's number
// mask equal to the code.
bool DeterminantTrait1066DeNombre(SArbre* noeud, uint16_t nombre);
// Known lexeme 269 with a left child of function 23, of known lexeme 813,
// ending where the node begins.
bool EstLexie269AvecFils23Lexie813Contigu(SArbre* noeud);
// Every left child (comma pauses counted) of function 18 or 23; a left
// child of 18 passing EstLexie277Ou234OuLexie826AvantParticipe with the
// node gives true; else trait 993.
bool ComplementGauche18Ou23(SArbre* noeud);
// Trait 1186 with a left child of function 138 of node category 75 or 74
// ending where the node begins.
bool ATrait1186ApresOrdinal138(SArbre* noeud);
// Trait 2681, mark 0x2 clear, the cooccurrence (relation 1, code 2616)
// offered; then no child of function 74 gives true, one whose entry has
// flag 0x100 gives whether it is unmarked; else false.
bool ATrait2681SansComplement74Marque(SArbre* noeud);
// The child of function 270 exists and EstAttributTrait2663EnChaine holds
// for (node, that child).
bool EstAttributTrait2663AvecSujet(SArbre* noeud);

// Verbal, morphology and neighbour tests.

// Not after a form of sort 1 (EstPrecedeDeMotDeSorte); known lexeme 110,
// number exactly 1, a left child passing NoyauEstPronom150EnFonction262.
bool EstLexie110SingulierAvecFils262(SArbre* noeud);
// A left child of function 17; else, with mark 0x20000 or 0x40000, a
// descendant passing EstCoordonneAdverbialValide with this node; else the
// left child of function 66 (else 65) with trait 1048.
bool AComplementCirconstanciel(SArbre* noeud);
// AComplementCirconstanciel (`*plus` untouched); else, each setting
// `*plus` and giving true: mark 0x100 with no child of function 245, or a
// right child of 74, 271 or 45 (the first of node category 405) before
// it; node category 436 introduced by known lexeme 319; node category 338
// with a left child of function 95 of known lexeme 1049.
bool AComplementCirconstancielOuPlus(SArbre* noeud, bool* plus);
// Category 68 (nom propre); a sense with 1560 gives true; a sense with 1811
// is needed, trait 346 refuses; a number without bit 1 needs a variable
// number; gender exactly 2 gives true; then a first vowel, not "y", else
// no trait 1230.
bool EstNomPropreDeRegionElidable(SArbre* noeud);

// Called by the members above.

// Known lexeme 110 (or any head word with `toutNoyau`) with a left child of
// category 150; an infinitive (mood exactly 16) gives true; the subject
// (given, else the left one with `gaucheSeul`, else the one on any side)
// must pass NoyauEstLexie200Masculin; with `toutNombre` true, else the node
// and the subject of number exactly 1.
bool VerbeLexie110AvecSujetLexie200(SArbre* noeud, SArbre* sujet, bool gaucheSeul, bool toutNombre, bool toutNoyau);
// Trait 2670, or VerbeLexie110AvecSujetLexie200 or
// Lexie200MasculinAvecMarque4 of (node, subject), gives true; else, with a
// subject passing NoyauEstLexie200MasculinSingulier, a node of trait 2663
// without 2496-2498 (and an attribute of trait 2512 without 1862 in its
// senses, when it has one) whose complement of function 76, else 93,
// passes the same test in its turn. A chain has at most one link per token
// of a sentence: a longer one (a cycle in a malformed tree) gives false.
bool EstAttributTrait2663EnChaine(SArbre* noeud, SArbre* sujet);
// The callback of the descendant walk (`fonction` is the visited node's
// link): mark 0x20000 or 0x40000 on the node and on none of its children;
// a determiner (55) before the other node gives true; else an adverb of
// category 36 or 37, without trait 993, not known lexeme 326, 108 or 962,
// and, for function 60, before the other node.
bool EstCoordonneAdverbialValide(SArbre* noeud, SArbre* autre, uint16_t fonction);
// NoyauEstLexie277Ou234; else known lexeme 826 with the other node's head
// word of category 208 (participe passé).
bool EstLexie277Ou234OuLexie826AvantParticipe(SArbre* noeud, SArbre* autre);
