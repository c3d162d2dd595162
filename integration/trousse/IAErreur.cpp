#include "integration/trousse/IAErreur.h"

namespace integ {

void IAErreur::Archive(plat::ArchiveCles& archive) const
{
    archive.EcrisEntier("no", monNo);
}

std::optional<IAErreur> IAErreur::DepuisArchive(const plat::ArchiveCles& archive)
{
    const auto no = archive.LisEntier("no");
    if (!no) return std::nullopt;
    return IAErreur(static_cast<std::int32_t>(*no));
}

void IAErreur::EcrisSequentiel(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisObjet("IAErreur");
    archive.EcrisEntier(static_cast<std::int32_t>(monNo));
}

std::optional<IAErreur> IAErreur::LisSequentiel(plat::LectureArchiveSequentielle& lecture)
{
    if (!lecture.LisObjet("IAErreur")) return std::nullopt;
    const auto no = lecture.LisEntier();
    if (!no) return std::nullopt;
    return IAErreur(static_cast<std::int32_t>(*no));
}

}  // namespace integ
