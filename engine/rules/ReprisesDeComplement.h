#pragma once
// The shared step of the rules of a word that takes up an object pronoun of
// its verb (the rules themselves are declared with the rules keyed by
// function).

struct typCadreNoeud;
class SArbre;

// The link's dependant D against the object pronouns of the verb G (its
// direct object, function 74, and its indirect object, 77): the numbers
// and genders settled between them, no propagation; the mismatch of two
// pronouns that disagree with each other, and the politeness «vous» taken
// up in the singular, told apart.
void VerifieAccordRepriseComplement(const typCadreNoeud* lien, SArbre* gouverneur);
