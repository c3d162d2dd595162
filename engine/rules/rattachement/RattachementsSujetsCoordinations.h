#pragma once
// The attachment predicates that join the relation kind to the subject test
// on a verbal head, to the coordination gate, or to tests of the
// dependant's marks and traits (OutilsRattachement.h gives the shape, the
// conventions and the names of the operations they read). "Weight p %" is
// PondereCandidat(p, true); "the gate" is CoordinationDeMemesVerbesEtSujets
// (head): when it holds, the predicate answers false before any other
// test; "the subject test" is SujetPossible, "the infinitive" TeteInfinitive
// (head). Relations not listed answer false.

#include <cstdint>

class SArbre;

// ---- Tests of this family. ----
// False when the dependant has no effective child, the head has no left
// child of function 59 and the dependant is not a coordination; true
// otherwise.
bool AccepteDependantNonNu(SArbre* tete, SArbre* dependant);
// The node has a right child of function 46 of class 632 or of category
// 366 or 367.
bool AFilsDroit46DeClasse632(SArbre* noeud);
// The head's left subject (function 270): none, true; else true only for a
// subject word of category 113 and a dependant at the sentence start or
// after a wide boundary, after weight 75 % when the subject starts where
// the head starts, else 60 %; false otherwise.
bool AccepteSelonSujetGauche113(SArbre* tete, SArbre* dependant);

