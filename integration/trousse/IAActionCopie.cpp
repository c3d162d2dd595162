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
    : monFichierDst(std::move(destination)), monFichierSrc(std::move(source))
{}

bool IAActionCopie::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionCopie - executeAvecVariables:" + DecrisValeur(variables));
    const std::optional<std::string> dst = monFichierDst ? ResousChemin(*monFichierDst, variables) : std::nullopt;
    if (!monFichierSrc) return false;
    const std::optional<std::string> src = ResousChemin(*monFichierSrc, variables);
    if (!src || !dst) return false;
    log.Log("IAActionCopie - Copie de " + *src + " vers " + *dst);
    std::error_code ec;
    bool reussi = true;
    if (!fs::exists(fs::symlink_status(*src, ec))) {
        log.Log("IAActionCopie - Une erreur s'est produite: " + *src + " n'existe pas.");
        reussi = false;
    } else if (EstDansDossier(*dst, *src)) {
        log.Log("IAActionCopie - Une erreur s'est produite: la destination " + *dst + " est dans la source.");
        reussi = false;
    } else if (fs::exists(fs::symlink_status(*dst, ec))) {
        log.Log("IAActionCopie - Copie de " + *src +
                ", on doit effacer toute version déjà existante pour écraser toute ancienne installation.");
        if (EstCheminProtege(*dst)) {
            log.Log("IAActionCopie - Une erreur s'est produite: " + *dst + " est un dossier protégé.");
            reussi = false;
        } else {
            fs::remove_all(*dst, ec);
            if (ec) {
                log.Log("IAActionCopie - Une erreur s'est produite: " + ec.message());
                reussi = false;
            }
        }
    }
    if (reussi) {
        fs::copy(*src, *dst, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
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

void IAActionCopie::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monFichierDst);
    EcrisChaineOuRien(archive, monFichierSrc);
}

std::unique_ptr<IAAction> IAActionCopie::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> dst, src;
    if (!LisChaineOuRien(lecture, dst) || !LisChaineOuRien(lecture, src)) return nullptr;
    return std::make_unique<IAActionCopie>(std::move(src), std::move(dst));
}

}  // namespace integ
