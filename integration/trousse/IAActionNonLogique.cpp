#include "integration/trousse/IAActionNonLogique.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

std::unique_ptr<IAActionNonLogique> IAActionNonLogique::ActionAvecAction(std::unique_ptr<IAAction> action)
{
    return std::make_unique<IAActionNonLogique>(std::move(action));
}

bool IAActionNonLogique::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_::Partagee().Log("IAActionNonLogique executeAvecVariables:" + DecrisValeur(variables));
    return !(monAction && monAction->ExecuteEtVerifiePrivilegesAvecVariables(variables));
}

std::unique_ptr<IAAction> IAActionNonLogique::Copie() const
{
    return std::make_unique<IAActionNonLogique>(monAction ? monAction->Copie() : nullptr);
}

void IAActionNonLogique::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    if (monAction) {
        monAction->Ecris(archive);
    } else {
        archive.EcrisRien();
    }
}

std::unique_ptr<IAAction> IAActionNonLogique::LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur)
{
    if (lecture.LisRien()) return std::make_unique<IAActionNonLogique>(nullptr);
    auto action = IAAction::Lis(lecture, profondeur + 1);
    if (!action) return nullptr;
    return std::make_unique<IAActionNonLogique>(std::move(action));
}

void IAActionNonLogique::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    if (monAction) archive.EcrisArchive("Action", monAction->Archive());
}

std::unique_ptr<IAAction> IAActionNonLogique::LisCles(const plat::ArchiveCles& archive, int profondeur)
{
    if (!archive.Contient("Action")) return std::make_unique<IAActionNonLogique>(nullptr);
    const auto a = archive.LisArchive("Action");
    if (!a) return nullptr;
    auto action = IAAction::DepuisArchive(*a, profondeur + 1);
    if (!action) return nullptr;
    return std::make_unique<IAActionNonLogique>(std::move(action));
}

}  // namespace integ
