#include "integration/trousse/IAActionFichierExiste.h"

#include <filesystem>
#include <system_error>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

std::unique_ptr<IAActionFichierExiste> IAActionFichierExiste::ActionAvecFichier(const std::string& fichier,
                                                                                bool doitExister)
{
    return std::make_unique<IAActionFichierExiste>(fichier, doitExister);
}

IAActionFichierExiste::IAActionFichierExiste(const std::string& fichier, bool doitExister)
    : monFichier(ExpandeTilde(fichier)), monFichierDoitExister(doitExister)
{}

IAActionFichierExiste::IAActionFichierExiste(DejaExpanse, std::string fichier, bool doitExister)
    : monFichier(std::move(fichier)), monFichierDoitExister(doitExister)
{}

bool IAActionFichierExiste::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionFichierExiste executeAvecVariables:" + DecrisValeur(variables));
    const std::string substitue = ExpandeTilde(ChaineSelonVariables(monFichier, variables));
    const std::optional<std::string> chemin = TrouveCheminSelonExpReg(substitue);
    std::error_code ec;
    const bool present = chemin && std::filesystem::exists(std::filesystem::symlink_status(*chemin, ec));
    const bool attendu = present == monFichierDoitExister;
    log.Log("IAActionFichierExiste - Le fichier: " + chemin.value_or(substitue) + " " +
            (monFichierDoitExister ? "existe" : "est absent") + ": " + (attendu ? "1" : "0"));
    return attendu;
}

std::unique_ptr<IAAction> IAActionFichierExiste::Copie() const
{
    return std::unique_ptr<IAAction>(new IAActionFichierExiste(DejaExpanse{}, monFichier, monFichierDoitExister));
}

void IAActionFichierExiste::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisChaine(monFichier);
    archive.EcrisEntier(monFichierDoitExister ? 1 : 0);
}

std::unique_ptr<IAAction> IAActionFichierExiste::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    const auto fichier = lecture.LisChaine();
    const auto doitExister = lecture.LisEntier();
    if (!fichier || !doitExister) return nullptr;
    return std::unique_ptr<IAAction>(new IAActionFichierExiste(DejaExpanse{}, *fichier, *doitExister != 0));
}

void IAActionFichierExiste::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("Fichier", monFichier);
    archive.EcrisBooleen("FichierDoitExister", monFichierDoitExister);
}

std::unique_ptr<IAAction> IAActionFichierExiste::LisCles(const plat::ArchiveCles& archive)
{
    const auto fichier = archive.LisChaine("Fichier");
    const auto doitExister = archive.LisBooleen("FichierDoitExister");
    if (!fichier || !doitExister) return nullptr;
    return std::unique_ptr<IAAction>(new IAActionFichierExiste(DejaExpanse{}, *fichier, *doitExister));
}

}  // namespace integ
