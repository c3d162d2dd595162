#pragma once
// The number of a noun G and its determiner (or adjective) D settled
// together, with the number detections of the pair. `determinantRegle` and
// `nomRegle` (only ever set) tell that D's, respectively G's, number was
// changed. The body of the rules' answer to the seam
// ServicesReglesPhrase::AccordeNombreDeterminantNom, which callers use.

class SArbre;

namespace nombre_determinant {

void AccordeAvecLeNom(SArbre* g, SArbre* d, bool& determinantRegle, bool& nomRegle);

}  // namespace nombre_determinant
