#pragma once
// Relations of two nodes written by hand: the members of
// RelationsDeuxNoeuds.membres that the rows cannot say, those of three or
// four arguments and the test on a tree-walk link (MaillonParcours: the
// governor's link, null at the root, the node, its function in the governor
// and the flags of its entry). "node" is the first argument, "other" the
// second. Each is false for no node (first argument) or no link; a second
// node is read only where its comment says, and is false there when absent.
// Members that weigh the candidate (PondereCandidat) change nothing without
// an analyser on the calling thread.

#include <cstdint>

class SArbre;
struct MaillonParcours;

// The other node's head word is an interjection (1), or its initial
// category is 1. Then true unless a comma followed by nothing comes after
// the node while the other node opens the sentence; in that case false for
// a node passing NoyauATrait1177Et1127Ou1247 or headed by a first name (68
// with 1783), and for known lexeme 1123 true exactly when the node has
// children.
bool AttacheApresInterjection(SArbre* noeud, SArbre* autre);
// With `sigle`, the other node's head word must be a short acronym. True
// when some right dependant of the node, or a node below it, passes
// PronomPersonnel109Personne2IntroduitEloigne with the other node. Else the
// other node must open the sentence, be a proper noun (68) with children of
// 194 only unless it passes NoyauATrait1177Et1127Ou1247, and not be followed
// by a proper noun; then true when a reading after it passes
// MotEstPronom113AccordeAuVerbeSuivant.
bool NomPropreEnDebutSuiviDeNom(SArbre* noeud, SArbre* autre, bool sigle);
// True for a head word without every proper-noun class; false when its
// lexeme's form holds a space; a head word of case code 2 in a node that is
// not detached asks NomPropreEnDebutSuiviDeNom of (other, node, true); else
// true.
bool NomPropreAdmisDevant(SArbre* noeud, SArbre* autre);
// A node without children, the code 137 and a significant capital; then
// the other node's head word a proper noun (68), passing
// NoyauATrait1177Et1127Ou1247, of trait 1208, 1187 or 1201, else of 1183 or
// 1184 together with 1181.
bool SansFilsEnMajusculeSousFonction137(SArbre* noeud, SArbre* autre, uint16_t code);
// The link's function 194 gives true; 193 true unless the governor's head
// word is a noun (45) that may take a capital with trait 1183 or semantic
// 1677. Then a right child of 194 or 193; a right child of 41 of node
// category 71 with trait 1201 or 1187; a place or star name refused; a
// right complement of 85 of node category 407 right after the head word
// without descendants of 248, 206 or 87 decides with `admis` (and a
// determiner of 1066 when it has one); last the right child of 137, a
// marked child or SansFilsEnMajusculeSousFonction137.
bool MaillonAdmisSelonComplements(const MaillonParcours* maillon, bool admis);
bool NoyauEstLexie646AvantComplement2553(SArbre* noeud, SArbre* autre);
bool EstLexie1093AvecComplement74Pronom148EtAutreTrait1450(SArbre* noeud, SArbre* autre);
// A head word of semantic 1703 or 1717 with a left child of 197. The other
// node an adjective (51) passing NoyauEstLexie475_463_446_150_192OuTrait1001
// gives true; else it must be a determiner (53) without trait 1066, of
// gender 1 and number 1, and the node's left child of 138 must pass that
// test.
bool ComplementSemantique1703Ou1717AdmisDevant(SArbre* noeud, SArbre* autre);
// False for a head word whose associated word has trait 58 or 105-112, and
// for ComplementSemantique1703Ou1717AdmisDevant; false when the genders
// share a bit; then another reading over the head word's span passes
// EstVarianteDAccordGenreDifferent with it.
bool GenresDisjointsAvecAutreLecture(SArbre* noeud, SArbre* autre);
bool NomPropreArbre379FemininAvecMasculin(SArbre* noeud, SArbre* autre);
// A node of number 1. True for trait 1064, 1068, known lexeme 510, node
// category 63, or trait 1072 with a value of trait 442 other than 32; trait
// 1066 required; true without the head word's second mark 0 (its initial
// state bit 0); else the other node has no left child of 224.
bool SingulierAdmisDevantAutre(SArbre* noeud, SArbre* autre);
// A coordination; with `toute` true. Else of kind 8 or 4 with exactly two
// conjuncts: true for SingulierAdmisDevantAutre of (other, node) or
// NoyauATrait1072EtTrait442DeValeur32 of the other node; the other node of
// known lexeme 858 asks for kind 8.
bool CoordinationDeuxAdmiseAvecSingulier(SArbre* noeud, SArbre* autre, bool toute);
// The other node defaults to the node's left child of 110 (none: false).
// Trait 1114 and a left child of 234; trait 568 with the other node of 1066
// and number 1 gives true; without 556, a non-French speaker below skill 2
// and known lexeme 338 are required; then the other node of 1066 and
// number 2.
bool NoyauATrait1114AvecComplement234EtDeterminant(SArbre* noeud, SArbre* autre);
// The other node's gender 2 against the node's 1, or 1 against 2, that
// nothing explains: not a variable gender; a head word that is not a plain
// noun must be a proper noun (68) of 1774 when of 1677 or without 1645; not
// of reading kind 1-5 nor form flag 1; no other reading over the span
// passing EstVarianteDAccordGenreExact; a masculine other node must be a
// singular determiner of 1066 right before the node. Then a proper noun
// gives true, 1711 or 1664 false, 1645 without trait 345 false, a
// significant capital true; last, case code 2 on a form of at most 4
// bytes without a space nor a hyphen.
bool GenresOpposesNonExpliques(SArbre* noeud, SArbre* autre);
// The other node of node category 407, the node of known lexeme 685 or 757;
// a marked child gives true; else a determiner of 1066 singular for traits
// 1296 and 303, plural for 304 (EstArbre407AvecDeterminant1066DeNombre).
bool NoyauEstLexie685Ou757AvecArbre407Determine(SArbre* noeud, SArbre* autre);
// c = the node's right child of 74, of known lexeme 397, whose children are
// a singular determiner of 1066 only. Without `contigu`, true when the
// other node comes after c's head (SArbre::Precede); with it, true exactly
// when c's head word ends where the other node starts.
bool ComplementDirect397DetermineAvant(SArbre* noeud, SArbre* autre, bool contigu);
bool NoyauEstLexie110AvecComplementDirect397(SArbre* noeud, SArbre* autre);
// The other node of node category 407 without the marks 0x18f00000 and the
// node with a right child; then by the other node's head word (237, 1711, a
// proper noun also read as a noun of 1711, 915, 407, 1156, trait 1364 or
// 1111) and the node's rightmost descendant or right edge, in order.
bool ComplementAdmisParArbre407(SArbre* noeud, SArbre* autre);
bool NoyauATrait1110AvantSemantique1641(SArbre* noeud, SArbre* autre);
bool PrecedeComplementDeClasse632(SArbre* noeud, SArbre* autre);
bool ParticipeSansFilsGaucheAdmisPar(SArbre* noeud, SArbre* autre);
// Node category 331, or a head word of trait 1016 without children right
// before the other node (and not of known lexeme 1066) or before a
// cardinal, go to the complement's test; a head word of 1016 without
// children before a node of category 511 gives true; else the node must
// pass EstLexie269AvecFils23Lexie813Contigu with its left child of 23 right
// after a preposition 4, 5, 6 or 8. The complement's test: node category
// 511 or 86, NoyauEstLexie832Ou825, else right children of 14, 146, 144,
// 145, 105 or 23 only.
bool ComplementAdmisApresTrait1016(SArbre* noeud, SArbre* autre);
// The other node neither known lexeme 696 nor a cardinal. Node category
// 405: semantic 1862 in a sense gives true; without right children and
// with 1511 in a sense, a node failing NoyauATrait1166OuEstFraction needs a
// head word without trait 1195. Node category 250: true. Class 636: true,
// except that a head word of 1195 or passing NoyauATrait1166OuEstFraction
// asks for 1862 in a sense. Node category 404 of known lexeme 1133: all
// children of 227. Otherwise false.
bool NoyauEtComplementCompatiblesEnNombre(SArbre* noeud, SArbre* autre);
bool EstArbre512OuComplement138Ou515Admis(SArbre* noeud, SArbre* autre);
// A first name (1783), or trait 2164 or semantic 1700 at the sentence end;
// false when ATrait2681SansComplement74Marque of the other node; then only
// children of 110, the determiner of trait 1072, value 1 of trait 442 and
// number 1.
bool NomPropreOuTrait2164AvecDeterminantValeur1(SArbre* noeud, SArbre* autre);
bool NoyauEstLexie726Ou1416AvecDeterminant1064(SArbre* noeud, SArbre* autre);
// True for EstDeterminantATrait1064Singulier or a plural cardinal; unless
// EstDeterminantATrait1064EtNombre with 2 or node category 526, known
// lexeme 961 or 307 is required; then the other node's head word is not
// known lexeme 407.
bool DeterminantSingulierOuCardinalAvantNonLexie407(SArbre* noeud, SArbre* autre);
// (s, n, categorie), the category being the one that the caller reads for n:
// true for 33, 140, 143, 150, 435, 446, 450 and 454; 21, 35 and 41 with a
// head word of 1677; 453 when n's leftmost descendant fails
// NoyauEstPreposition6; 45 with NoyauTitreNonPrecede. Then the introducer
// tests of 1677 and IntroducteurAdmisParNom (use A; may weigh the
// candidate), and for class 634 the senses 1677, 1511 without 1862, or
// 1645 with trait 372 and a singular determiner of 1066 after s of known
// lexeme 104.
bool ComplementAdmisSelonCategorieEtSemantique(SArbre* s, SArbre* n, uint16_t categorie);
// DeterminantSingulierOuCardinalAvantNonLexie407 of (second, first); the
// third node of node category 405 and known lexeme 338 with children of 227
// only.
bool DeterminantSingulierAvecComplement405Lexie338(SArbre* premier, SArbre* second, SArbre* troisieme);
// Whether the name or title n is accepted beside o by its determiner, its
// traits and its senses; weighs the candidate by 45, 25, 85 or 75 % on the
// steps that say so.
bool NomOuTitreAdmisAupresDe(SArbre* n, SArbre* o);
// y of known lexeme 693 or 1117 at the start or after a wide boundary; y
// not after a strict one, or after a comma that follows a conjugated form,
// is a penalty: false when `strict`, else a weight of 75 % when
// `peutPonderer`. Then x of node category 68 or 511 (a determiner of 1066
// or a proper-noun head word) or 424 at the sentence end; a head word of y
// of reading kind 1 weighs 85 % when `peutPonderer`.
bool NoyauNomPropreAdmisAvecLexie693Ou1117(SArbre* x, SArbre* y, bool peutPonderer, bool strict);
