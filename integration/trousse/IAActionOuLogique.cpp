#include "integration/trousse/IAActionOuLogique.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"

namespace integ {

std::unique_ptr<IAActionOuLogique> IAActionOuLogique::ActionAvecActions(Actions actions)
{
    return std::make_unique<IAActionOuLogique>(std::move(actions));
}

bool IAActionOuLogique::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_::Partagee().Log("IAActionOuLogique executeAvecVariables:" + DecrisValeur(variables));
    bool une = false;
    for (const auto& action : mesActions) {
        if (action && action->ExecuteEtVerifiePrivilegesAvecVariables(variables)) une = true;
    }
    return une;
}

std::unique_ptr<IAAction> IAActionOuLogique::Copie() const
{
    return std::make_unique<IAActionOuLogique>(CopieActions());
}

std::unique_ptr<IAAction> IAActionOuLogique::LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur)
{
    Actions actions;
    if (!LisActions(lecture, profondeur, actions)) return nullptr;
    return std::make_unique<IAActionOuLogique>(std::move(actions));
}

std::unique_ptr<IAAction> IAActionOuLogique::LisCles(const plat::ArchiveCles& archive, int profondeur)
{
    Actions actions;
    if (!LisActionsCles(archive, profondeur, actions)) return nullptr;
    return std::make_unique<IAActionOuLogique>(std::move(actions));
}

}  // namespace integ
