#pragma once
// The complements that an adjective governs through the construction traits
// of its lexeme (codes 2466-2570, each with a weight byte, 128 neutral):
// «facile à faire», «fier de son fils», «prêt à partir». The tests choose the
// construction trait that matches the complement and its introducer, scale
// the candidate by that trait's weight and give the candidate its category.
//
// `appliquer` true: the test is a rule condition and weighs the candidate
// and sets its category; false: a pure test for other conditions, which
// changes nothing on the candidate (but where a step says both modes) and
// refuses a trait whose weight byte is not 128.

#include <cstdint>

class SArbre;

// The complement `autre`, right of the adjective-like `tete`, governed by a
// construction trait of the head word (functions 82 and 84).
bool VerifieComplementIntroduit(SArbre* tete, SArbre* autre, bool appliquer);

// The construction trait for a complement of node category `categorie`
// introduced by `introducteur`: false refuses; the chosen trait is written
// through `trait` only where a row chooses one (left as it was otherwise).
bool ChoisitTraitDeConstruction(SArbre* tete, SArbre* autre, SArbre* introducteur, uint16_t categorie, uint16_t* trait,
                                bool appliquer);

// The adverbial and clause dependants of an adjective head (function 83).
bool VerifieComplement83(SArbre* tete, SArbre* autre, bool appliquer);

// A node test that other conditions hand to their tree walks: the word of
// `noeud` is an adjective (51), bit 10 of its category field is clear, the
// pair is not refused by its trait (424 without 2532 or 2467, 151 without
// 2525) and VerifieComplementIntroduit(noeud, autre, false) holds; a
// complement of category 424 also needs a head word without traits 2510,
// 2509 and 2511.
bool AdjectifAccepteComplementIntroduit(SArbre* noeud, SArbre* autre);

// The head word has trait 433, the other word a sense of semantic trait
// 1703, the head a left child 18 of lexeme 277 or 234, and the other a
// determiner d (left child 110); then whether d is lexeme 307 or 961 or of a
// category of class 583, else whether d passes
// EstDeterminantATrait1064Singulier.
bool TeteATrait433AvecFils18Lexie277Ou234(SArbre* tete, SArbre* autre);
