#pragma once
// The attribute look-up of a path that follows symbolic links, as the file
// layers use it.

#include <sys/stat.h>

#include <string>

// Most links followed in a row before a look-up gives up (a cycle of links
// fails instead of looping).
inline constexpr int kMaxSautsLiens = 40;

// The attributes of a path (lstat). When suisLiens is set and the path is a
// symbolic link, the attributes of its destination, resolved again while it
// is a link; a destination that does not begin with "/" is taken from the
// folder that holds the link. False when the path or a destination is
// missing, or after kMaxSautsLiens links (errno ELOOP).
bool DonneAttributsChemin(const std::string& chemin, bool suisLiens, struct stat& attributs);
