#pragma once
// What the main bundle's information dictionary says about the program: its
// versions, its name and the two halves of its copyright line. Each reads
// the dictionary at the time of the call; a missing key gives an empty text.

#include "base/text/UniChaine.h"

// "CFBundleShortVersionString": "v" and what follows its first "."; the value
// itself when it has no ".".
UniChaine DonneVersionAffichee();
// "CFBundleVersion".
UniChaine DonneVersionInterne();
// "CFBundleName", else the process name.
UniChaine DonneNomApplication();
// "CFBundleName", else the name given (a program's own name for itself
// where no bundle says it).
UniChaine DonneNomApplication(const char* sansPaquet);
// The application name up to its first space (the same two ways).
UniChaine DonneNomCourtApplication();
UniChaine DonneNomCourtApplication(const char* sansPaquet);
// "NSHumanReadableCopyright" up to its first ",".
UniChaine DonneMentionDroits();
// "NSHumanReadableCopyright" after its first ", " (the whole value without
// that pair).
UniChaine DonneTitulaireDroits();
