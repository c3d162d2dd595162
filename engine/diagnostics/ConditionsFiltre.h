#pragma once
// The decision lists of the display's detection filter: one condition per
// family of filtered detection numbers, evaluated on the node's entry E and
// the tree's list S (FiltreDetections.h). Each tests in a fixed order and
// the first rule that decides ends it; true keeps the node's detections,
// false hides them, and a condition that no rule decides keeps. A test on
// an absent neighbour is false. The constants (weights, text lengths, ranks,
// proportions) say how reliable a detection is in a given configuration of
// the tree; the proportions, single-precision values, are compared with
// double-precision constants.

class ListeNoeudsFiltre;
struct typNoeudFiltre;

// Numbers 48 to 51: the agreement of a verb with its subject.
bool ConditionFiltreSujet(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Number 301.
bool ConditionFiltre301(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Number 140.
bool ConditionFiltre140(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Numbers 71 and 72: adjectives.
bool ConditionFiltreAdjectif(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Number 134.
bool ConditionFiltre134(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Numbers 145 and 146: by node category.
bool ConditionFiltreCategorie(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Numbers 55 to 64: past participles.
bool ConditionFiltreParticipe(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
// Number 131.
bool ConditionFiltre131(const typNoeudFiltre* e, const ListeNoeudsFiltre* s);
