#pragma once
// The «à» + infinitive group (node category 420) that a verb whose words
// end with a participle leaves to that participle, installed by the rule
// base as AdmissionsEnAttente::exclutComplementApresParticipe.

class SArbre;

// Whether the group is excluded from the head: the head's last word is a
// past participle that is not its head word («il a laissé le dossier
// commencé à terminer»: «à terminer» goes with «commencé»). A head ending
// with its own head word, a noun or another word keeps the group.
bool InfinitifLaisseAuParticipeProche(SArbre* tete, SArbre* dependant);
