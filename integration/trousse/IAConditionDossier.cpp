#include "integration/trousse/IAConditionDossier.h"

#include <filesystem>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "platform/sys/Dossiers.h"

namespace integ {

std::string IAConditionDossier::DossierStandard(std::int32_t typeDossier)
{
    switch (typeDossier) {
        case 1:
        case 4: return plat::DossierPersonnelUtilisateurReel();
        case 2: return plat::DossierConfigurationUtilisateurReel();
        case 3: return plat::DossierDonneesUtilisateurReel();
        default: return {};
    }
}

bool IAConditionDossier::EstSatisfaitePourApplication(IAApplication&, const plat::ValeurPref& variables,
                                                      std::optional<IAErreur>* erreur) const
{
    const std::string standard = monDomaine == 1 ? DossierStandard(monTypeDossier) : std::string();
    if (standard.empty()) {
        RendsErreur(erreur);
        return false;
    }
    const std::string relatif = ChaineSelonVariables(monDossier, variables);
    IALog_::Partagee().Log("On cherche " + relatif);
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(standard) / relatif, ec)) {
        RendsErreur(erreur);
        return false;
    }
    return true;
}

std::string IAConditionDossier::Description() const
{
    return "<" + NomClasse() + " : \"" + monDossier + "\" " + std::to_string(monTypeDossier) + " " +
           std::to_string(monDomaine) + " >";
}

void IAConditionDossier::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("dossier", monDossier);
    archive.EcrisEntier("typeDossier", monTypeDossier);
    archive.EcrisEntier("domaine", monDomaine);
}

void IAConditionDossier::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisChaine(monDossier);
    archive.EcrisEntier(monTypeDossier);
    archive.EcrisEntier(monDomaine);
}

std::unique_ptr<IACondition> IAConditionDossier::LisValeurs(const plat::ArchiveCles& archive, IAErreur erreur)
{
    const auto dossier = archive.LisChaine("dossier");
    const auto type = archive.LisEntier("typeDossier");
    const auto domaine = archive.LisEntier("domaine");
    if (!dossier || !type || !domaine) return nullptr;
    return std::make_unique<IAConditionDossier>(*dossier, static_cast<std::int32_t>(*type),
                                                static_cast<std::int32_t>(*domaine), erreur);
}

std::unique_ptr<IACondition> IAConditionDossier::LisValeurs(plat::LectureArchiveSequentielle& lecture, IAErreur erreur)
{
    const auto dossier = lecture.LisChaine();
    const auto type = lecture.LisEntier();
    const auto domaine = lecture.LisEntier();
    if (!dossier || !type || !domaine) return nullptr;
    return std::make_unique<IAConditionDossier>(*dossier, static_cast<std::int32_t>(*type),
                                                static_cast<std::int32_t>(*domaine), erreur);
}

}  // namespace integ
