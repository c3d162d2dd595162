#include "integration/trousse/IAActionDeuxChemins.h"

#include "integration/trousse/GestionVariables.h"

namespace integ {

bool IAActionDeuxChemins::Resous(const plat::ValeurPref& variables, std::string& source, std::string& destination) const
{
    const std::optional<std::string> dst = monFichierDst ? ResousChemin(*monFichierDst, variables) : std::nullopt;
    if (!monFichierSrc) return false;
    const std::optional<std::string> src = ResousChemin(*monFichierSrc, variables);
    if (!src || !dst) return false;
    source = *src;
    destination = *dst;
    return true;
}

void IAActionDeuxChemins::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monFichierDst);
    EcrisChaineOuRien(archive, monFichierSrc);
}

bool IAActionDeuxChemins::LisChemins(plat::LectureArchiveSequentielle& lecture, std::optional<std::string>& source,
                                     std::optional<std::string>& destination)
{
    return LisChaineOuRien(lecture, destination) && LisChaineOuRien(lecture, source);
}

void IAActionDeuxChemins::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    EcrisCleOptionnelle(archive, "FichierDst", monFichierDst);
    EcrisCleOptionnelle(archive, "FichierSrc", monFichierSrc);
}

bool IAActionDeuxChemins::LisCheminsCles(const plat::ArchiveCles& archive, std::optional<std::string>& source,
                                         std::optional<std::string>& destination)
{
    destination = archive.LisChaine("FichierDst");
    source = archive.LisChaine("FichierSrc");
    return true;
}

}  // namespace integ
