#pragma once
// Runs its condition (an action) here, whatever its privilege flag; when the
// condition fails, succeeds without running anything more; otherwise runs
// its action through the privilege check and answers its result. A missing
// condition counts as a failure.
#include <vector>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionSi : public IAAction {
public:
    static std::unique_ptr<IAActionSi> ActionAvecCondition(std::unique_ptr<IAAction> condition,
                                                           std::unique_ptr<IAAction> action);
    // The actions wrapped in one «and» action.
    static std::unique_ptr<IAActionSi> ActionAvecConditionActions(std::unique_ptr<IAAction> condition,
                                                                  std::vector<std::unique_ptr<IAAction>> actions);
    IAActionSi(std::unique_ptr<IAAction> condition, std::unique_ptr<IAAction> action)
        : maCondition(std::move(condition)), monAction(std::move(action))
    {}

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionSi"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture, int profondeur);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive, int profondeur);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::unique_ptr<IAAction> maCondition;
    std::unique_ptr<IAAction> monAction;
};

}  // namespace integ
