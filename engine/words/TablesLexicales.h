#pragma once
// The release of the process-wide tables of the lexical stage, when the last
// user of the lexicon goes (the dictionary query interface, the engine's
// teardown).

// Deletes the lexicon's shared decoders and releases the other process-wide
// tables: the lexicon data and its header, the known lexemes, the fixed
// readings, the cooccurrence and sense-degree tables. The next
// analyser that initialises itself builds them all again. Only when no
// analyser and no reading made by one is in use.
void LibereTablesLexicales();
