#pragma once
// The checks of the first mark word's bits 1, 2, 3, 4, 12, 16, 19 and 39,
// with the subject tests they share (f: the frame of the marked node n, w
// its head word; "lowered to p": the root's weight × ⌊p × 1.28⌋ / 128).

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// Bit 1: a head of lexeme 995 needs a masculine subject of lexeme 200 and a
// right child of function 272.
bool VerifieMarque1(const typCadreNoeud* f);
// Bit 2: the personal-pronoun child of category 108 of a verb agrees with
// the subject; it receives first-word mark 2 (even when a later check
// refuses the tree); after an auxiliary of lexeme 110, a pronoun not in the
// third person lowers the tree to 80 %.
bool VerifieMarque2(const typCadreNoeud* f);
// Bit 3: VerifieSujetPronomPersonnel(f, false).
bool VerifieMarque3(const typCadreNoeud* f);
// Bit 4: VerifieSujetVerbe(f, n).
bool VerifieMarque4(const typCadreNoeud* f);
// Bit 12: the subject taken up after the verb.
bool VerifieMarque12(const typCadreNoeud* f);
// Bit 16: a verb carrying neither first-word mark 12 nor 14.
bool VerifieMarque16(const typCadreNoeud* f);
// Bit 19: refuses the tree. The mark is left on a finite verb by its
// complement of function 61 after a relative pronoun, and taken away by
// the faulty-relative rule (243) when that rule gives the verb its inverted
// subject; a finished tree that still carries it lacks that subject.
bool RefuseMarque19(const typCadreNoeud* f);
// Bit 39: w or another reading over the same span has indicator 40.
bool VerifieMarque39(const typCadreNoeud* f);

// The first child of n whose head word is a personal pronoun of category
// 108 agrees with the subject and the verb: it receives first-word mark 3.
// True without such a child, for an auxiliary (206), a word of
// EstCategorie108Ou146A150 or a node of category 205.
bool VerifieSujetPronomPersonnel(const typCadreNoeud* f, bool pondere);
// The subject of verb n (or n as the subject of its parent): see the body.
// `f` may be null (the subject is then n's child of function 270, and no
// mark is written).
bool VerifieSujetVerbe(const typCadreNoeud* f, SArbre* n);
