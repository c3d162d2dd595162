#pragma once
// Mac file type and creator codes, kept in the "user.elvorin.type" and
// "user.elvorin.createur" extended attributes where the file system allows
// them. Where it does not, the codes are dropped: a file without them is an
// ordinary file.

#include <string>

#include "platform/sys/CodesQuatreCar.h"

namespace plat {

// Gives the file at the path (links followed) its type and creator codes.
// False when the file system keeps no extended attributes (the codes are then
// dropped) or the file cannot be reached.
bool MetsTypeCreateur(const std::string& chemin, OSType type, OSType createur);

// Reads the codes of the file at the path (links followed); a code that is
// not kept reads as 0. False when neither code is kept.
bool DonneTypeCreateur(const std::string& chemin, OSType* type, OSType* createur);

}  // namespace plat
