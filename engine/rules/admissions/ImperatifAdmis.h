#pragma once
// The verb form admitted beside another node, installed by the rule base as
// AdmissionsEnAttente::verbeImperatifAdmis (the conjunction at the start
// of a sentence, the verb coordinated after a comma, the subordinating word
// before a verb).

class SArbre;

// Whether the verb node `verbe` stands, in the form its moods give, beside
// the node `autre` (a conjunction or a subordinating word; not read):
// - with `imperatif`, an imperative (mood 8) without a subject child is
//   admitted: «Et ouvrez le fichier.», «…, lisez-le»;
// - with both `imperatif` and `fini` (a conjunction at the start of the
//   sentence), a finite verb (indicative, subjunctive or conditional: moods
//   1, 2, 4) with its subject child is admitted too: «Et il part.»;
// - a finite verb asked alone (`fini` without `imperatif`: the
//   subordinating word before a verb, «si tu veux») is refused: admitting
//   it there raised the false alarms on our measured prose from 1.01 to
//   1.30 per 1,000 words, the subordinate clause being read where the
//   sentence has another structure; that pairing waits for its own test;
// - anything else is refused: no verb or no mood, an infinitive or a
//   participle alone («et partir»), a finite verb that lacks its subject,
//   an imperative that has one.
bool AdmetFormeVerbaleAupres(SArbre* verbe, SArbre* autre, bool imperatif, bool fini);
