#include "integration/trousse/IAActionCopie.h"

#include <filesystem>
#include <system_error>

#include "integration/trousse/CheminsProteges.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

namespace fs = std::filesystem;

std::unique_ptr<IAActionCopie> IAActionCopie::ActionAvecSource(std::optional<std::string> source,
                                                               std::optional<std::string> destination)
{
    return std::make_unique<IAActionCopie>(std::move(source), std::move(destination));
}

IAActionCopie::IAActionCopie(std::optional<std::string> source, std::optional<std::string> destination)
    : IAActionDeuxChemins(std::move(source), std::move(destination))
{}

bool IAActionCopie::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionCopie - executeAvecVariables:" + DecrisValeur(variables));
    std::string source, destination;
    if (!Resous(variables, source, destination)) return false;
    log.Log("IAActionCopie - Copie de " + source + " vers " + destination);
    std::error_code ec;
    bool reussi = true;
    if (!fs::exists(fs::symlink_status(source, ec))) {
        log.Log("IAActionCopie - Une erreur s'est produite: " + source + " n'existe pas.");
        reussi = false;
    } else if (EstDansDossier(destination, source)) {
        log.Log("IAActionCopie - Une erreur s'est produite: la destination " + destination + " est dans la source.");
        reussi = false;
    } else if (fs::exists(fs::symlink_status(destination, ec))) {
        log.Log("IAActionCopie - Copie de " + source +
                ", on doit effacer toute version déjà existante pour écraser toute ancienne installation.");
        if (EstCheminProtege(destination)) {
            log.Log("IAActionCopie - Une erreur s'est produite: " + destination + " est un dossier protégé.");
            reussi = false;
        } else {
            fs::remove_all(destination, ec);
            if (ec) {
                log.Log("IAActionCopie - Une erreur s'est produite: " + ec.message());
                reussi = false;
            }
        }
    }
    if (reussi) {
        fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec) {
            log.Log("IAActionCopie - Une erreur s'est produite: " + ec.message());
            reussi = false;
        }
    }
    if (!reussi) log.Log("IAActionCopie - Les fichiers n'ont pas été copiés.");
    return reussi;
}

std::unique_ptr<IAAction> IAActionCopie::Copie() const
{
    return std::make_unique<IAActionCopie>(monFichierSrc, monFichierDst);
}

std::unique_ptr<IAAction> IAActionCopie::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> dst, src;
    if (!LisChemins(lecture, src, dst)) return nullptr;
    return std::make_unique<IAActionCopie>(std::move(src), std::move(dst));
}

std::unique_ptr<IAAction> IAActionCopie::LisCles(const plat::ArchiveCles& archive)
{
    std::optional<std::string> src, dst;
    if (!LisCheminsCles(archive, src, dst)) return nullptr;
    return std::make_unique<IAActionCopie>(std::move(src), std::move(dst));
}

}  // namespace integ
