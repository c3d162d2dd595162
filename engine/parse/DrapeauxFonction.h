#pragma once
// The flag word of each syntactic function code 0-299:
// - 0x0001: the function is unique under a head (a head takes no second
//   dependant with it);
// - 0x0002: a complement whose dependants the analyser tries to re-attach by
//   cooccurrence when their governor is rebuilt;
// - 0x0004: a complement function (a dependant of it under a coordination is
//   seen once, for the whole);
// - 0x0008: its rules are tried first within their pair and its attachments
//   take part in the combination test.

#include <array>
#include <cstdint>

inline constexpr uint16_t kFonctionUnique = 0x0001;
inline constexpr uint16_t kFonctionCooccurrence = 0x0002;
inline constexpr uint16_t kFonctionComplement = 0x0004;
inline constexpr uint16_t kFonctionPrioritaire = 0x0008;

// The constant table (300 words).
extern const std::array<uint16_t, 300> DrapeauxFonction;

// Makes the table the one that the node and rule code read through
// DonneDrapeauxFonction; done once by the analyser's start-up.
void InstalleDrapeauxFonction();
