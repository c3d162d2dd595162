#pragma once
// What the two actions on a browser's external-extensions file share: the
// file's path (variables allowed, «~» expanded when run), archived under
// «externalExtensions», and the connector's entry in such a file (the
// package's name beside the file and its version).
#include "integration/trousse/IAAction.h"

namespace integ {

class ActionExternalExtensions : public IAAction {
public:
    const std::string& ExternalExtensions() const { return monExternalExtensions; }

    // The connector's entry for a package of the given version.
    static plat::ValeurPref EntreeConnecteur(const std::string& version);

protected:
    explicit ActionExternalExtensions(std::string chemin) : monExternalExtensions(std::move(chemin)) {}
    // The path as the step reads it.
    std::string CheminSelonVariables(const plat::ValeurPref& variables) const;

    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    // The path an archive holds (none: the archive is refused).
    static std::optional<std::string> LisChemin(plat::LectureArchiveSequentielle& lecture);
    static std::optional<std::string> LisChemin(const plat::ArchiveCles& archive);

private:
    std::string monExternalExtensions;
};

}  // namespace integ
