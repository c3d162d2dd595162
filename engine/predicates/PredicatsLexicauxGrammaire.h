#pragma once
// Installs, for the word checks of the lexical stage, the grammar predicates
// that they ask about a reading (PredicatsLexicaux). Called once by the
// start-up of the engine; later calls install the same record again.

void InstallePredicatsLexicauxGrammaire();
