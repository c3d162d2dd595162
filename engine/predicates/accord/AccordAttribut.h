#pragma once
// The tests built on the agreement controller searches: whether an
// infinitive's subject or an attribute must agree, and the node an
// attribute or a participle takes its agreement from (its support).

#include <cstdint>

class SArbre;
struct MaillonParcours;

// The link's node is an infinitive verbal node under function 74 or 76 of
// a parent whose head word has trait 2672, and the parent's complement
// governs it (see the body). With trait 1330 on the parent's head word the
// weight of the root node of the link chain is weighed by 75 %.
bool SujetInfinitifAccorde(const MaillonParcours* lien);
// A child (under its function) that calls for the agreement of the
// attribute of its parent: a walk callback of AccordAttributVerifie.
bool FilsExigeAccord(SArbre* fils, uint16_t fonction);
// The attribute N of a subject (its link `lien`) must agree: a multi-step
// test by N's head word, then by its node category.
bool AccordAttributVerifie(SArbre* n, const MaillonParcours* lien);
// The support of the agreement of `noeud` under `gouverneur` (`lien` the
// governor's link, may be null): true when a support is found, stored in
// `support` (cleared first; steps that refuse before leave it untouched).
// With `tolerant`, a governor without a complement (74, 271, 45) answers
// true with no support, and so does a subject search that finds none. May
// weigh the candidate by 75 % and 50 %.
bool DonneSupportAccord(SArbre* gouverneur, const MaillonParcours* lien, SArbre* noeud, SArbre** support,
                        bool tolerant);
