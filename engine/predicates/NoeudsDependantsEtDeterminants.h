#pragma once
// Tests on the dependants of a node written by hand: the members of
// NoeudsDependantsEtDeterminants.membres that read where a child stands,
// the value of a cardinal, a child met by a child-set test that may stop
// early, or a chain of cases on the head word's traits. "det" is the node's
// left child of function 110 (déterminant). Each is false for no node.

#include <cstdint>

class SArbre;
struct MaillonParcours;

// Known lexeme 508 with a determiner passing EstDeterminantATrait1064Singulier
// that ends where the node begins.
bool NoyauEstLexie508AvecDeterminantContigu(SArbre* noeud);
// Known lexeme 407 or 237 whose left child of function 197 has a left child
// of function 232 of known lexeme 234 or 277 and node category 331; then a
// determiner of trait 1066 and number 2, else one passing
// Trait1066EtNombreMarque0PrecedeDePreposition with 1.
bool NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(SArbre* noeud);
// NoyauATrait1066EtNombre with the code and mark 0 on the head word; then
// the left child of function 224 ends where the node begins, or a reading
// of category 5 (préposition) does.
bool Trait1066EtNombreMarque0PrecedeDePreposition(SArbre* noeud, uint16_t nombre);
// With `tousLesFils`: every child of function 110 or 227, else false;
// without: every left child of 110, 227 or 85, or else the head word
// followed by a comma. Then det (the first child of 110) of number 2, not a
// coordination and without children: trait 1064 gives true; else a left
// child of 227 and mark 0 on det's head word.
bool DeterminantPlurielSimpleATrait1064OuMarque0(SArbre* noeud, bool tousLesFils);
// Known lexeme 726, det of trait 1066 and number 2, a left child of
// function 197 that is a plural cardinal of value 35.
bool NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(SArbre* noeud);
// Known lexeme 696 with no right children but comma pauses; a left child of
// function 138 whose head word is an ordinal (73), of value 2 with
// `valeur2`; det of trait 1064.
bool NoyauEstLexie696AvecOrdinalEtDeterminant1064(SArbre* noeud, bool valeur2);
// The steps in order, I223 being Introducteur223HorsLexie642: trait 1429
// (not on known lexeme 1018 unless plural) with no right child of 108 or
// one passing I223: true unless known lexeme 578 heads a coordination
// whose shared head is its last conjunct; class 583: no right child of 106
// or one passing I223; node category 378: a cardinal without det, not a
// noun (76), with no right child of 104 or one passing I223, or trait 1419
// with det of 1064; AdjectifCoordonneAvecDeterminantPluriel1064; then det
// and no right children are needed; 1065 with det of 1064: true; only 447
// and 446 go on, det of 1066, 1072 or 1068 refused; a plural det of 1064
// only for a non-French speaker below skill 2; last, the shared head of a
// coordination not its last conjunct.
bool GroupeATrait1429OuClasse583OuArbre378Admis(SArbre* noeud);
// Det required. Trait 1419 on the head word: a singular det of trait 1066
// or 1064, else a plural one of trait 1064 or 1066 or of known lexeme 307
// or 961. Known lexemes 871, 1007, 1108: a singular det of 1066 or 1064;
// with trait 1375, exactly one of a left complement of 138 and a right one
// of 137, of node category 51 or 208 and without right children. Other
// head words: by traits 1166 (or a fraction), 1195, 2040 and 2102-2104.
bool DeterminantCompatibleAvecNoyauDeNombre(SArbre* noeud);
// Semantic trait 1711; left children of 110, 197 or 116 and right ones of
// 137 or 41 (comma pauses skipped); a complement of 137 of lexeme 150, 996,
// 1092 or 981 and then no right child of 41; a determiner (53) of trait
// 1066 or 1068, singular or before a coordinated 197, with a complement of
// 197 or 116; else a cardinal (69) or number (71) determiner; without one,
// a day of the month (116).
bool NoyauASemantique1711AvecFils110_197_116(SArbre* noeud);

