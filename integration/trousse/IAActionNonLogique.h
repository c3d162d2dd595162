#pragma once
// Runs its action through the privilege check and answers the opposite (a
// missing action counts as a failure, so the answer is a success).
#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionNonLogique : public IAAction {
public:
    static std::unique_ptr<IAActionNonLogique> ActionAvecAction(std::unique_ptr<IAAction> action);
    explicit IAActionNonLogique(std::unique_ptr<IAAction> action) : monAction(std::move(action)) {}

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionNonLogique"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive, int profondeur);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::unique_ptr<IAAction> monAction;
};

}  // namespace integ
