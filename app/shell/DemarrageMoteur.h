#pragma once
// The start-up of the analysis engine, once per process, before the first
// analyser is made: the lexicon's folder and decoding tables, the table of
// known lexemes, the maker of the eternal words, the grammar's lexical
// predicates, the per-sentence time budget calibrated on the machine, and
// the settings every worker's lexical analyser reads.

#include <string>

// Starts the engine on the compiled lexicon of `dossierDonnees` (the
// lexicon's folder is left as it is when empty). Only the first call does
// the work, whatever its folder; every call answers whether the lexicon's
// folder holds a lexicon.
bool DemarreMoteur(const std::string& dossierDonnees);
