#pragma once
// Runs the actions of its list in order, each through the privilege check,
// and stops at the first failure; succeeds when all did (an empty list
// succeeds).
#include "integration/trousse/IAActionListe.h"

namespace integ {

class IAActionEtLogique : public IAActionListe {
public:
    static std::unique_ptr<IAActionEtLogique> ActionAvecActions(Actions actions);
    explicit IAActionEtLogique(Actions actions) : IAActionListe(std::move(actions)) {}

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionEtLogique"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive, int profondeur);
};

}  // namespace integ
