#pragma once
// The adverb reading that takes the place of an adjective standing alone
// after its noun, installed by the rule base as
// AdmissionsEnAttente::motEstAdverbeAdmis.

class Mot;

// An adverb reading (word category 35, known to the caller) of the
// dictionary, its spelling not guessed (a spelling gap of at most 1, as
// MotSansLectureConcurrente asks): «fort», «juste», «bas», «clair» read as
// adverbs («il parle fort»). The caller then keeps a masculine singular
// adjective alone over the same tokens from standing as a detached
// epithet. An adverb reading that only a guessed spelling gives is
// refused: a typing error does not take the adjective's place.
bool AdverbeLuSansFaute(const Mot* mot);
