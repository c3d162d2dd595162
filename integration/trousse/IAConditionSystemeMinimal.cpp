#include "integration/trousse/IAConditionSystemeMinimal.h"

namespace integ {

bool IAConditionSystemeMinimal::EstSatisfaitePourSysteme(const std::optional<IANumeroVersion>& systeme) const
{
    if (!systeme) return false;
    return accepteEgal ? systeme->EstPlusGrandOuEgal(&maVersionMinimale) : systeme->EstPlusGrand(&maVersionMinimale);
}

bool IAConditionSystemeMinimal::EstSatisfaitePourApplication(IAApplication&, const plat::ValeurPref&,
                                                             std::optional<IAErreur>* erreur) const
{
    if (EstSatisfaitePourSysteme(IANumeroVersion::VersionSysteme())) return true;
    RendsErreur(erreur);
    return false;
}

void IAConditionSystemeMinimal::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    plat::ArchiveCles version;
    maVersionMinimale.Archive(version);
    archive.EcrisArchive("versionMinimale", version);
    archive.EcrisBooleen("accepteEgal", accepteEgal);
}

void IAConditionSystemeMinimal::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    maVersionMinimale.EcrisSequentiel(archive);
    archive.EcrisEntier(accepteEgal ? 1 : 0);
}

std::unique_ptr<IACondition> IAConditionSystemeMinimal::LisValeurs(const plat::ArchiveCles& archive, IAErreur erreur)
{
    const auto version = archive.LisArchive("versionMinimale");
    const auto egal = archive.LisBooleen("accepteEgal");
    if (!version || !egal) return nullptr;
    const auto minimum = IANumeroVersion::DepuisArchive(*version);
    if (!minimum) return nullptr;
    return std::make_unique<IAConditionSystemeMinimal>(*minimum, *egal, erreur);
}

std::unique_ptr<IACondition> IAConditionSystemeMinimal::LisValeurs(plat::LectureArchiveSequentielle& lecture,
                                                                   IAErreur erreur)
{
    const auto minimum = IANumeroVersion::LisSequentiel(lecture);
    if (!minimum) return nullptr;
    const auto egal = lecture.LisEntier();
    if (!egal) return nullptr;
    return std::make_unique<IAConditionSystemeMinimal>(*minimum, *egal != 0, erreur);
}

}  // namespace integ
