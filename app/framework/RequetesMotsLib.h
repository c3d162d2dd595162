#pragma once
// The framework's word queries on an analyser of their own: the readings of
// a form and the definition of a form or of a reading. Their state (a pool,
// the analyser and its initialisation result, the table of the readings
// given out) is made by InitialiseAnalexLib and destroyed by
// DetruisRequetesMotsLib. A reading is designated across the queries by
// its handle: 1 + its index in that table, which lives as long as the
// pool; a handle outside the table designates nothing.

#include <cstdint>

struct LectureLib;

// Makes the state when missing; the analyser's initialisation result
// (false on any failure).
bool InitialiseAnalexLib();
// The readings of a form (Mac Roman bytes): a block of records in the pool
// and their count (0 for a length of 0 or less, or before the state is
// initialised).
void AnalyseFormeLib(const char* forme, std::int32_t longueur, LectureLib*& lectures, std::int32_t& nombre);
// The entries related to a reading through the definitions table (a
// block of records in the pool and their count): number = the entry's
// number, handle = the handle of the entry's reading, both texts the
// entry's text. None for a record whose number or handle is 0, or before
// the state is initialised.
void DonneLecturesApparentees(const LectureLib* lecture, LectureLib*& lectures, std::int32_t& nombre);
// The definition of the first reading of a form (NUL-terminated, Mac
// Roman), as the engine gives it; "-- Mot inconnu. --" without a reading;
// null before the state is initialised.
const char* DonneDefinitionMotLib(const char* forme);
// The definition of a reading, as a Windows-1252 text in the pool; "--
// Librairie non-initialisée --" for a handle that designates nothing; null
// before the state is initialised.
const char* DonneDefinitionLectureLib(const LectureLib* lecture);
// Builds the character tables; 1.
int InitialiseCaracteresLib();
// Destroys the state (nothing when there is none).
void DetruisRequetesMotsLib();
