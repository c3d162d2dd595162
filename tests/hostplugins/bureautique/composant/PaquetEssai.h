#pragma once
// The extension package put into a test's user installation: unopkg run on
// that installation (never the machine's), as the unprivileged user when
// the tests run as root (unopkg refuses a user installation to root), who
// is given the test's folder first.

#include <string>

namespace essai {

// unopkg's output for `arguments` on the user installation `profil`, with
// `maison` as its home; it ends with «statut=» and unopkg's exit status.
std::string Unopkg(const std::string& arguments, const std::string& profil, const std::string& maison);
// The folder and everything in it given to the unprivileged user when the
// tests run as root; nothing otherwise.
void DonneAuNonPrivilegie(const std::string& dossier);

}  // namespace essai
