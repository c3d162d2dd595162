#pragma once
// The gender and number agreement of an element with a noun when the
// candidate links the noun and a following node: accepted, refused, or
// accepted with a lowered candidate weight (PondereCandidat, 90 or 95 %).
// The antecedent test of a pronoun is EstPronomAntecedentCompatible
// (RefusRattachement.h).

class SArbre;

// Whether p can agree in gender and number with the noun n, the candidate
// linking n and v; `a` asks for the strict reading of a linked v, `s`
// (optional) settles a noun of both genders or numbers. Always true for a
// verbal v, a v of node category 404 or 250, or an interjection; true for p
// the right complement 137 of n that PrecedeComplementDeClasse632 admits.
// Then by G (the genders of n and p meet, or p's head word has mark 2), H
// (the genders of p and v meet, or mark 2), N (the numbers of n and p meet)
// and T (the numbers of p and v do not meet). False for a missing p, n or v.
bool AccordGenreNombreAdmisOuPondere(SArbre* p, SArbre* n, SArbre* v, bool a, SArbre* s = nullptr);
