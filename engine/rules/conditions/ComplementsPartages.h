#pragma once
// The complement tests that conditions of several functions share. The node
// test handed to the tree walks, NoyauEstPrepositionDeterminantOuTraitListe,
// is a row of engine/rules/predicates/tables/NoeudsBaseRegles.membres
// (MembresReglesMots.h).

#include "engine/parse/SArbre.h"

// The other as an epithet or attribute of the head: false to refuse. a is
// set by the adverbial-complement condition (59), clear by the cooccurrence
// one (9); with `complet` clear only the refusals are made, no weight.
bool VerifieEpitheteOuAttribut(SArbre* tete, SArbre* autre, bool a, bool complet);
// The head word, of lexeme flag 0 and trait 274, lists the other word's
// lexeme under that trait, the other word has lexeme flag 1, and the head
// ends where the other starts.
bool EstComplementDeLexieTrait274(SArbre* tete, SArbre* autre);
// The complement of function 36 (the other) of the head: true to accept.
// In the cases where the other cannot be such a complement at all it sets
// *sortie (when given) and refuses; the caller clears it before the call,
// and nothing here reads it. Its last step may weigh the candidate (65 %).
bool AnalyseComplement36(SArbre* tete, SArbre* autre, bool* sortie);
