#pragma once
// Installs, for the word checks of the lexical stage, the grammar predicates
// that they ask about a reading (PredicatsLexicaux), and registers the word
// predicates under their names for the rows of the homophone table. Called
// once by the start-up of the engine; later calls install the same again.

void InstallePredicatsLexicauxGrammaire();