// A right child of function 184 gives true. With NoyauATrait1166OuEstFraction
// and every child of 110, 197, 85 or 106: a determiner of trait 1066 that is
// singular (or the head a fraction, or of trait 1166 with a left child of
// 197) gives true unless a right complement of 85 is outside class 636.
// Else trait 1419 with a determiner of known lexeme 307 or 961.
bool AvecFils184OuFractionOuTrait1419Determine(SArbre* noeud);
// Complement59NomPropreAvantNoyau of the node and its left child of 59.
bool Complement59NomPropreAvant(SArbre* noeud);
// The complement's head word has trait 1301 and another reading of
// category 68 (nom propre) over its span; it comes before the node, which
// passes Lexie361Imperatif1PlurielSansSujet.
bool Complement59NomPropreAvantNoyau(SArbre* noeud, SArbre* complement);
// Complement59NomOuTrait1036AvantNoyau of the node and its left child of 59.
bool Complement59NomOuTrait1036Avant(SArbre* noeud);
// The complement a name of trait 1301 (as above) or a word of trait 1036,
// before the node; then known lexeme 358 gives true, 360 gives
// EstPasseSimpleAccordable of the node, any other false.
bool Complement59NomOuTrait1036AvantNoyau(SArbre* noeud, SArbre* complement);
// First match wins: 185 with a right subject and mark 0x1000 clear; a left
// subject of node category 514, or read also as an interjection before a
// capitalised head word read also as a name of 1645; Lexie541AvecSujetClasse633
// or Complement59NomPropreAvant; a coordination of kind 1; a child of 134
// of node category 342; the left child of 57, of node category 384.
bool AvecSujet514OuNomPropreOuFils134_342(SArbre* noeud);
// Right children of 137, 85 or 193 only, a complement of 137 being of
// trait 996, capitalised or of mark 4. Node category 407 with a capitalised
// head word, a proper noun, or trait 1183 or 1185 with a right child of 193
// or a right complement of 85 passing this test in its turn: true for a
// head word that is not a noun, else with a determiner of 1066. Node
// category 405: a capitalised head word. The complements are followed no
// deeper than a sentence has tokens (a cycle of a malformed tree ends).
bool EstArbre407Ou405AvecComplementsEnMajuscule(SArbre* noeud);
// A noun of trait 2020; then `*complement` receives its child of function
// 40 (null when none; nothing is written for another head word or through
// a null `complement`), which must pass
// DeterminantATrait1066HorsCategorieArbre255.
bool NomAvecComplement40Determine1066(SArbre* noeud, SArbre** complement);
// NomAvecComplement40Determine1066, its out node left aside.
bool NomAvecComplement40Determine1066SansSortie(SArbre* noeud);
// Known lexeme 541 without an auxiliary, mood exactly 1, tense exactly 8,
// number exactly 1, persons bit 1, and the first child of category 150
// ending where the node begins.
bool Lexie541Indicatif3SingulierApresPronom150(SArbre* noeud);
// Whether the introducer I suits the head word, by the head word's traits
// (174-182 for use A, 244-254 for use B) and senses: false for a verbal
// node, node categories 403 and 276 and without I; with A, the titles and
// place names of node categories 391, 429, 390 and 407; for a noun passing
// EstNomIntroduitAvecTrait1127 or EstCategorieArbre347_433OuClasse637Complete,
// the introducers 1363, 458, 145, 166, 263, 284, 1081, 335 and 1151 (a
// proper noun of 1524 or 1647 after 166 with A weighs the candidate by
// 85 %); then, for a noun passing EstNomIntroduitParTrait1127Ou1247, 420,
// 284, 335 and 1081; last, after 166, the traits 175 and 247, the region
// names and the senses 1828 and 1711. Both uses clear: false.
bool IntroducteurAdmisParNom(SArbre* noeud, bool usageA, bool usageB);
// Known lexeme 776 of node category 391 with a determiner of 1066 right
// before it and a right complement of 85 of class 636 that starts where the
// head word ends: false. Then IntroducteurAdmisParNom (use A) gives true;
// an introducer of 1677 with a head word of 1677 in a sense (or of 1645 in
// a sense with every proper-noun class), or an introducer of known lexeme
// 518; a preposition or known lexeme 335, 145 or 612 as introducer with a
// head word of trait 1183, of 1201 and 1677, or passing
// IntroducteurOuNoyauASemantique1677 with the bool; else node category 328
// passing NoyauASemantique1677SansTraitsExclusHorsLexie206.
bool NoyauEstLexie776OuIntroduitSemantique1677(SArbre* noeud);
// r, the right child of function 36, whose head word has mark 4 or second
// mark 4 and whose children are all of function 134; with `trait372`, not
// when both head words have trait 372. Then true when no other reading over
// r's span is known lexeme 689, else when r is not plural (number 2).
bool AvecApposition36SansComplement134(SArbre* noeud, bool trait372);
// Trait 1208, then the first complement that holds: c (right, of function
// 193, else 194) passing FinitAvantNomPropreOuMajuscule from the node and
// FilsDroits193_194_42SansFilsDroit51; p (right, 137) passing it and
// without children; q (right, 85) passing it answers
// EstArbre407Ou405Ou391AvecComplementsEnMajuscule of q.
bool NoyauATrait1208AvecComplementEnMajuscule(SArbre* noeud);
// Whether a walk link's node (n) is admitted with its children, first match
// wins: a bare leaf at the root (function 0) with no other reading over its
// span; children of 203 or 202 only with one of 203 and a right one of 202;
// with a determiner, a head word without trait 2016 or a singular
// determiner of trait 1066; 914 after an epithet (138) of 755; trait 1108
// under function 36 with link flag 0x1. Then only known lexeme 653 goes on:
// with no marked child entry and link flag 0x40 clear, whether some child
// entry has flag 0x40; otherwise true. False for no link or no node.
bool MaillonAccepteFils202_203_110_138(const MaillonParcours* maillon);
// Refuses a coordination, a complement of 197 when `sansQuantifieur`, right
// children of 51 or 41, trait 1212 and known lexemes 1046 and 1047; a head
// word of 1183 also read as a noun unless it is 561 and the next reading
// lacks mark 4; accepts trait 1218 without 990, or with a right child of 193
// or 194. An epithet P (left, 138) must be capitalised or 1046 (and 1046
// not with mark 4 on the head word); it weighs the candidate by 50 % unless
// P is a capitalised 1046 before a head word of 1783. Then a right child R
// of 194 of semantic 1524: false with a right child of 51, else the
// candidate weighs 90 % when R is of 1645 in a sense and ends the sentence,
// 50 % otherwise, and true. The weighing is done only when `applique` and
// with a current analyser; the answer is the same either way.
bool AccepteEtPondereSelonComplements138Et194(SArbre* noeud, bool sansQuantifieur, bool applique);
// A title head of trait 1183 or 1184 (or 1187 at the sentence start) with
// its complements: a right complement of 137 of trait 996 unless the head
// has 1186, or 1183 and 1125 with children of 41 and 137 only (the title
// 400 after a capitalised epithet 716 needs neither; a marked complement
// under 1187 is not looked at); left children other than of 138 need
// `admisGauche`. Then the first that holds: 1181 or 1187 with a right
// complement of 193 passing AccepteEtPondereSelonComplements138Et194 (true,
// true) and FinitOuComplement137MarqueFinitAvant; ATrait1186ApresOrdinal138;
// 1125 with a right child of 41, or a right child of 36 of trait 1182 with
// a right child of 41 right after the head; a right complement of 85 passing
// EstArbre407Ou405AvecComplementsEnMajuscule right after the head.
bool NoyauATrait1183Ou1184AvecComplements137_193_85(SArbre* noeud, bool admisGauche);
