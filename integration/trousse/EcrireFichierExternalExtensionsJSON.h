#pragma once
// Offers the connector to the browser through an external-extensions file:
// the file (a missing one starts empty) given the connector's entry under
// its identifier, the package's name and its version, other entries kept.
// A file that does not read as an object is left as it was; the action
// answers success, the description judging by its state test.
#include "integration/trousse/ActionExternalExtensions.h"

namespace integ {

class EcrireFichierExternalExtensionsJSON : public ActionExternalExtensions {
public:
    static std::unique_ptr<EcrireFichierExternalExtensionsJSON> ActionAvecChemin(std::string chemin);
    explicit EcrireFichierExternalExtensionsJSON(std::string chemin) : ActionExternalExtensions(std::move(chemin)) {}

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "EcrireFichierExternalExtensionsJSON"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);
};

}  // namespace integ
