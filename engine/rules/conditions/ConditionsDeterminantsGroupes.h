#pragma once
// The determiner conditions of a noun group (functions 110 and 113) and the
// complement of function 104, which asks the determiner test with the two
// nodes exchanged. The head is the noun side, the other node the determiner;
// the conditions are declared with the others in the generated
// ConditionsReglesBinaires.h, and this header gives the determiner test to
// the conditions of other families that call it.

class SArbre;

// Whether the other node may determine the head: false to refuse. On its way
// it may weigh the candidate (70 or 90 %) and, for a past participle head
// word, OR 2 into the marks the new node does not inherit; those effects
// stay when it refuses late.
bool VerifieDeterminant(SArbre* tete, SArbre* autre);
