#pragma once
// The services that the agreement of determiners and epithets asks and that
// no library answers yet: each answers neutrally (no test holds), so that the
// checks that call them stay silent where they would need them. They wait
// for tests not written anywhere yet.

class Mot;

// --- Readings (the word services).

// Bit 2 of the word's third indicator byte.
bool ABit282EnAttente(const Mot* mot);
