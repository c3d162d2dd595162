#include "integration/trousse/IAActionCreeDossier.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

namespace fs = std::filesystem;

std::unique_ptr<IAActionCreeDossier> IAActionCreeDossier::ActionAvecChemin(std::optional<std::string> chemin,
                                                                           std::optional<std::uint32_t> permissions,
                                                                           bool creeIntermediaire)
{
    return std::make_unique<IAActionCreeDossier>(std::move(chemin), permissions, creeIntermediaire);
}

IAActionCreeDossier::IAActionCreeDossier(std::optional<std::string> chemin, std::optional<std::uint32_t> permissions,
                                         bool creeIntermediaire)
    : mesPermissions(permissions), monChemin(std::move(chemin)), monCreeIntermediaire(creeIntermediaire)
{}

bool IAActionCreeDossier::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionCreeDossiers executeAvecVariables:" + DecrisValeur(variables));
    if (!monChemin) {
        log.Log("IAActionCreeDossiers - Erreur de programmation: aucun fichier cible.");
        return false;
    }
    std::string chemin = ExpandeTilde(ChaineSelonVariables(*monChemin, variables));
    while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
    const auto barre = chemin.rfind('/');
    const std::string dernier = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const std::string reste = barre == std::string::npos ? std::string() : chemin.substr(0, barre == 0 ? 1 : barre);
    // The parent is a folder: the pattern names folders only.
    const std::optional<std::string> parent =
        reste.empty() ? std::nullopt : TrouveCheminSelonExpReg(reste == "/" ? reste : reste + "/");
    if (!parent || dernier.empty() || dernier == "." || dernier == "..") {
        log.Log("IAActionCreeDossiers - le fichier ciblé est introuvable (" + *monChemin + ").");
        return false;
    }
    const std::string dossier = parent->back() == '/' ? *parent + dernier : *parent + "/" + dernier;
    std::error_code ec;
    bool cree = false;
    if (monCreeIntermediaire) {
        fs::create_directories(dossier, ec);
        cree = !ec && fs::is_directory(dossier, ec);
    } else {
        cree = fs::create_directory(dossier, ec) && !ec;
    }
    if (cree && mesPermissions && ::chmod(dossier.c_str(), static_cast<mode_t>(*mesPermissions & 07777)) != 0) {
        ec = std::error_code(errno, std::generic_category());
        cree = false;
    }
    if (!cree) {
        log.Log("IAActionCreeDossiers - Impossible de créer le dossier : " + dossier +
                "\navec l'erreur suivante: " + (ec ? ec.message() : std::string("le dossier existe déjà")));
        return false;
    }
    return true;
}

std::unique_ptr<IAAction> IAActionCreeDossier::Copie() const
{
    return std::make_unique<IAActionCreeDossier>(monChemin, mesPermissions, monCreeIntermediaire);
}

void IAActionCreeDossier::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monChemin);
    if (mesPermissions) {
        archive.EcrisEntier(*mesPermissions);
    } else {
        archive.EcrisRien();
    }
    archive.EcrisEntier(monCreeIntermediaire ? 1 : 0);
}

std::unique_ptr<IAAction> IAActionCreeDossier::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> chemin;
    if (!LisChaineOuRien(lecture, chemin)) return nullptr;
    std::optional<std::uint32_t> permissions;
    if (!lecture.LisRien()) {
        const auto p = lecture.LisEntier();
        if (!p) return nullptr;
        permissions = static_cast<std::uint32_t>(*p);
    }
    const auto intermediaire = lecture.LisEntier();
    if (!intermediaire) return nullptr;
    return std::make_unique<IAActionCreeDossier>(std::move(chemin), permissions, *intermediaire != 0);
}

void IAActionCreeDossier::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    EcrisCleOptionnelle(archive, "Chemin", monChemin);
    if (mesPermissions) archive.EcrisEntier("Permissions", *mesPermissions);
    archive.EcrisBooleen("CreeIntermediaire", monCreeIntermediaire);
}

std::unique_ptr<IAAction> IAActionCreeDossier::LisCles(const plat::ArchiveCles& archive)
{
    const auto intermediaire = archive.LisBooleen("CreeIntermediaire");
    if (!intermediaire) return nullptr;
    std::optional<std::uint32_t> permissions;
    if (archive.Contient("Permissions")) {
        const auto p = archive.LisEntier("Permissions");
        if (!p) return nullptr;
        permissions = static_cast<std::uint32_t>(*p);
    }
    return std::make_unique<IAActionCreeDossier>(archive.LisChaine("Chemin"), permissions, *intermediaire);
}

}  // namespace integ
