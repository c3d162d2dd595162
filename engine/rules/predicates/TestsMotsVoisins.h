#pragma once
// The word tests of the rule conditions written by hand that also look at
// the readings just before or just after the word (the rows of tables/ name
// them "externe"). Each is false for no word; a word at the first or last
// token finds no reading on that side, and a test that needs one is false.
//
// Four of them call themselves on the next (or previous) readings, along a
// run of pronouns, adverbs or commas. Their "Avec" forms take the memo of
// one call (MemoLectures): the readings at each token of the run are
// searched once, so each reading is decided once, and the memo counts how
// often the test was asked.
//
// The operations of the word under their names here: Mot::EstEnDebutDePhrase
// is Mot::SuitDebutOuMarque, Mot::LexieContientEspace is
// Mot::FormeLexieContientEspace.

class Mot;
class MemoLectures;

// Trait 1039, and the next reading passes the determiner test that the
// word asks for, chosen by the first match: trait 1029 (determiner of trait
// 1083), known lexeme 346 or 1133 (1084), 111 (1087), 702 (1088), 468
// (1086), 1170 (1085), 278 (1299); otherwise 1089. Each is a determiner of
// category 55 of that trait before MotEstPreposition6SansValeur529.
bool MotATrait1039SuiviDeDeterminantAttendu(const Mot* mot);

// An infinitive (category 151, mood exactly 16); or a personal pronoun
// (Mot::EstCategorie108Ou146A150), a word of category 20, or of category 21
// with trait 1042, whose next reading passes this test.
bool MotEstInfinitifApresPronomsOuNegation(const Mot* mot);
bool MotEstInfinitifApresPronomsOuNegationAvec(const Mot* mot, MemoLectures& memo);

// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse; or
// MotEstAdverbeSimpleATrait1022 whose next reading passes this test.
bool MotEstAdjectifApresAdverbes1022(const Mot* mot);
bool MotEstAdjectifApresAdverbes1022Avec(const Mot* mot, MemoLectures& memo);

// MotEstNom1183Ou1184 or category 68; or a comma (184) whose next reading
// passes this test.
bool MotEstNom1183Ou1184OuNomPropreOuVirgules(const Mot* mot);
bool MotEstNom1183Ou1184OuNomPropreOuVirgulesAvec(const Mot* mot, MemoLectures& memo);

// A comma whose previous reading passes this test; otherwise by the bare
// category: 151 and 206 true; 51, 208, 45 and 68 false; any other true at
// the sentence's start or in 152 to 175.
bool MotEstFinDeProposition(const Mot* mot);
bool MotEstFinDePropositionAvec(const Mot* mot, MemoLectures& memo);

// False with Mot::DonneEtat208 set; a word of category 54, 55, 57 or 14
// whose next reading passes MotATrait1064PlurielOuPreposition6SansValeur529;
// any other whose lexeme string holds a space.
bool MotEstDeterminantAvantPreposition(const Mot* mot);

// Known lexeme 226, 1064, 446 or 150 after MotEstDeterminantDefiniOu62: true;
// otherwise known lexeme 475, 463, 446, 150 or 192, or trait 1001: whether
// the previous reading passes MotATrait1064SingulierMasculin.
bool MotEstLexieQuantitative(const Mot* mot);

// In this order: category 133, 63, 131 or 132; 129 with trait 1090; 53 that
// is known lexeme 510, 890, 432 or 931; 51 without another reading that
// passes MotEstParticipePasse208 or MotEstParticipePasse205OuAuxiliaire207;
// 69 or 71. Otherwise a determiner (53) of trait 1066 and number exactly 1
// followed by MotEstNomATrait1166.
bool MotEstQuantifiant(const Mot* mot);

// In the callback form of the searches, the search's argument a node: a
// noun (45) whose gender mask shares a bit with the node's and whose number
// mask shares one with the node's. False without a node.
bool MotEstNomAccordeAvecNoeud(Mot* mot, void* noeud);
