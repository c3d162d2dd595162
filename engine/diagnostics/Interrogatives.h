#pragma once
// Checks of interrogative clauses on verb nodes of the second walk: «est-ce
// que» or an inverted subject in an indirect question, the place of the
// interrogative word and of the subject in a direct question, and a
// complement pronoun placed after a negative imperative.

struct typLien;

// The errors the analyser marked on the verb's node of the link; the walk
// flag enables the checks of indirect questions.
void VerifieInterrogatives(const typLien* lien, bool drapeauParcours);
// The familiar-register remark on a complement pronoun after a negative
// imperative.
void VerifiePronomApresImperatifNegatif(const typLien* lien);
