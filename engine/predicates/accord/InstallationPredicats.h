#pragma once
// The start-up of the predicate library: installs every record that it
// fills for the layers below (the word tests of the lexical stage and the
// names of the homophone rows) and the way its word tests reach the
// settings of the sentence under analysis (the current analyser's lexical
// analyser); inscribes the node tests in the name registry and installs the
// node tests that the lexicon's cooccurrence conditions ask
// (ReglesArbrePredicats) with the adapters through which those conditions
// read the nodes and readings (InstalleServicesArbreSArbre,
// InstalleServicesMotsMot), the agreement settlement of nodes that the
// lexicon's node services reach (ServicesAccord) and what the analyser asks
// while it parses (ServicesAnalyseur: the vetoes of its rule check, the
// weighing of a candidate by its dependant, the detection of repeated
// words) and the condition of a construction trait that the combination
// check's proposals ask (TestsCombinaisons). Called once by the engine's
// start-up; a later call installs the same again. It lives in the agreement
// library, the top of the predicate libraries, since it installs members of
// them all.

void InstallePredicats();

// Takes back the records InstallePredicats installed for the layers below:
// each answers neutrally again until the next installation (a program whose
// parts need the neutral records after others installed these, such as a
// test program between its suites). The names inscribed in the registry and
// the homophone rows stay: they are the same at every installation.
void RetirePredicats();
