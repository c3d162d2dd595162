#pragma once
// Time, calendar and process questions, and small text utilities.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "base/text/UniChaine.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Processus.h"

using OSType = plat::OSType;
using ProcessSerialNumber = plat::ProcessSerialNumber;

// facteur × (ticks since the system started, 60 per second) ÷ 60, in
// unsigned 32-bit arithmetic (the product wraps before the division).
// 60 gives a clock in ticks, 100 one in hundredths of a second.
uint32_t DonneTempsActuel(uint32_t facteur);

// Today's year, month (1-12) and day (1-31) in the local time zone. (The
// weekday that callers elsewhere may ask with it is not given: none asks.)
void DonneDateActuelle(int& annee, int& mois, int& jour);

// Leap years: none up to year 0, the Julian rule up to 1582, the Gregorian
// rule after. (Named EstAnneeBissextile elsewhere.)
bool EstBissextile(int annee);

// Answered by NumeroJour for a month outside 1-12.
inline constexpr long kNumeroJourInvalide = LONG_MIN;

// The continuous day number of a date: 15 October 1582 (the first Gregorian
// day) is 1 and 4 October 1582 (the last Julian day) is 0; dates before are
// Julian. Day 1 was a Friday; ((n + 4) mod 7) + 1 numbers the weekdays from
// Sunday 1 to Saturday 7. (Named JoursDepuisEpoque elsewhere.)
long NumeroJour(int jour, int mois, int annee);

// -1, 0 or 1 as the first date (year, month, day) is earlier than, equal to
// or later than the second.
int CompareDates(int annee1, int mois1, int jour1, int annee2, int mois2, int jour2);

// The system version as a 16-bit binary-coded-decimal value (0x1068 for
// 10.6.8), asked once.
uint16_t DonneVersionSysteme();

// True when a running process has the creator code; psn then identifies the
// first one in the order of the process table.
bool TrouveApplication(OSType createur, ProcessSerialNumber& psn);

// True when the test accepts the description of a running process; psn then
// identifies the first one accepted.
bool TrouveProcessusSelon(const std::function<bool(const plat::DescriptionProcessus&)>& test, ProcessSerialNumber& psn);

// Copies the bytes from curseur into destination up to the separator, the
// end byte or a NUL byte, and terminates the copy with 0. The copy keeps at
// most capacite - 1 bytes (the rest of the field is skipped); nothing is
// written when capacite is 0. A separator is consumed; the end byte and a NUL
// byte are not. Answers true when the cursor moved.
bool ExtraisChamp(const char*& curseur, char separateur, char fin, char* destination, size_t capacite);

// Converts a counted text (longueur -1: up to the NUL) from codageSource into
// the destination buffer of taille bytes in codageDestination, cut at a whole
// character so that the terminator fits. Answers the destination.
char* ConvertisCodage(const char* source, int longueur, UniChaine::eCodage codageSource, char* destination,
                      unsigned int taille, UniChaine::eCodage codageDestination);

// Timers kept for the callers that time their phases: they measure nothing.
void DemarreChrono(int noChrono);
double DonneChrono(int noChrono);  // always -1: no measurement