// ---- Predicates. ----
// True unless the gate holds (the relation is not read). Entries 399, 419,
// 430 and 432 on the left.
bool RattacheAGauche399(SArbre* tete, SArbre* dependant, int relation);
// Relation 2, unless the gate holds. Entries 60 and 65 on the left.
bool RattacheAGauche60(SArbre* tete, SArbre* dependant, int relation);
// The gate. Relation 4: true. Relations 2, 8, 9: weight 85 %, true.
bool RattacheAGauche136(SArbre* tete, SArbre* dependant, int relation);
// The gate. Relation 3: true. Relation 6: weight 90 % when relation 3 is
// still open on the head; true. Entries 140, 361 and 400 on the left.
bool RattacheAGauche140(SArbre* tete, SArbre* dependant, int relation);
// False when the dependant precedes the head and the gate holds; otherwise
// as RattacheAGauche140 without its gate. Both sides of entry 139.
bool Rattache139(SArbre* tete, SArbre* dependant, int relation);
// Rattache139, except that relation 6 also needs the head admitted (else
// false, without weight). Both sides of entry 402.
bool Rattache402(SArbre* tete, SArbre* dependant, int relation);
// False when the dependant precedes the head and the gate holds; true
// otherwise, whatever the relation. Both sides of entry 401.
bool Rattache401(SArbre* tete, SArbre* dependant, int relation);
// The gate. Relation 0: true. Relation 1: weight 50 % unless the
// dependant's category is 360; then whether the head has already taken its
// subject (relation 0 filled). Entries 142 and 360 on the left.
bool RattacheAGauche142(SArbre* tete, SArbre* dependant, int relation);
// The gate. While the candidate's category is 462: relations 1 and 2 only.
// Otherwise relations 1, 2: true; relation 4: false when a left child of
// the head has a word of category 146, else weight 55 % and true; relation
// 8: unless the infinitive.
bool RattacheAGauche125(SArbre* tete, SArbre* dependant, int relation);
// 1. Relation 0: the subject test, then step 3.
// 2. Others: the gate. Relations 1, 2: true with the infinitive; else
//    weight 70 % and AccepteDependantNonNu. Relation 8: step 3.
// 3. False with the infinitive or a child of function 258 on the head; else
//    weight 95 % when AccepteDependantNonNu, 50 % otherwise, and true.
bool RattacheAGauche144(SArbre* tete, SArbre* dependant, int relation);
// Relation 0: the subject test, then step T. Relations 1, 2: the gate, then
// true. Relation 8: the gate, then step T. Step T: false with the
// infinitive, else whether the head has no child of function 258.
bool RattacheAGauche127(SArbre* tete, SArbre* dependant, int relation);
// The gate, then RattacheAGauche127.
bool RattacheAGauche141(SArbre* tete, SArbre* dependant, int relation);
// 1. The gate.
// 2. A head that is not verbal: true only for category 205, relation 1, 2
//    or 8, and no child of function 24.
// 3. Relation 0: false with mark 0x1000 of the head's second mark word,
//    else the subject test.
// 4. Relations 1, 2, 8: the infinitive and a dependant without right
//    dependants; then weight 50 % for a dependant of category 132 not
//    written «rien du tout» (the exact bytes and length); true.
// Entries 131 and 132 on the left.
bool RattacheAGauche131(SArbre* tete, SArbre* dependant, int relation);
// Relation 6 only: true, except that a dependant of category 89 needs a
// hyphen in its word's lexeme form. Entries 89 and 389 on the right.
bool RattacheADroite89(SArbre* tete, SArbre* dependant, int relation);
// Relation 1 only. True when the dependant's word is not a number of 4
// characters, the dependant ends the sentence, every child of the head is
// of function 270 or 47, and either the head is not an infinitive or no
// word of category 146 ends where the head starts; before answering true,
// weight 50 % when NoyauAAutreLectureApparentee(head).
bool RattacheADroite71(SArbre* tete, SArbre* dependant, int relation);
// Relations 2, 4, 6, 7, 9, 11: true. Relation 1: not
// AFilsDroit46DeClasse632(head).
bool RattacheADroite146(SArbre* tete, SArbre* dependant, int relation);
// Relation 6: weight 30 % for a dependant without the marks 0x18F00000 that
// neither starts the sentence nor follows a wide boundary, else 85 %; true.
// Relation 8: weight 50 %; true unless the head is a lone past participle.
// Relation 4: weight 40 % when the dependant's word has semantic trait
// 1677, else 60 %; true.
bool RattacheAGauche404(SArbre* tete, SArbre* dependant, int relation);
// Relation 2 only: weight 40 % unless every left child of the head is of
// function 270, 47 or 48; then whether mark 64 can be given for the head
// and AccepteSelonSujetGauche113 holds.
bool RattacheAGauche123(SArbre* tete, SArbre* dependant, int relation);
// Relations 1, 2: true, except that a dependant whose word is of category 1
// must have no left child of function 178. Entries 1 and 359 on the right.
bool RattacheADroite1(SArbre* tete, SArbre* dependant, int relation);
// 1. The gate.
// 2. A lone past participle as the head: relations 3, 6 and 14 only.
// 3. Otherwise relations 6, 14: true. Relation 3: true at once for a
//    dependant marked 0x800 or 0x10000; else weight 40 % when the dependant
//    is a determined noun (NoyauDetermineParTraits1066_1068_1072(dependant,
//    0), EstNomDeterminePourApposition(dependant, false)), otherwise 70 %
//    when the dependant's word has a sense of trait 1645 and 50 % when not;
//    then a further 70 % for a word of category 68 with a sense of 1677 and
//    none of 1645; true.
// Entries 393, 394 and 634 on the left.
bool RattacheAGauche393(SArbre* tete, SArbre* dependant, int relation);
// The dependant's compound marks are 0x800 and 0x10000.
// 1. Relations 2, 8, 9: false without a compound mark; a lone past
//    participle as the head takes 2 and 9, not 8; other heads all three.
// 2. Relation 4: without a compound mark, weight 40 % when
//    EstNomQuantifiable(dependant), else 60 %; true.
// 3. Relation 6: without a compound mark, weight 30 % for a dependant
//    without the marks 0x18F00000, not at the start nor after a wide
//    boundary, on a head without mark 0x4 whose word lacks trait 2637, else
//    85 %; true.
// Entries 408, 409 and 636 on the left.
bool RattacheAGauche408(SArbre* tete, SArbre* dependant, int relation);
