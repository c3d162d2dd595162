#pragma once
// The introduced group of time among the coordinated complements,
// installed by the rule base as AdmissionsEnAttente::estGroupeIntroduitSeconde.

class SArbre;

// The second kind of introduced group that coordinated complements share
// (the first being that of places and ways, sense 1677): a group that is
// no verb, introduced by a preposition (word category 4, 5 or 6), whose
// head word is a common noun with a sense of a time (moment, duration,
// period, day, season: semantic trait 1862): «en hiver», «depuis deux
// jours», «pendant la nuit». It lets a time group stand beside a time
// adverb or another time group («souvent et en hiver», «trois fois et
// depuis deux jours»). A group of a place («à Paris»), of a thing («avec
// un outil»), a bare noun and a verb are refused.
bool EstGroupeIntroduitDeTemps(SArbre* noeud);
