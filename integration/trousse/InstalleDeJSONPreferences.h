#pragma once
// Installs the connector into every profile of the browser's preference
// files: the package unpacked as «Extensions/<identifier>/<version>» of the
// profile, and the profile's «Preferences» given the connector's entry
// under its identifier (enabled, from outside, the package's manifest),
// every earlier copy of the connector (recognised by its manifest, under
// any identifier) removed from «settings» and «toolbar», and the identifier
// put once at the end of «toolbar». A file that does not read as an object
// is left as it was. It answers success whatever became of each profile:
// the descriptions judge by their state tests.
#include "integration/trousse/IAAction.h"

namespace integ {

class InstalleDeJSONPreferences : public IAAction {
public:
    static std::unique_ptr<InstalleDeJSONPreferences> Action();

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "InstalleDeJSONPreferences"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

    // The connector's entry added to one preference object, the earlier
    // ones removed.
    static void AjouteEntree(plat::ValeurPref& preferences, const plat::ValeurPref& manifeste,
                             const std::string& version);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
};

}  // namespace integ
