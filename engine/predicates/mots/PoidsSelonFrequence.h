#pragma once
// The weight adjustments of a reading before parsing: a rare reading that
// the lexicon lists beside one of its neighbours regains weight (its
// competitors of the same category lose some), and a reading whose weight
// was lowered for its agreement gets it back when its neighbours agree.

class Analex;
class Mot;

// Raises or lowers the weight of the reading by its frequency and the
// neighbour lists of its lexeme.
void AjustePoidsSelonFrequence(Analex& analex, Mot* mot);
// Restores the weight of the reading when its agreement is confirmed.
void RetablitPoidsSelonAccord(Analex& analex, Mot* mot);
