#pragma once
// The short attachment predicates: the relation kind with one or two tests
// on the head or the dependant, and the weights they give the candidate
// (OutilsRattachement.h gives the shape, the conventions and the names of
// the operations they read). "Weight p %" is PondereCandidat(p, true); the
// coordination gate is CoordinationDeMemesVerbesEtSujets(head), which makes
// the predicate answer false before any other test; "head admitted" is
// CategorieTeteAdmise(head). Relations not listed answer false.

class SArbre;

// Relation 4: weight 60 %, true. Relations 1, 2, 8: true.
bool RattacheAGauche116(SArbre* tete, SArbre* dependant, int relation);
// Relations 4, 6: true. Relations 2, 8, 9: weight 90 %, true.
bool RattacheAGauche416(SArbre* tete, SArbre* dependant, int relation);
// Relations 2, 8, 9: weight 85 %, then whether the head is admitted.
// Relation 6: whether the head is admitted. Relation 4: true.
bool RattacheADroite137(SArbre* tete, SArbre* dependant, int relation);
// The coordination gate, then RattacheADroite137.
bool RattacheAGauche137(SArbre* tete, SArbre* dependant, int relation);
// RattacheADroite137 with a weight of 90 %.
bool RattacheADroite418(SArbre* tete, SArbre* dependant, int relation);
// The coordination gate, then RattacheADroite418.
bool RattacheAGauche418(SArbre* tete, SArbre* dependant, int relation);
// Relation 4: true. Relations 2, 8: weight 90 %, then whether the head is
// admitted. (Relations 6 and 9 are refused.)
bool RattacheADroite417(SArbre* tete, SArbre* dependant, int relation);
// The coordination gate, then RattacheADroite417.
bool RattacheAGauche417(SArbre* tete, SArbre* dependant, int relation);
// Relation 0: the dependant agrees as the head's subject.
bool RattacheAGauche130(SArbre* tete, SArbre* dependant, int relation);
// Relation 0: the subject test (a finite mood and the agreement). Entries
// 114, 117 and 118 on the left.
bool RattacheAGauche114(SArbre* tete, SArbre* dependant, int relation);
// Relation 0: not NoyauEstLexie541PasseSimpleSingulierApresCategorie150(head).
bool RattacheAGauche374(SArbre* tete, SArbre* dependant, int relation);
// Relation 0: mark 0x1000 of the head's second mark word is clear.
bool RattacheAGauche469(SArbre* tete, SArbre* dependant, int relation);
// Relations 6, 14: the dependant is a compound verb form (mark 0x800).
bool RattacheAGauche38(SArbre* tete, SArbre* dependant, int relation);
// Relation 3: the dependant has none of the marks 0x18F00000. Relation 6:
// weight 85 % unless NoyauATrait191_167_172_197Sans1348(dependant); true.
bool RattacheADroite390(SArbre* tete, SArbre* dependant, int relation);
// Relation 1: weight 85 %, then whether the sentence's flag 8 gives the new
// node the second mark 4. Relation 9: the dependant has no right child of
// function 248.
bool RattacheADroite403(SArbre* tete, SArbre* dependant, int relation);
// Relation 9 only: false when the head's right child of function 74 is a
// noun touching the dependant (PondereNomContiguSansComplement, which may
// weigh); otherwise weight 80 % when the head's right edge holds a noun
// compatible with the dependant (NomCompatibleAvecDependant,
// NomAccordeAvecDependant); true.
bool RattacheADroite455(SArbre* tete, SArbre* dependant, int relation);
// Relation 1: true. Relation 7: whether the head is admitted.
bool RattacheADroite462(SArbre* tete, SArbre* dependant, int relation);
// Relation 2: true. Relation 9: the dependant's category is not 365.
bool RattacheADroite364(SArbre* tete, SArbre* dependant, int relation);
// A dependant of category 362: relation 4 only. Others: relations 2, 8, 9:
// weight 85 %, true; relations 4, 6: true.
bool RattacheAGauche138(SArbre* tete, SArbre* dependant, int relation);
// Relation 2: whether the head is admitted. Relation 4: true.
bool RattacheADroite406(SArbre* tete, SArbre* dependant, int relation);
// Relation 6: true. Relation 8: false unless the head is admitted, then
// weight 60 %, true. Relation 4: the dependant has none of the marks
// 0x18F00000.
bool RattacheADroite404(SArbre* tete, SArbre* dependant, int relation);
// Relations 1, 3: true. Relation 9: whether the head is admitted.
bool RattacheADroite363(SArbre* tete, SArbre* dependant, int relation);
// Relation 0 only, true; before answering, when the head carries neither
// mark 0x80 nor 0x100: weight 85 % when the dependant starts the sentence or
// follows a wide boundary, else 55 %.
bool RattacheAGauche356(SArbre* tete, SArbre* dependant, int relation);
// Relations 2, 9: whether the head is admitted. Relation 6: weight 75 %
// when the head has a right child of function 93 ending at the token where
// the dependant starts; true.
bool RattacheADroite347(SArbre* tete, SArbre* dependant, int relation);
// A pronoun of category 133 before its head:
// 1. A head that is not verbal: false unless it is of category 205, the
//    relation is 1, 2 or 8 and it has no child of function 24; then weight
//    70 % when the dependant may not be singular (number without bit 1), and
//    true, after weight 60 % unless the head starts with its head word.
// 2. A verbal head and a coordination of kind 4: relation 0 only (step 4).
// 3. A verbal head otherwise: relation 0 goes to step 4; relations 1, 2, 8
//    need the infinitive (mood exactly 16), relation 8 weighed by 90 %;
//    weight 70 % unless the dependant may be singular; true.
// 4. The subject: weight 85 % when the head has no effective child and
//    either the dependant is feminine alone (gender 2) and the head word has
//    another reading over its span passing MotNomOuAdjectifFeminin, or the
//    dependant is masculine singular alone and that other reading passes
//    MotNomMasculin or MotAdjectifMasculinPossible; then the subject test.
bool RattacheAGauche133(SArbre* tete, SArbre* dependant, int relation);
