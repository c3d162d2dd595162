#pragma once
// The verb's complement or subject that a qualifying dependant takes up,
// installed by the rule base as AdmissionsEnAttente::donneComplementRepris.

class SArbre;

// The node a qualifying word beside a verb qualifies («Je la trouve
// belle»: «la»; «Il a rendu la salle propre»: «la salle»; «Elle est
// arrivée fatiguée»: «Elle»), first found: the verb's direct object
// (function 74), its complement of function 271, its subject's attribute
// (45), an object pronoun child (word category 131, 125, 127 or 126), then
// the subject (270) of the clause when one is given, else of the verb.
// A node is taken only when its gender and number meet the dependant's
// where both are definite («belles» does not take up «la salle»), so that
// no attachment rests on a disagreement the check would then report. True
// with the node written to `repris` (may be null); false when none is
// found. The last flag is not read.
bool TrouveComplementQualifie(SArbre* verbe, SArbre* proposition, SArbre* dependant, SArbre** repris, bool option);
