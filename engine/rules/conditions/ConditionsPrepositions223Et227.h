#pragma once
// The preposition that introduces the group whose core is the head
// (functions 223 and 227): the preposition `autre` on the left, the head
// `tete` on the right.

class SArbre;

// The test shared by the function-223 conditions: the numerals, pronouns,
// determiners and coordinations that may take the preposition, with the
// weights of the doubtful ones. False for a missing node or head word.
bool VerifiePreposition223(SArbre* tete, SArbre* autre);
