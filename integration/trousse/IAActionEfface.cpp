#include "integration/trousse/IAActionEfface.h"

#include <filesystem>
#include <system_error>

#include "integration/trousse/CheminsProteges.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

namespace fs = std::filesystem;

std::unique_ptr<IAActionEfface> IAActionEfface::ActionAvecFichier(std::optional<std::string> fichier,
                                                                  std::int32_t nbRepAuDessus)
{
    return std::make_unique<IAActionEfface>(std::move(fichier), nbRepAuDessus);
}

IAActionEfface::IAActionEfface(std::optional<std::string> fichier, std::int32_t nbRepAuDessus)
    : monFichier(std::move(fichier)), monNbDeRepertoireAuDessus(nbRepAuDessus)
{}

bool IAActionEfface::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionEfface - executeAvecVariables:" + DecrisValeur(variables));
    const std::optional<std::string> cible =
        monFichier ? std::optional<std::string>(ChaineSelonVariables(*monFichier, variables)) : std::nullopt;
    log.Log("IAActionEfface - cible: " + cible.value_or("(null)"));
    if (!cible) return true;
    const std::vector<std::string> chemins = TrouveCheminsSelonExpReg(ExpandeTilde(*cible));
    bool reste = false;
    for (const std::string& chemin : chemins) {
        log.Log("IAActionEfface - Efface :" + chemin);
        const std::string cheminMoinsRep = RetireComposants(chemin, std::max(0, monNbDeRepertoireAuDessus));
        log.Log("IAActionEfface - Efface moins rep :" + cheminMoinsRep);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(cheminMoinsRep, ec))) continue;
        if (EstCheminProtege(cheminMoinsRep)) {
            log.Log("IAActionEfface - Une erreur s'est produite: " + cheminMoinsRep +
                    " est un dossier protégé, il n'est pas effacé.");
            reste = true;
            continue;
        }
        log.Log("IAActionEfface - Effacement de " + cheminMoinsRep);
        fs::remove_all(cheminMoinsRep, ec);
        if (ec) log.Log("IAActionEfface - Une erreur s'est produite: " + ec.message());
        std::error_code ec2;
        if (fs::exists(fs::symlink_status(cheminMoinsRep, ec2))) reste = true;
    }
    return !reste;
}

std::unique_ptr<IAAction> IAActionEfface::Copie() const
{
    return std::make_unique<IAActionEfface>(monFichier, monNbDeRepertoireAuDessus);
}

void IAActionEfface::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monFichier);
    archive.EcrisEntier(monNbDeRepertoireAuDessus);
}

std::unique_ptr<IAAction> IAActionEfface::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> fichier;
    if (!LisChaineOuRien(lecture, fichier)) return nullptr;
    const auto nb = lecture.LisEntier();
    if (!nb) return nullptr;
    return std::make_unique<IAActionEfface>(std::move(fichier), static_cast<std::int32_t>(*nb));
}

void IAActionEfface::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    EcrisCleOptionnelle(archive, "fichier", monFichier);
    archive.EcrisEntier("nbDeRepertoireAuDessus", monNbDeRepertoireAuDessus);
}

std::unique_ptr<IAAction> IAActionEfface::LisCles(const plat::ArchiveCles& archive)
{
    const auto nb = archive.LisEntier("nbDeRepertoireAuDessus");
    if (!nb) return nullptr;
    return std::make_unique<IAActionEfface>(archive.LisChaine("fichier"), static_cast<std::int32_t>(*nb));
}

}  // namespace integ
