#pragma once
// What the analyser notes in the candidate state when a head H takes a
// dependant N under a function f, before the new node's mark words are
// composed: the marks the node gains (mark word 1 of the candidate,
// `marquesAAjouter`), the first and second marks it loses (words 3 and 4,
// `marquesARetirer` and `marquesEtatARetirer`) and the first and second
// marks of N it does not inherit (words 5 and 6, `blocageTransmission` and
// `blocageTransmissionEtat`). The notes only set bits; the analyser clears
// the words with the rest of the candidate for every rule it tries. A null
// node notes nothing. Also the expected result category of the candidate
// taken from a node.

#include <cstdint>

class SArbre;

// The functions present under H: for f among 211, 212, 51, 130 and 12 none
// of N's marks is inherited; 238 and 85 block N's first mark 0x80, 203,
// 264 and 282 its second mark 0x200; a verbal H blocks 0x800 and 0x10000
// it already carries (the first with ArbreAMarque14OuFilsGaucheMarque11,
// the second with a left child of that mark) and loses second mark 0x200
// for a dependant that has it under 203, 264 or 282; an adjective head of
// mark 0x80 whose right child 82 (or child 83) has 0x80 and is not verbal
// blocks 0x80 outside 45 and 46; H's second marks 0x4000000 and 0x8000000
// are not inherited again from a verbal dependant with an expected function
// and a circumstantial complement (the first of them, through
// AComplementCirconstancielOuPlus, also giving first mark 0x20000000000
// when more than the complement was found).
void NoteFonctionsPresentes(SArbre* tete, SArbre* noeud, uint16_t fonction);
// The presence of the dependant N: see the steps in the code. The marks
// removed are first marks 0x100000000, 0x800, 0x80 and 0x1000, and second
// marks 0x80, 0x100 and 0x40000.
void NotePresenceDependant(SArbre* tete, SArbre* noeud, uint16_t fonction);
// When the candidate's expected result category is 34 it becomes the
// node's category. True; false for no node (nothing changed).
bool FixeCategorieAttendue(SArbre* noeud);
