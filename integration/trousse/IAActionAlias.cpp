#include "integration/trousse/IAActionAlias.h"

#include <filesystem>
#include <system_error>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

std::unique_ptr<IAActionAlias> IAActionAlias::ActionAvecSource(std::optional<std::string> source,
                                                               std::optional<std::string> destination)
{
    return std::make_unique<IAActionAlias>(std::move(source), std::move(destination));
}

IAActionAlias::IAActionAlias(std::optional<std::string> source, std::optional<std::string> destination)
    : monFichierDst(std::move(destination)), monFichierSrc(std::move(source))
{}

bool IAActionAlias::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionAlias executeAvecVariables:" + DecrisValeur(variables));
    const std::optional<std::string> dst = monFichierDst ? ResousChemin(*monFichierDst, variables) : std::nullopt;
    if (!monFichierSrc) return false;
    const std::optional<std::string> src = ResousChemin(*monFichierSrc, variables);
    if (!src || !dst) return false;
    log.Log("Alias de " + *src + " vers " + *dst);
    std::error_code ec;
    std::filesystem::create_symlink(*dst, *src, ec);
    return !ec;
}

std::unique_ptr<IAAction> IAActionAlias::Copie() const
{
    return std::make_unique<IAActionAlias>(monFichierSrc, monFichierDst);
}

void IAActionAlias::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monFichierDst);
    EcrisChaineOuRien(archive, monFichierSrc);
}

std::unique_ptr<IAAction> IAActionAlias::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> dst, src;
    if (!LisChaineOuRien(lecture, dst) || !LisChaineOuRien(lecture, src)) return nullptr;
    return std::make_unique<IAActionAlias>(std::move(src), std::move(dst));
}

}  // namespace integ
