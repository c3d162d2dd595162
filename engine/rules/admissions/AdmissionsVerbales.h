#pragma once
// Admission tests that the rule conditions call on a verb and its
// dependant, and the comparative node callbacks. They read the two nodes and
// write only the candidate state of the calling thread's analyser (weight,
// marks, second marks removed). A null node makes each of them false.

class SArbre;

// The verb's head word is lexeme 185, mark 64 can be given to the candidate
// (AjouteMarqueSiCompatible), the verb lacks the first-word mark 0x1000 and
// ADependant10OuParticipeCoordonne536 holds on it; then weight x 75 % unless
// the verb carries the first-word mark 0x100: true. Otherwise false.
bool AdmetAdjectifExclamatifLexie185(SArbre* verbe, SArbre* dependant);

// False when the verb's head word is a past participle (category 205) in a
// simple form (no compound-form flag) and the dependant has right children
// (SArbre::SansFilsDroit without pauses); otherwise as
// AdmetPronomIndefini133Antepose.
bool AdmetPronomIndefini131Antepose(SArbre* verbe, SArbre* dependant);

// True when ADependant10OuParticipeCoordonne536 holds on the verb; else as
// RetireMarque8000DuParticipe on the verb.
bool AdmetPronomIndefini133Antepose(SArbre* verbe, SArbre* dependant);

// For a node whose head word is a past participle in a simple form and
// whose second mark word has 0x8000: that mark goes into the candidate's
// second marks removed, true; otherwise false.
bool RetireMarque8000DuParticipe(SArbre* noeud);

// A node a comparison can bear on: of category 35, 151, 328, 391, 407, 437
// or 511, or whose head word is of category 51 or 208, or of category 129
// whose head word has trait 992. False for no node.
bool NoyauEstComparable(SArbre* noeud);

// Node callbacks: the first-word mark 0x20000 (0x40000), no right child of
// function 238 and a comparable head (NoyauEstComparable).
bool EstComparatifMarque20000SansCorrelative(SArbre* noeud);
bool EstComparatifMarque40000SansCorrelative(SArbre* noeud);

// Every child of function 156 or the node's category 323; and the head word
// has trait 993, 1056 or 1033.
bool EstComplement156OuNoeud323Trait993_1056_1033(SArbre* noeud);
