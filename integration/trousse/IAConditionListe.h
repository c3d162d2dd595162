#pragma once
// What the conjunction and the alternative share: their conditions, copied
// one by one, archived as a list.
#include "integration/trousse/IACondition.h"

namespace integ {

class IAConditionListe : public IACondition {
public:
    const Conditions& DonneConditions() const { return mesConditions; }
    std::string Description() const override;

protected:
    IAConditionListe(Conditions conditions, IAErreur erreur) : IACondition(erreur), mesConditions(std::move(conditions))
    {}
    IAConditionListe(const IAConditionListe& autre);
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    static bool LisConditions(const plat::ArchiveCles& archive, int profondeur, Conditions& conditions);
    static bool LisConditions(plat::LectureArchiveSequentielle& lecture, int profondeur, Conditions& conditions);

    Conditions mesConditions;
};

}  // namespace integ
