/*
 * Builds a shell command line that runs unopkg, under an unprivileged user id when the process is
 * root, and hands a folder over to that same id beforehand. The id written in the command text
 * must equal the constant used for the ownership change.
 */
#include "tests/hostplugins/bureautique/composant/PaquetEssai.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "tests/hostplugins/bureautique/DocumentsEssai.h"

namespace essai {

namespace {

constexpr uid_t kNonPrivilegie = 65534;

}  // namespace

std::string Unopkg(const std::string& arguments, const std::string& profil, const std::string& maison)
{
    const std::string utilisateur =
        geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME='" + maison + "' " : "";
    return Sortie(utilisateur + std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) + "/unopkg " + arguments +
                  " -env:UserInstallation=file://" + profil + " 2>&1; echo \"statut=$?\"");
}

void DonneAuNonPrivilegie(const std::string& dossier)
{
    if (geteuid() != 0) return;
    std::error_code e;
    if (chown(dossier.c_str(), kNonPrivilegie, kNonPrivilegie) != 0) return;
    // lchown acts on a symbolic link itself, so a target outside the folder keeps its owner.
    for (const auto& f : std::filesystem::recursive_directory_iterator(dossier, e))
        if (lchown(f.path().c_str(), kNonPrivilegie, kNonPrivilegie) != 0) return;
}

}  // namespace essai
