#pragma once
// The marks that the checks before parsing put on readings, the lowering of
// the noun readings of the next word, and the direction of a dash.

#include <cstdint>

class Analex;
class Mot;

// The marking actions, in the callback form of Analex::AppliqueSiLectures
// (the argument is not read): each ORs its bits into the reading's flag
// word (the word that a node built on the reading copies into its first
// mark word) and answers true; a null reading is left alone.
// - 8 (bit 3);
bool MarqueControle8(Mot* mot, void* argument = nullptr);
// - 9 (bits 3 and 0);
bool MarqueControle9(Mot* mot, void* argument = nullptr);
// - 5 (bits 2 and 0);
bool MarqueControle5(Mot* mot, void* argument = nullptr);
// - bit 35, which makes the reading a boundary for MotEstFrontiere.
bool MarqueControleSuite(Mot* mot, void* argument = nullptr);

// The readings of the next ten words after the word (fewer at the end of
// the sentence) get bit 35: each next word is the first retained reading,
// not of kind 1 to 5, starting where the one before ends, and every
// retained reading at its token is marked. A token that holds only readings
// of kind 1 to 5 ends the marking.
void MarqueMotsSuivants(const Mot* mot);

// The next word that is a noun (MotEstNom45, readings of kind 1 to 5 left
// out) keeps `pourcentage` percent of its weight, and so does every other
// retained noun reading starting at its token that ends no later.
void PenaliseNomSuivant(const Mot* mot, Analex& analex, uint32_t pourcentage);

// Flag 8; flag 4, or trait 2671 without category 208 (participe passé);
// category 151 (verbe), 205 (participe passé), 206 or 207 (auxiliaire);
// and another reading at the token passes
// AutreLectureMemeCategorieEtModeCommun with the word as reference.
bool MotMarque8Et4AvecLectureMemeMode(const Mot* mot);

// The direction of the dash at a token (true: opening): the first token
// opens and the last one closes; a dash glued to the word before it and
// followed by a blank closes; any other dash takes the direction opposite
// to that of the dash before.
bool DonneSensTiret(const Analex& analex, int32_t position, bool sensPrecedent);
