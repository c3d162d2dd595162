#pragma once
// The start-up of the predicate library: installs every record that it
// fills for the layers below (the word tests of the lexical stage and the
// names of the homophone rows) and the way its word tests reach the
// settings of the sentence under analysis (the current analyser's lexical
// analyser); inscribes the node tests in the name registry and installs the
// node tests that the lexicon's cooccurrence conditions ask
// (ReglesArbrePredicats). Called once by the engine's start-up; a later call installs the
// same again.

void InstallePredicats();
