#pragma once
// The hyphen between a word and the word of its governing node (the
// parent): colour adjectives, adjectives apposed to a cardinal point,
// prefix-like words joined to a noun, words always joined to the next one,
// locutions, and personal pronouns after an imperative verb. A hyphen
// belongs to the second word of a pair: the word written after a hyphen
// (Mot::AEtatBit4) carries it, and asking for it (Mot::MetsTraitDUnionRequis)
// makes the correction write or keep it. The word's hyphen check
// (Mot::VerifieTraitDUnion) chooses the builder. Each builder tests in a
// fixed order and stops silently at its first failed test; a null node or
// word does nothing.

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// A colour adjective joined to the adjective it qualifies: the hyphen asked
// when written, else the remark that a true colour takes one (gravity 0).
void SignaleCouleurSansTraitDUnion(Mot* mot, SArbre* parent);
// The preposition of known lexeme 166 written with a hyphen.
void SignalePrepositionAvecTraitDUnion(Mot* mot);
// An adjective apposed to a cardinal point right before it (the link's node
// right after the parent): the hyphen asked, explained when missing.
void SignalePointCardinalSansTraitDUnion(const typLien* lien, Mot* mot, SArbre* parent);
// Known lexemes 874 and 1009: under function 21 the hyphen asked on the
// parent's head word (explained on the parent when missing); under any
// other function a hyphen written there is explained as needless.
void VerifieTraitDUnionAvecNom(Mot* mot, SArbre* parent, uint16_t fonction);
// A word (adjective) of trait 991 always joined to the next word (noun):
// the hyphen asked on the parent's head word, explained on the parent when
// missing.
void SignaleTraitDUnionMotSuivant(Mot* mot, SArbre* parent);
void SignaleTraitDUnionNomSuivant(Mot* mot, SArbre* parent);
// An adverbial particle (function 204) after the noun it modifies.
void VerifieTraitDUnionLocution(SArbre* noeud, SArbre* parent);
// A personal pronoun (category `categorie`: 108, 146, 148, 149 or 150)
// around the imperative or infinitive verb node of its parent; `dejaVu`
// false runs the first check that may stop the rule.
void VerifieTraitDUnionImperatif(SArbre* pronom, SArbre* parent, SArbre* verbe, uint16_t categorie, bool dejaVu);

// Node callbacks over the parent's children: the child ends where the
// pronoun node begins and its head word has category 108; or has category
// 148 or 108 with the child's number 1.
bool NoeudPrecedentEstCategorie108(SArbre* fils, SArbre* pronom);
bool NoeudPrecedentEstPronomSingulier(SArbre* fils, SArbre* pronom);
