#pragma once
// The mood that a word requires of the clause it introduces, where the
// lexical stage sees the word, «que», the subject pronoun and the verb:
// the subjunctive after «il faut que», «je veux que», «pour que», «bien
// que» («il faut que vous venez» → «veniez»), the indicative after «après
// que» («après qu’il soit parti» → «est»), the imperfect, not the
// conditional, after the «si» of condition («si je serais» → «étais»),
// the present where the main clause is in the present, the future or the
// imperative («si vous auriez des questions, lisez…» → «avez»). The
// words and what they require are lexical traits that the lexicon compiler
// gives from its reviewed list (modes-introducteurs.txt): 2339 the
// subjunctive, 2334 the indicative, 2337 the «si» of condition; 2345 only
// at a clause's start, 2338 only right after a preposition. Where the
// written verb has no reading in the mood required, its readings as
// written are set aside and a variant in that mood, of the same verb,
// person and number, is added with its detection and marked
// (Mot::MetsFormeGouvernee: the introducer vouches for it), so that the
// analysis, complete or in pieces, takes it.

class Analex;

// Runs over the analyser's token range once the variants are added.
void RetientModesRequis(Analex& analex);
