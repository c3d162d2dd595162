#include "integration/trousse/IAConditionConjonction.h"

namespace integ {

bool IAConditionConjonction::EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                                          std::optional<IAErreur>* erreur) const
{
    for (const auto& c : mesConditions) {
        if (!c) continue;
        std::optional<IAErreur> sienne;
        if (c->EstSatisfaitePourApplication(application, variables, &sienne)) continue;
        if (erreur) *erreur = aSonErreur ? std::optional<IAErreur>(monErreur) : sienne;
        return false;
    }
    return true;
}

std::unique_ptr<IACondition> IAConditionConjonction::LisValeurs(const plat::ArchiveCles& archive,
                                                                std::optional<IAErreur> erreur, int profondeur)
{
    Conditions conditions;
    if (!LisConditions(archive, profondeur, conditions)) return nullptr;
    return std::make_unique<IAConditionConjonction>(std::move(conditions), erreur);
}

std::unique_ptr<IACondition> IAConditionConjonction::LisValeurs(plat::LectureArchiveSequentielle& lecture,
                                                                std::optional<IAErreur> erreur, int profondeur)
{
    Conditions conditions;
    if (!LisConditions(lecture, profondeur, conditions)) return nullptr;
    return std::make_unique<IAConditionConjonction>(std::move(conditions), erreur);
}

}  // namespace integ
