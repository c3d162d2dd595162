#pragma once
// The record of what is installed in the engine: each installable of a lower
// layer (an Installe… function that a higher layer calls at start-up with its
// implementation) notes here whether it now has one, and so does each entry
// of an installed record of tests. The seam lists of the layers (the
// coutures.table beside their sources) name what is not installed and what
// it waits for; the start-up test compares them with this record. Noting is
// rare (installations) and locked; nothing on the analysis path reads it.

#include <string>
#include <string_view>
#include <vector>

// Notes that the installable `nom` now has an implementation (`installe`)
// or has none (a null installed, or one taken away).
void NoteInstallation(std::string_view nom, bool installe);

// Whether `nom` was noted, and whether its last note gave an implementation.
bool EstInstallationNotee(std::string_view nom);
bool EstInstalle(std::string_view nom);

// The names noted with an implementation, in name order.
std::vector<std::string> DonneInstallations();
