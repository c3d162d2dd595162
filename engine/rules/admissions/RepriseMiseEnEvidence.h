#pragma once
// The taking-up pronoun of an element put in relief, installed by the rule
// base as AdmissionsEnAttente::estPronomRepriseDe.

#include <cstdint>

class SArbre;

// Whether the pronoun node `pronom` (a node below the verb, under function
// `fonction`) takes up the element `detache` put in relief at an edge of
// the clause («Ce livre, je l’ai lu», «Je le connais bien, ce garçon»,
// «Partir, je le veux»). Asked once the pronoun's word is known to be one
// that may take up (EstPronomRepriseDe). Refused:
// - without both nodes or their head words, or when the pronoun lies
//   inside the element (it cannot take up what holds it);
// - when nothing sets the element apart from its clause: it is neither
//   detached (SArbre::EstDetache) nor separated by a comma on the side of
//   the clause (a comma after an element before the clause, before an
//   element after it). A group glued to its verb is that verb's
//   complement or a noun's, not an element put in relief («la meilleure
//   manière d’apprendre», «un système de fichiers»);
// - when the pronoun's persons are known and share none with the element's
//   (a noun group or a clause without persons of its own is of the third):
//   «Paul, je…», the first person does not take up a noun group;
// - for a pronoun that is not neutral: when the element is a verb or a
//   clause, unless the pronoun is the neutral «le» («Partir, je le
//   veux»); and when the gender or the number of both is definite (1 or
//   2) and they differ («Ce gâteau, elle les mange»: «les» is plural).
// The neutral pronouns («ce», «c’», «cela», «en», «y») take up any element
// set apart, a noun group as well as a clause («Apprendre, c’est utile»).
bool PronomReprendElementDetache(SArbre* pronom, SArbre* detache, uint16_t fonction);
