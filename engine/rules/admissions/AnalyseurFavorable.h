#pragma once
// The state of the calling thread's analyser that the sentence-end and
// opening-word conditions ask for before they admit a pair without its
// place at the edges of the sentence, installed by the rule base as
// AdmissionsEnAttente::etatAnalyseurFavorable.

// An analyser is at work on this thread in its ordinary steps: not
// completing an ellipsis, not yet at the recovery steps that re-read the
// sentence around a break (its step counter at most 7, the last
// relaxation of the combinations), its work budget not spent. Refused
// without an analyser, and in those other states: the conditions then
// keep to the pairs that span the sentence from its start to its end.
bool AnalyseurEnEtatFavorable();
