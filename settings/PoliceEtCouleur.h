#pragma once
// Fonts and colours of the settings, kept without a font system: a font is
// a family name and a point size, a colour four calibrated RGBA components
// from 0 to 1. Both are stored in the user defaults as archived data (the
// property-list text of a small dictionary).

#include <cstdint>
#include <string>
#include <vector>

struct Police {
    std::string famille;  // UTF-8; empty: no font set
    double taille = 0.0;
    bool EstDefinie() const { return !famille.empty(); }
    bool operator==(const Police&) const = default;
};

struct CouleurRVBA {
    double rouge = 0.0;
    double vert = 0.0;
    double bleu = 0.0;
    double alpha = 0.0;
    bool definie = false;
    bool operator==(const CouleurRVBA&) const = default;
};

std::vector<std::uint8_t> ArchivePolice(const Police& police);
// False when the data is not an archived font (name missing or empty, size
// missing, negative or not finite).
bool DesarchivePolice(const std::vector<std::uint8_t>& donnees, Police& police);
std::vector<std::uint8_t> ArchiveCouleur(const CouleurRVBA& couleur);
// False when the data is not an archived colour (a component missing or
// outside 0 to 1).
bool DesarchiveCouleur(const std::vector<std::uint8_t>& donnees, CouleurRVBA& couleur);
