#pragma once
// The number of a noun G and its determiner (or adjective) D settled
// together, with the number detections of the pair. `determinantRegle` and
// `nomRegle` (only ever set) tell that D's, respectively G's, number was
// changed. The rules' answer to the seam of the same name
// (ServicesReglesPhrase::AccordeNombreDeterminantNom).

class SArbre;

void AccordeNombreDeterminantNom(SArbre* g, SArbre* d, bool& determinantRegle, bool& nomRegle);
