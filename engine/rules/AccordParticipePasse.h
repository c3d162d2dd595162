#pragma once
// How the past participle P of a compound form agrees, run on every
// auxiliary link after the auxiliary's check: participles that never vary,
// «fait» and «laissé» before an infinitive, the participle under «avoir»
// with a direct object before or after it or without one, pronominal
// participles, and the participle under «être» with its subject. X is the
// auxiliary; `lien` the auxiliary's link (its parent is P's own link).

#include <cstdint>

class SArbre;
struct typCadreNoeud;

void VerifieAccordParticipePasse(const typCadreNoeud* lien, SArbre* participe, SArbre* auxiliaire, uint8_t passe);
