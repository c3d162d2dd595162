#pragma once
// The checks of the second mark word's bits 0 to 5, 8 to 10, 14, 15, 18 to
// 25, 28 and 29 (16 and 17: the determination check), with the test of a
// subject placed after its verb as an incise (f: the frame of the marked
// node n, w its head word; "lowered to p": the root's weight × ⌊p × 1.28⌋ /
// 128).

#include <cstdint>

class SArbre;
struct typCadreNoeud;

bool VerifieMarqueSecondaire0(const typCadreNoeud* f);
bool VerifieMarqueSecondaire1(const typCadreNoeud* f);
bool VerifieMarqueSecondaire2(const typCadreNoeud* f);
bool VerifieMarqueSecondaire3(const typCadreNoeud* f);
bool VerifieMarqueSecondaire4(const typCadreNoeud* f);
bool VerifieMarqueSecondaire5(const typCadreNoeud* f);
// Bit 8 (a verb before a colon): linked by function 143, or the tree's root.
bool VerifieMarqueSecondaire8(const typCadreNoeud* f);
bool VerifieMarqueSecondaire9(const typCadreNoeud* f);
bool VerifieMarqueSecondaire10(const typCadreNoeud* f);
// Lowers to 60 % (always true) when n has no subject (function 270) and a
// node below its left children may be its subject set after it as an
// incise.
bool VerifieMarqueSecondaire14(const typCadreNoeud* f);
bool VerifieMarqueSecondaire15(const typCadreNoeud* f);
bool VerifieMarqueSecondaire18(const typCadreNoeud* f);
bool VerifieMarqueSecondaire19(const typCadreNoeud* f);
bool VerifieMarqueSecondaire20(const typCadreNoeud* f);
bool VerifieMarqueSecondaire21(const typCadreNoeud* f);
bool VerifieMarqueSecondaire22(const typCadreNoeud* f);
bool VerifieMarqueSecondaire23(const typCadreNoeud* f);
// A verb whose subject s (left, function 270; a relative pronoun stands for
// its antecedent) and attribute p (right, function 235) share a gender bit
// and a number bit keeps its weight; one shared bit only: lowered to 70 then
// to 50; neither, and every other case: lowered to 50. Always true.
bool VerifieMarqueSecondaire24(const typCadreNoeud* f);
// Refuses the tree. The mark is left on a noun by an epithet of the other
// gender when another reading of the noun might agree, and taken away when
// a later join settles the noun's gender with the epithet's
// (RetireMarque0x2000000SiGenreAccorde); a finished tree that still
// carries it joins an epithet to a noun it does not agree with.
bool RefuseMarqueSecondaire25(const typCadreNoeud* f);
bool VerifieMarqueSecondaire28(const typCadreNoeud* f);
bool VerifieMarqueSecondaire29(const typCadreNoeud* f);

// `c`, under a link of `fonction`, may be the subject of n set after it:
// function 129, c set apart as an incise (SArbre::EstDetache) and not
// ending where n begins; a participle (205) n with an auxiliary shares a
// gender bit with c, another n is a verb (151); the numbers share a bit.
bool EstSujetPostposePossible(SArbre* c, SArbre* n, uint16_t fonction);
