#pragma once
// A number written in letters and repeated in figures between parentheses
// (or the reverse): the figures corrected when their value differs (the
// rule keyed by function 51 is declared by the generated table of rules).

class SArbre;

// The lettered number against the figures that repeat it: when the values
// differ, the figures' word is replaced in place by a copy that carries
// the lettered value, and 86 is raised on it. Nothing for a figures' form
// that does not begin with a digit, or a value missing on either side.
void VerifieValeurNombreEntreParentheses(SArbre* lettres, SArbre* chiffres);
// An amount of the form «… et … cents» (a coordination of kind 4 of two
// members whose last one is written «cent…» or «¢»): the cents amount
// (the last member's child of function 184), `noeud` moved to the first
// member; null, `noeud` unchanged, for any other node.
SArbre* ExtraitCentsDeMontant(SArbre*& noeud);
