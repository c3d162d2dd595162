#pragma once
// The current user's Preferences folder: "Quorel" in the user's configuration
// folder ($XDG_CONFIG_HOME, see platform/sys/Dossiers.h). Files that other
// processes of the product read (the tools-menu configuration) live there.

#include <cstddef>
#include <string>

// The folder's path followed by "/" and, when sousDossier is given and not
// empty, that name and "/". The Preferences folder is created when missing
// (the sub-folder is not). Empty when no home folder can be found, when the
// folder cannot be made, or when sousDossier is not a plain name.
std::string DonneCheminDossierPreferences(const char* sousDossier = nullptr);

// The same path written into a caller's buffer of `taille` bytes, NUL
// included. A path that does not fit is never cut (a cut path names another
// file): the buffer receives the empty text and the answer is false.
bool DonneCheminDossierPreferences(char* tampon, const char* sousDossier, std::size_t taille);
