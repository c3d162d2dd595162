#pragma once
// The attachment predicates of the dependants that follow a verbal head as
// direct object (relation 1), attribute (2), real subject or complement (6,
// 7, 8, 9) and a few subject cases: the dependants of categories 64, 112,
// 131 to 133, 356 to 431, 469 and 642 on the right of their head. (head,
// dependant, relation kind 0-15) -> true to let the relation stand; outside
// 0-15 and for a relation not named, false. They may weigh the candidate,
// add its marks, set its category or the indicator word of the rule under
// way on the paths stated, and never change a node. The entries of the
// attachment table that hold each are given with it.

class SArbre;

// 379 right.
bool RattacheADroite379(SArbre* tete, SArbre* dependant, int relation);
// 133 right.
bool RattacheADroite133(SArbre* tete, SArbre* dependant, int relation);
// 131, 132 right.
bool RattacheADroite131(SArbre* tete, SArbre* dependant, int relation);
// 112 right.
bool RattacheADroite112(SArbre* tete, SArbre* dependant, int relation);
// 642 right; sets the candidate category 297 on its stated path.
bool RattacheADroite642(SArbre* tete, SArbre* dependant, int relation);
// 356, 370, 372, 378, 387 right.
bool RattacheADroite356(SArbre* tete, SArbre* dependant, int relation);
// 64 right.
bool RattacheADroite64(SArbre* tete, SArbre* dependant, int relation);
// 424, 425, 426, 431 right.
bool RattacheADroite424(SArbre* tete, SArbre* dependant, int relation);
// 420, 422 right (and the body of the predicate of 428).
bool RattacheADroite420(SArbre* tete, SArbre* dependant, int relation);
// 469 right.
bool RattacheADroite469(SArbre* tete, SArbre* dependant, int relation);
// 405 right; ORs 0x2000 into the rule's indicator word on its stated path.
bool RattacheADroite405(SArbre* tete, SArbre* dependant, int relation);
