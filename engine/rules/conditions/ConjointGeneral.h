#pragma once
// Whether a conjunct of any category may continue a coordination that has
// taken its coordinating word (the coordination on the left, the new
// conjunct on the right), what category the coordination takes and how much
// the candidate weakens. A null node makes it false.

class SArbre;

// From the first conjunct's category (the coordination's secondary
// category), the dependant's category and its head word's category: general
// vetoes, then the tests by family (verbs, adjectives, participles, clauses,
// interjections, indefinites, noun groups, complements). `ponderer` is set
// by the caller; the comparative constructions that accept set it to false,
// and the caller then skips the balance weighting of the two conjuncts.
bool AccepteConjointGeneral(SArbre* coordination, SArbre* dependant, bool& ponderer);
