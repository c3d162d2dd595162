#pragma once
// The verb endings of the lexicon: a built-in table of 118 names of twelve
// Mac Roman bytes each ("assé", "issé", "ussé", "é", ..., "isses") and the
// list of their addresses that the inflection builders walk.

inline constexpr int kNbTerminaisonsVerbales = 118;
// The ending class of ending name i is i + kPremiereClasseTerminaison: classes
// 0 to 4 are the paradigm-pair codes (the end of a list and the four shared
// lists).
inline constexpr int kPremiereClasseTerminaison = 5;
inline constexpr int kTailleTerminaisonVerbale = 12;

// The built-in table, in the lexicon's order (NUL-padded Mac Roman names).
extern const char (&kNomsTerminaisonsVerbales)[kNbTerminaisonsVerbales][kTailleTerminaisonVerbale];

// The table the lexicon works with: null until InitialiseTerminaisons points
// it at the built-in table.
extern const char (*gTerminaisonsVerbales)[kTailleTerminaisonVerbale];

// The addresses of the 118 endings in table order followed by a null
// pointer; null until ConstruisListeTerminaisons.
extern const char* const* gListeTerminaisonsVerbales;

// Builds gListeTerminaisonsVerbales from gTerminaisonsVerbales, once per
// process (later calls keep the list already built; the table must be set
// first). Fails only when memory runs out.
void ConstruisListeTerminaisons();
