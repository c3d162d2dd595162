#pragma once
// The adverb placed before an adjective, a participle or another adverb
// that it modifies (functions 23 and 18): comparatives built on a word that
// is already one («plus meilleur», «moins pire»), adverbs that rarely
// modify an adjective or an adverb, «plus bien», «beaucoup» and «autant»,
// the familiar variants of «de bonne heure», «bien tôt» against «bientôt»,
// and redundant pairs. An adverb placed after its word is left alone.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The adjective or participle `modifie` and the adverb before it; called
// by the rule of the link (VerifieAdverbeModificateur).
void VerifieAdverbeDevantAdjectif(const typCadreNoeud* lien, SArbre* modifie, SArbre* adverbe, uint8_t passe);
