#include "integration/trousse/IAActionChangePermission.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

namespace fs = std::filesystem;

std::unique_ptr<IAActionChangePermission> IAActionChangePermission::ActionAvecFichier(
    std::optional<std::string> fichier, std::uint32_t permissions, bool recursif)
{
    return std::make_unique<IAActionChangePermission>(std::move(fichier), permissions, recursif);
}

IAActionChangePermission::IAActionChangePermission(std::optional<std::string> fichier, std::uint32_t permissions,
                                                   bool recursif)
    : mesPermissions(permissions), monFichier(std::move(fichier)), monRecursif(recursif)
{}

bool IAActionChangePermission::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionChangePermissions executeAvecVariables:" + DecrisValeur(variables));
    if (!monFichier) {
        log.Log("IAActionChangePermissions - Erreur de programmation: aucun fichier cible.");
        return false;
    }
    const std::optional<std::string> chemin = ResousChemin(*monFichier, variables);
    std::error_code ec;
    if (!chemin || !fs::exists(fs::symlink_status(*chemin, ec))) {
        log.Log("IAActionChangePermissions - le fichier ciblé est introuvable (" +
                ExpandeTilde(ChaineSelonVariables(*monFichier, variables)) + ").");
        return false;
    }
    std::vector<std::string> cibles;
    if (monRecursif && fs::is_directory(fs::symlink_status(*chemin, ec))) {
        fs::recursive_directory_iterator it(*chemin, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) cibles.push_back(it->path().string());
    } else {
        cibles.push_back(*chemin);
    }
    for (const std::string& cible : cibles) {
        // A link's own mode means nothing: the item it names is changed
        // only when it lies below the folder too, so links are passed over.
        if (fs::is_symlink(fs::symlink_status(cible, ec))) continue;
        if (::chmod(cible.c_str(), static_cast<mode_t>(mesPermissions & 07777)) != 0) {
            log.Log("IAActionChangePermissions - Impossible de changer les permissions pour le fichier : " + cible);
            return false;
        }
    }
    return true;
}

std::unique_ptr<IAAction> IAActionChangePermission::Copie() const
{
    return std::make_unique<IAActionChangePermission>(monFichier, mesPermissions, monRecursif);
}

void IAActionChangePermission::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monFichier);
    archive.EcrisEntier(mesPermissions);
    archive.EcrisEntier(monRecursif ? 1 : 0);
}

std::unique_ptr<IAAction> IAActionChangePermission::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> fichier;
    if (!LisChaineOuRien(lecture, fichier)) return nullptr;
    const auto permissions = lecture.LisEntier();
    const auto recursif = lecture.LisEntier();
    if (!permissions || !recursif) return nullptr;
    return std::make_unique<IAActionChangePermission>(std::move(fichier), static_cast<std::uint32_t>(*permissions),
                                                      *recursif != 0);
}

void IAActionChangePermission::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    EcrisCleOptionnelle(archive, "Fichier", monFichier);
    archive.EcrisEntier("Permissions", mesPermissions);
    archive.EcrisBooleen("Recursif", monRecursif);
}

std::unique_ptr<IAAction> IAActionChangePermission::LisCles(const plat::ArchiveCles& archive)
{
    const auto permissions = archive.LisEntier("Permissions");
    const auto recursif = archive.LisBooleen("Recursif");
    if (!permissions || !recursif) return nullptr;
    return std::make_unique<IAActionChangePermission>(archive.LisChaine("Fichier"),
                                                      static_cast<std::uint32_t>(*permissions), *recursif);
}

}  // namespace integ
