#pragma once
// The pairwise tests of the general conjunct decision (ConjointGeneral.h):
// two verbs, two adjectives or participles, two clauses, two interjections,
// two indefinites, two groups of category 436, and the small node and word
// tests they share. The coordination is on the left, the new conjunct (the
// dependant) on the right; s is the coordination's secondary category (its
// first conjunct's), c the dependant's category. "Type" is the coordination
// kind of its coordinating words (SArbre::EstCoordinationDeSorteN). Each
// test may weigh the candidate and choose its category
// (ChoisitCategorieCoordination); a null node makes each test false.

#include <cstdint>

class Mot;
class SArbre;

// Two finite verbs or verb groups: their moods, their cooccurrence kinds 1,
// their first-word marks, their subjects and their complements. Weighs the
// candidate; false when the coordination is not a verb.
bool AccepteVerbesCoordonnes(SArbre* coordination, SArbre* dependant);

// Two adjectives or participles (s of class 632, 205 or 73). Sets indicator
// 0x200 of the dependant's head word when both head words are of one lexeme
// with different gender masks.
bool AccepteAdjectifsCoordonnes(SArbre* coordination, SArbre* dependant);

// A participle `b` beside `a` (either order), tested as a past participle
// (category 355) or a present one (500); sets `sortie` to true on success.
bool AccepteParticipesCoordonnes(SArbre* a, SArbre* b, uint16_t categorie, bool& sortie);

// Two clauses (class 622), or a clause beside an adjective or a
// circumstantial complement (category 500); sets `sortie` to true on
// success.
bool AccepteRelativesCoordonnees(SArbre* coordination, uint16_t s, SArbre* dependant, uint16_t c, bool& sortie);

// Interjections (category 1) or noun groups that may be read as ones.
bool AccepteInterjectionsCoordonnees(SArbre* coordination, SArbre* dependant);

// Two groups of category 436 (`meme`: the same category), or a present
// participle introduced by 223 of category 329 (category 500).
bool AccepteCoordination436(SArbre* a, SArbre* b, uint16_t categorie, bool meme);

// Two indefinites of category 63 (category 133), or a coordination of type 8
// without other children before lexeme 268 with a complement of class 636.
bool AccepteIndefinisCoordonnes(SArbre* coordination, SArbre* dependant, uint16_t x, uint16_t y);

// The node holds exactly one conjunct; with `present`, not of type 1; of
// none of the types 4, 8, 1 and without type 32 seen: weight x 50 %.
bool ControleCoordinationSimple(SArbre* noeud, bool present);

// A coordination of type 4, 8, 16 or 1 with at most one conjunct whose
// introducers (when both have one) are of one lexeme number.
bool MemeIntroducteurSiSimple(SArbre* coordination, SArbre* dependant);

// Category k of class 604 outside class 615, or 437 with first-word mark
// 0x800 on the node.
bool EstInterrogatifOuGroupe437Marque800(SArbre* noeud, uint16_t categorie);
// k 511, a coordination of type 4 with one conjunct and a determiner of
// category 255, and a dependant passing EstGroupe370Lexie133Introduit6.
bool EstGroupe511AvecDeterminant255(SArbre* coordination, uint16_t categorie, SArbre* dependant);
// With `meme`, a coordination of type 8 or 4; else false.
bool EstCoordinationDeType8Ou4SiMemeCategorie(SArbre* coordination, bool meme);
// With `coordonnes`, every conjunct may be plural, else every conjunct
// passes EstNombreNonMarque1069; without it the node itself, the same way.
bool PeutEtrePluriel405(SArbre* noeud, bool coordonnes);
bool EstNombreNonMarque1069(SArbre* noeud);

// EstVerbeParticipeAdmis and VerbeImperatifAdmis(node, conjunction, true,
// false).
bool EstVerbeCoordonnableApresVirgule(SArbre* noeud, SArbre* conjonction);
// The functions of a complement that stands before its verb (67 only for a
// node category other than 150).
bool EstFonctionDeComplementAnteverbal(SArbre* noeud, uint16_t fonction);
// Function 110 on a cardinal or a head word of lexeme 348.
bool EstDeterminantCardinalOu348(SArbre* noeud, uint16_t fonction);
// The introducer has a right child of function 156 of word category 5.
bool IntroducteurComposePreposition5(SArbre* noeud);
// IntroducteurComposePreposition6; true when that child's head word has
// trait 1247, else weight x 70 % unless it has trait 1127 or the node may be
// plural.
bool IntroducteurComposePreposition6Humain(SArbre* noeud);
bool EstGroupe391OuIntroduitPreposition5(SArbre* noeud);
bool EstGroupe407OuIntroduitPreposition6(SArbre* noeud);
// Category 1, or another reading over the same span of word category 1 with
// trait 1346.
bool EstInterjectionOuLecture1346(SArbre* noeud);
// The node carries first-word mark 0x20; else an imperative mood without
// cooccurrence flag 1 and without mark 0x40.
bool ImperatifAdmisEnCoordination(SArbre* noeud, uint16_t modes);
// The person masks or the number masks of the two nodes share no bit.
bool PersonnesOuNombresDisjoints(SArbre* coordonne, SArbre* dependant);
// Category 511 with a determiner passing EstDeterminantATrait1064Singulier.
bool EstGroupe511DetermineSingulier1064(SArbre* noeud);
// A head word among the personal pronouns, the node not of category 108.
bool EstPronomPersonnelNon108(SArbre* noeud);
// A noun head word (45) failing NoyauATrait1223Ou1224Ou1227, without a
// sense of semantic trait 1645 unless it has one of 1511, on a determined
// node (flag 0x400).
bool EstNomDetermineSansSensHumain(SArbre* noeud);
// A head word of word category 127, 125, 144, 137, 139 or 141, or lexeme 256.
bool EstPronomInterrogatifOuLexie256(SArbre* noeud);

// Word tests.
bool MotEstDeterminantOuNombre(const Mot* mot);
bool MotEstPreposition4HorsLexie263(const Mot* mot);
bool MotEstLexie263(const Mot* mot);
bool MotEstNombreUn(const Mot* mot);
// A plain noun (MotEstNomSimple) whose number shares a bit with the node's,
// failing Mot::EstEnumere530.
bool MotEstNomSimpleAccordeEnNombre(const Mot* mot, SArbre* noeud);
