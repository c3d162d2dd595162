#pragma once
// The flag word of each syntactic function code 0-299:
// - 0x0001: the function is unique under a head (a head takes no second
//   dependant with it);
// - 0x0002: a complement whose dependants the analyser tries to re-attach by
//   cooccurrence when their governor is rebuilt;
// - 0x0004: how a coordination meets the rules of the function: a
//   coordinated dependant of it is handed over once, whole, and a
//   coordinated governor once per conjunct; without the flag the reverse;
// - 0x0008: its rules are tried first within their pair and its attachments
//   take part in the combination test.

#include <array>
#include <cstdint>

inline constexpr uint16_t kFonctionUnique = 0x0001;
inline constexpr uint16_t kFonctionCooccurrence = 0x0002;
inline constexpr uint16_t kFonctionDependantEntier = 0x0004;
inline constexpr uint16_t kFonctionPrioritaire = 0x0008;

// The constant table (300 words).
extern const std::array<uint16_t, 300> DrapeauxFonction;

// Makes the table the one that the node and rule code read through
// DonneDrapeauxFonction; done once by the analyser's start-up.
void InstalleDrapeauxFonction();
