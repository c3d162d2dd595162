#pragma once
// The hour or determined noun group that the date and hour conditions
// admit beside a date («le 3 mars à midi», «lundi, le jour de la fête»),
// installed by the rule base as AdmissionsEnAttente::heureOuNominalDetermine.

class SArbre;

// A node headed by a word of the hour («heure», «midi», «minuit»: «à dix
// heures», «vers midi»), or a noun group with its determiner: a common or
// proper noun head (word category 45 or 68) with a determiner («le jour
// de la fête», «la veille»). Refused: a bare noun («jour», which a date
// reads as its own word), a node headed by another word (an adverb, a
// verb, a number alone).
bool EstHeureOuGroupeDetermine(SArbre* noeud);
