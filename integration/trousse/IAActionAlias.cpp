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
    : IAActionDeuxChemins(std::move(source), std::move(destination))
{}

bool IAActionAlias::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionAlias executeAvecVariables:" + DecrisValeur(variables));
    std::string source, destination;
    if (!Resous(variables, source, destination)) return false;
    log.Log("Alias de " + source + " vers " + destination);
    std::error_code ec;
    std::filesystem::create_symlink(destination, source, ec);
    return !ec;
}

std::unique_ptr<IAAction> IAActionAlias::Copie() const
{
    return std::make_unique<IAActionAlias>(monFichierSrc, monFichierDst);
}

std::unique_ptr<IAAction> IAActionAlias::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> dst, src;
    if (!LisChemins(lecture, src, dst)) return nullptr;
    return std::make_unique<IAActionAlias>(std::move(src), std::move(dst));
}

std::unique_ptr<IAAction> IAActionAlias::LisCles(const plat::ArchiveCles& archive)
{
    std::optional<std::string> src, dst;
    if (!LisCheminsCles(archive, src, dst)) return nullptr;
    return std::make_unique<IAActionAlias>(std::move(src), std::move(dst));
}

}  // namespace integ
