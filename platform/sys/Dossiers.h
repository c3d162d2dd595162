#pragma once
// Folders of the platform: the per-user data folder (the place of the
// "Application Support" folder) and the installed data folder.

#include <sys/types.h>

#include <string>

namespace plat {

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share (the home folder from the password database when HOME
// is not set). Empty when no home folder can be found.
std::string DossierDonneesUtilisateur();

// The user's configuration folder (the place of the "Preferences" folder):
// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config. Empty
// when no home folder can be found.
std::string DossierConfigurationUtilisateur();

// The user the process works for: the decimal «SUDO_UID» when set (a
// process that sudo started), else «PKEXEC_UID» (one that pkexec started),
// else the real user identifier.
uid_t UtilisateurReel();
// The home folder of that user (even when the process runs with another
// identity): $HOME when it is an absolute path and the process runs as that
// user, else the password database's folder of that user. Empty when none
// is found.
std::string DossierPersonnelUtilisateurReel();
// The real user's state folder: $XDG_STATE_HOME when it is an absolute path
// and the process runs as that user, else DossierPersonnelUtilisateurReel()
// followed by "/.local/state". Empty when no home folder can be found.
std::string DossierEtatUtilisateurReel();
// The real user's configuration and data folders, in the same way
// ($XDG_CONFIG_HOME else ~/.config; $XDG_DATA_HOME else ~/.local/share).
std::string DossierConfigurationUtilisateurReel();
std::string DossierDonneesUtilisateurReel();
// The installed data folder: the folder given by MetsDossierDonneesInstallees
// when one was given, else $ELVORIN_DATA when set and not empty, else
// "<install prefix>/share/elvorin".
std::string DossierDonneesInstallees();

// The setting that overrides the installed data folder (an empty text
// removes it). Takes effect for the caches filled after the call.
void MetsDossierDonneesInstallees(const std::string& dossier);

}  // namespace plat
