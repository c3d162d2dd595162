#pragma once
// The start-up of the analysis engine, once per process, before the first
// analyser is made: the lexicon's folder and decoding tables, the table of
// known lexemes, the maker of the eternal words, the grammar's lexical
// predicates, the per-sentence time budget calibrated on the machine (not
// when a budget counted in work is set before: Analyseur::MetsBudgetTravail),
// the settings every worker's lexical analyser reads, and the rule table the
// analysers parse with.

#include <string>

// Whether the application parses with the rule base (the generated binary
// rule table, its sentence passes and rule services) rather than the small
// built-in table; the check program and the corpus program start with it
// unless given --petite-table (--base-regles names the default and changes
// nothing). Measured on the prose of the French Debian Reference
// (scripts/corpus), the rule base completes 29 sentences of 748 where the
// built-in table completes 6, finds at least as many of each family of
// injected errors (total 55.6 % against 45.5 %) and raises no more false
// alarms; it runs about 0.6 times the built-in table's speed, the cost of
// its rule checks on the chart's pairs. The built-in table is kept for
// comparison.
inline constexpr bool kBaseReglesApplication = true;

// Starts the engine on the compiled lexicon of `dossierDonnees` (the
// lexicon's folder is left as it is when empty), with the rule base when
// `baseRegles`, else the built-in table. Only the first call does the work,
// whatever its folder and table: the analysers' pair index is built once
// from the table installed here, before any analyser or worker starts, so a
// later call cannot change the table under running parses. Every call
// answers whether the lexicon's folder holds a lexicon.
bool DemarreMoteur(const std::string& dossierDonnees, bool baseRegles = kBaseReglesApplication);

// Why the start-up found the lexicon's folder holding a lexicon it could
// not open (the damaged file's name, " : ", the reason), or empty.
const std::string& RaisonLexiqueFerme();

// Whether the start-up installed the rule base (false before it).
bool BaseReglesDemarree();
