#pragma once
// The agreement of an adjective or a participle A with the node B it
// depends on, shared by the rules of epithets, attributes, appositions and
// comparisons. The check settles what it can, raises the messages of the
// constructions French treats apart itself (colours, nouns under one
// singular determiner, a modifier of a clause, «tout ce qu’il y a de»,
// coordinated ordinals) and reports through its out flags whether it had to
// change A's number or gender, so that the caller raises its own message.
// The out flags are only ever set: callers clear them first. The frame is
// the rule's link (A's frame under its governor); `applique` chooses between
// the nodes' own numbers and genders and those for agreement.

class SArbre;
struct typCadreNoeud;

void VerifieAccordAdjectifNom(SArbre* a, SArbre* b, const typCadreNoeud* cadre, bool applique, bool& nombreChange,
                              bool& genreChange);

// The two elements of a comparison (the frame's function 238) or of a
// description: A against the element of B it must match; `signale` set when
// the disagreement was raised (70 on A).
void VerifieAccordElementsComparaison(SArbre* a, SArbre* b, const typCadreNoeud* cadre, bool& signale);
