#pragma once
// One holds, in order, the rest not evaluated; when none does (or the list
// is empty), the last one's error is handed back.
#include "integration/trousse/IAConditionListe.h"

namespace integ {

class IAConditionAlternative : public IAConditionListe {
public:
    IAConditionAlternative(Conditions conditions, IAErreur erreur) : IAConditionListe(std::move(conditions), erreur) {}
    bool EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                      std::optional<IAErreur>* erreur) const override;
    std::unique_ptr<IACondition> Copie() const override { return std::make_unique<IAConditionAlternative>(*this); }
    std::string NomClasse() const override { return "_IAConditionAlternative"; }
    static std::unique_ptr<IACondition> LisValeurs(const plat::ArchiveCles& archive, IAErreur erreur, int profondeur);
    static std::unique_ptr<IACondition> LisValeurs(plat::LectureArchiveSequentielle& lecture, IAErreur erreur,
                                                   int profondeur);
};

}  // namespace integ
