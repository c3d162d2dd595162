#include "integration/trousse/IAActionSi.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionEtLogique.h"
#include "integration/trousse/IALog_.h"

namespace integ {

std::unique_ptr<IAActionSi> IAActionSi::ActionAvecCondition(std::unique_ptr<IAAction> condition,
                                                            std::unique_ptr<IAAction> action)
{
    return std::make_unique<IAActionSi>(std::move(condition), std::move(action));
}

std::unique_ptr<IAActionSi> IAActionSi::ActionAvecConditionActions(std::unique_ptr<IAAction> condition,
                                                                   std::vector<std::unique_ptr<IAAction>> actions)
{
    return std::make_unique<IAActionSi>(std::move(condition), IAActionEtLogique::ActionAvecActions(std::move(actions)));
}

bool IAActionSi::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_::Partagee().Log("IAActionSi executeAvecVariables:" + DecrisValeur(variables));
    if (!maCondition || !maCondition->ExecuteAvecVariables(variables)) return true;
    return monAction ? monAction->ExecuteEtVerifiePrivilegesAvecVariables(variables) : false;
}

std::unique_ptr<IAAction> IAActionSi::Copie() const
{
    return std::make_unique<IAActionSi>(maCondition ? maCondition->Copie() : nullptr,
                                        monAction ? monAction->Copie() : nullptr);
}

void IAActionSi::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    for (const auto* a : {maCondition.get(), monAction.get()}) {
        if (a) {
            a->Ecris(archive);
        } else {
            archive.EcrisRien();
        }
    }
}

std::unique_ptr<IAAction> IAActionSi::LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur)
{
    std::unique_ptr<IAAction> lues[2];
    for (auto& lue : lues) {
        if (lecture.LisRien()) continue;
        lue = IAAction::Lis(lecture, profondeur + 1);
        if (!lue) return nullptr;
    }
    return std::make_unique<IAActionSi>(std::move(lues[0]), std::move(lues[1]));
}

void IAActionSi::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    if (maCondition) archive.EcrisArchive("Condition", maCondition->Archive());
    if (monAction) archive.EcrisArchive("Action", monAction->Archive());
}

std::unique_ptr<IAAction> IAActionSi::LisCles(const plat::ArchiveCles& archive, int profondeur)
{
    std::unique_ptr<IAAction> lues[2];
    const char* cles[2] = {"Condition", "Action"};
    for (int k = 0; k < 2; ++k) {
        if (!archive.Contient(cles[k])) continue;
        const auto a = archive.LisArchive(cles[k]);
        if (!a) return nullptr;
        lues[k] = IAAction::DepuisArchive(*a, profondeur + 1);
        if (!lues[k]) return nullptr;
    }
    return std::make_unique<IAActionSi>(std::move(lues[0]), std::move(lues[1]));
}

}  // namespace integ
