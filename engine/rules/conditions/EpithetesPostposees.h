#pragma once
// The shared tests of an epithet placed after its noun (function 137, the
// noun N the head and left node, the epithet A the other node); the
// conditions of the rules are declared with the others in the generated
// ConditionsReglesBinaires.h. Both tests may weigh the candidate on their
// way; the weights stay when they refuse late.

class SArbre;

// The epithet A after the noun N: the exclusions (the flag, a quantified
// noun, is handed to EpitheteEstExclue), the nouns of lexemes 658, 1042,
// 469 and 926, N's existing epithet, A's own lexeme, then the weighting of
// the epithet after a noun and its place among N's right complements.
bool VerifieEpithetePostposee(SArbre* nom, SArbre* epithete, bool quantifie);
// The place of the new epithet A among N's right complements of functions
// 85, 87 and 137 and the flag bits of their entries.
bool VerifiePlaceEpithete(SArbre* epithete, SArbre* nom);
