#pragma once
// The verb that admits a real subject after it (an impersonal
// construction: «il en manque deux», «il en faut trois»), installed by the
// rule base as AdmissionsEnAttente::verbeAdmetSujetReel.

class SArbre;

// A verb node that admits a real subject after it, its real subject not
// attached yet (the cooccurrence relation of a real subject not filled):
// a verb of the impersonal expressions («il faut», «il y a», «il s’agit»:
// EstExpressionImpersonnelle, its subject «il» not required yet, since it
// may attach later), a verb of the reviewed list of verbs construed with a
// real subject (donnees/verbes-sujet-reel.table: «manquer», «exister»,
// «rester»…), or a verb whose cooccurrence set awaits the real-subject
// relation (kind 8). Refused: a node that is no verb, a verb construed
// with an object and never with a real subject («il en mange trois»:
// «trois» is its object), a verb whose real subject is already attached.
// The rule that asks (the real subject after «il en», Cond273SujetReel)
// checks the subject «il» and the pronoun itself.
bool VerbeAttendSonSujetReel(SArbre* verbe);
