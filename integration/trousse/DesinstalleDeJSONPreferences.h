#pragma once
// Removes the connector from every profile's «Preferences»: each entry of
// «settings» whose manifest is the connector's, under any identifier, and
// those identifiers from «toolbar». A file is rewritten only when
// something was removed; one that does not read is left as it was. The
// unpacked folders are removed by the descriptions' own steps. It answers
// success.
#include "integration/trousse/IAAction.h"

namespace integ {

class DesinstalleDeJSONPreferences : public IAAction {
public:
    static std::unique_ptr<DesinstalleDeJSONPreferences> Action();

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "DesinstalleDeJSONPreferences"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

    // Removes the connector's entries from one preference object: whether
    // any was there.
    static bool RetireEntrees(plat::ValeurPref& preferences);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
};

}  // namespace integ
