#pragma once
// XML property lists: the text form of a ValeurPref tree (the form of the
// user-defaults files), and the archived form of a value as data.
//
// Reading faces damaged and hostile files: the text is parsed without
// network access and without entity substitution (an entity reference other
// than the predefined ones makes the list unreadable), nesting is limited to
// kProfondeurMax levels, and every element must be one of the list's kinds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/defaults/ValeurPref.h"

namespace plat {

inline constexpr int kProfondeurMax = 64;

// The XML text of the value (a "plist" document holding it). False, with
// nothing written, when the value is nothing (or holds nothing inside an
// array or a dictionary) or when a string or a key holds a character that
// XML cannot carry (invalid UTF-8, or a control character other than tab,
// line feed and carriage return).
bool EcrisListeProprietes(const ValeurPref& valeur, std::string& texte);

// Reads a "plist" document. False when the text is not a well-formed
// property list; *valeur is then unchanged.
bool LisListeProprietes(const char* texte, std::size_t taille, ValeurPref* valeur);

// A value as archived data (its property-list text) and back.
std::vector<std::uint8_t> ArchiveValeur(const ValeurPref& valeur);
bool DesarchiveValeur(const std::vector<std::uint8_t>& donnees, ValeurPref* valeur);

}  // namespace plat
