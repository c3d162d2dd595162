#pragma once
// What the «or» and «and» actions share: an ordered list of actions, copied
// action by action, archived as its count then each action.
#include <vector>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionListe : public IAAction {
public:
    using Actions = std::vector<std::unique_ptr<IAAction>>;
    const Actions& DonneActions() const { return mesActions; }

protected:
    explicit IAActionListe(Actions actions) : mesActions(std::move(actions)) {}
    Actions CopieActions() const;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    static bool LisActionsCles(const plat::ArchiveCles& archive, int profondeur, Actions& actions);
    // False when the reading failed or an action was refused.
    static bool LisActions(plat::LectureArchiveSequentielle& lecture, int profondeur, Actions& actions);

    Actions mesActions;
};

}  // namespace integ
