#pragma once
// «beaucoup» used where «bien» or «très» is expected before the node it
// modifies: the adverb rules call this stand-in until the check is written,
// and it answers by raising nothing.

class SArbre;

void SignaleEmploiBeaucoupEnAttente(SArbre* modifie, SArbre* adverbe);
