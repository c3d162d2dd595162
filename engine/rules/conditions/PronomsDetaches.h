#pragma once
// The detached pronoun of lexeme 122 that the juxtaposition and the
// distribution conditions share (defined with the juxtaposition ones).

class SArbre;

// EstLexie122PondereAvantPreposition6 holds (it may weigh the candidate),
// and the node has no children or is delimited (SArbre::EstDetache).
bool EstPronomLexie122Detache(SArbre* noeud);
