#pragma once
// Runs every action of its list, in order, each through the privilege
// check; succeeds when at least one did (an empty list fails). No action is
// skipped after a success.
#include "integration/trousse/IAActionListe.h"

namespace integ {

class IAActionOuLogique : public IAActionListe {
public:
    static std::unique_ptr<IAActionOuLogique> ActionAvecActions(Actions actions);
    explicit IAActionOuLogique(Actions actions) : IAActionListe(std::move(actions)) {}

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionOuLogique"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive, int profondeur);
};

}  // namespace integ
