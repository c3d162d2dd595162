/*
 * Tries its members in order until one holds, and rebuilds the list from either archive form.
 */
#include "integration/trousse/IAConditionAlternative.h"

namespace integ {

bool IAConditionAlternative::EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                                          std::optional<IAErreur>* erreur) const
{
    for (const auto& c : mesConditions) {
        // Each member tried receives the same `erreur`, so a later failure can replace the error
        // of an earlier one. A null member counts as not holding. The return value alone tells
        // whether the alternative holds.
        if (c && c->EstSatisfaitePourApplication(application, variables, erreur)) return true;
    }
    return false;
}

std::unique_ptr<IACondition> IAConditionAlternative::LisValeurs(const plat::ArchiveCles& archive, IAErreur erreur,
                                                                int profondeur)
{
    Conditions conditions;
    // A member list that cannot be read refuses the whole alternative.
    if (!LisConditions(archive, profondeur, conditions)) return nullptr;
    return std::make_unique<IAConditionAlternative>(std::move(conditions), erreur);
}

std::unique_ptr<IACondition> IAConditionAlternative::LisValeurs(plat::LectureArchiveSequentielle& lecture,
                                                                IAErreur erreur, int profondeur)
{
    Conditions conditions;
    if (!LisConditions(lecture, profondeur, conditions)) return nullptr;
    return std::make_unique<IAConditionAlternative>(std::move(conditions), erreur);
}

}  // namespace integ
