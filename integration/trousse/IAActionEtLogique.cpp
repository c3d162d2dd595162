#include "integration/trousse/IAActionEtLogique.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

std::unique_ptr<IAActionEtLogique> IAActionEtLogique::ActionAvecActions(Actions actions)
{
    return std::make_unique<IAActionEtLogique>(std::move(actions));
}

bool IAActionEtLogique::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_::Partagee().Log("IAActionEtLogique executeAvecVariables:" + DecrisValeur(variables));
    for (const auto& action : mesActions) {
        if (action && !action->ExecuteEtVerifiePrivilegesAvecVariables(variables)) return false;
    }
    return true;
}

std::unique_ptr<IAAction> IAActionEtLogique::Copie() const
{
    return std::make_unique<IAActionEtLogique>(CopieActions());
}

std::unique_ptr<IAAction> IAActionEtLogique::LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur)
{
    Actions actions;
    if (!LisActions(lecture, profondeur, actions)) return nullptr;
    return std::make_unique<IAActionEtLogique>(std::move(actions));
}

std::unique_ptr<IAAction> IAActionEtLogique::LisCles(const plat::ArchiveCles& archive, int profondeur)
{
    Actions actions;
    if (!LisActionsCles(archive, profondeur, actions)) return nullptr;
    return std::make_unique<IAActionEtLogique>(std::move(actions));
}

}  // namespace integ
