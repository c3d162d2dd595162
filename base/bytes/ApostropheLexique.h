#pragma once
// The apostrophe of the lexicon's words ("aujourd'hui", "quelqu'un", the
// elided "l'"): the lexicon compiler writes every apostrophe of a word so,
// and the lookups (a single form, a sentence's folded copy) read every
// apostrophe-like byte of the text as it before they walk the lexicon
// (NormaliseApostrophes, base/bytes/ComparaisonsPliees.h).

inline constexpr char kApostropheLexique = '\'';
