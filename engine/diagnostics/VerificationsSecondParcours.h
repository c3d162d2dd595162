#pragma once
// The node checks of the second tree walk. VerifieExpressionsDuNoeud runs on
// every node of the finished tree, in a fixed order: the «que» of the spoken
// language, the missing «ne», «que» for «dont» or «à quoi», the builders of
// the fixed expressions (ExpressionsSecondParcours.h), the plural complement
// after «de», the place of «en» before «être», «pareil que», the plural
// complements of some nouns, month names and «ces» for «ses». A head word
// is replaced (the proposed correction) only when its replacement reading
// exists; without one no detection proposes it. Missing children or parents
// make a step false and the next step runs.

#include <cstdint>

class SArbre;
struct typLien;

// `lien`: the node's walk record (its node, function, entry flags and
// parent records); `force`: the walk's flag, which opens the checks of level
// 1 whatever the settings.
void VerifieExpressionsDuNoeud(const typLien* lien, bool force);
// A relative «que» (function 78) where «dont» is needed.
void VerifieQueAuLieuDeDont(const typLien* lien, bool force);
// Whether a negation written without «ne» is signalled.
void VerifieNeManquant(const typLien* lien, bool force);

// The missing «ne» of the node signalled for its walk record (its parent
// record copied with it); `liaison`: a liaison may hide the «ne».
void SignaleNeManquantDuLien(const typLien* lien, SArbre* noeud, bool liaison, bool force);

// Child tests of the searches: the child's function is 78 (77) and its head
// word a relative pronoun (word category 126).
bool EstLien78PronomRelatif(SArbre* fils, uint16_t fonction);
bool EstLien77PronomRelatif(SArbre* fils, uint16_t fonction);
// The child is an infinitive (mood 16) written without «ne» (flag 0x80).
bool EstInfinitifMarque(SArbre* fils);
