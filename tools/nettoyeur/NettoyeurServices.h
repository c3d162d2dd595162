#pragma once
// The fixer of older editions' service declarations. Older editions of the
// application declared entries of a services menu in their bundle's
// information file («NSServices», an array of dictionaries). When the
// current edition is installed, the declarations of the editions recognised
// by the port name of their first entry («Elvorin Ferlo», «Elvorin Darvi»)
// are disabled: the array is kept under the backup key (the application's
// bundle identifier followed by « miseaniveau NSServices», so that it can be
// restored) and removed, and the file is written again atomically.
//
// The applications are the bundles of the application registry
// (plat::RegistreApplications: the folders of $ELVORIN_APPLICATIONS and of
// the installed prefix), listed with the effective identity of the real
// user (plat::UtilisateurReel: «SUDO_UID» under sudo) when the process runs
// as root, so that a folder only that user may read is read as that user
// reads it.
//
// The desktops of this system have no services menu to refresh and no
// service providers to unregister: the declarations in the files are all
// there is.

#include <string>
#include <vector>

namespace outils {

// The bundle folders of the registry's folders, in their order.
std::vector<std::string> TrouveToutesLesApplications();
// Disables the bundle's declarations when it is an older edition; true when
// the file was rewritten.
bool VerifieServices(const std::string& paquet);
// VerifieServices on every application found.
void TrouverElvorins();

// The backup key.
std::string CleSauvegardeServices();

}  // namespace outils
