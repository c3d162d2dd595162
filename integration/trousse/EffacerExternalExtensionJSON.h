#pragma once
// Withdraws the connector's entry from an external-extensions file, other
// entries kept. A missing file is a success and stays missing; a file that
// does not read as an object is left as it was.
#include "integration/trousse/ActionExternalExtensions.h"

namespace integ {

class EffacerExternalExtensionJSON : public ActionExternalExtensions {
public:
    static std::unique_ptr<EffacerExternalExtensionJSON> ActionAvecChemin(std::string chemin);
    explicit EffacerExternalExtensionJSON(std::string chemin) : ActionExternalExtensions(std::move(chemin)) {}

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "EffacerExternalExtensionJSON"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);
};

}  // namespace integ
