#pragma once
// The platform file layer: the file operations of the storage layer's
// Fichier (declared in engine/lexicon/Fichier.h), the text-output subclass
// FichierMultiOS (base/io/FichierMultiOS.h) and the attribute look-up that
// follows symbolic links.

#include <sys/stat.h>

#include <string>

#include "engine/lexicon/Fichier.h"

// Most links followed in a row before a look-up gives up (a cycle of links
// fails instead of looping).
inline constexpr int kMaxSautsLiens = 40;

// The attributes of a path (lstat). When suisLiens is set and the path is a
// symbolic link, the attributes of its destination, resolved again while it
// is a link; a destination that does not begin with "/" is taken from the
// folder that holds the link. False when the path or a destination is
// missing, or after kMaxSautsLiens links (errno ELOOP).
bool DonneAttributsChemin(const std::string& chemin, bool suisLiens, struct stat& attributs);
