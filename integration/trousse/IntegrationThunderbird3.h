#pragma once
// The mail client from its version 3: the profile install of the template,
// the package named by the generation («3», «5», «6»).
#include "integration/trousse/IntegrationThunderbird.h"

namespace integ {

class IntegrationThunderbird3 : public IntegrationThunderbird {
public:
    static IAIntegration IntegrationAvecVersionCourte(const std::string& versionCourte, std::int32_t majeureMin,
                                                      std::int32_t majeureMax);
    std::string NomJar() const override { return "Elvorin.Thunderbird.P100.jar"; }
    std::string ModeleXPI() const override;
    std::string DossierProfilUser() const override { return "~/Library/Thunderbird/Profiles/*/"; }
    std::vector<std::string> CheminsPerimes() const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationThunderbird3>(*this); }
    std::string NomClasse() const override { return "IntegrationThunderbird3"; }
    // The host generation the instance serves, as the package's name
    // writes it.
    const std::string& VersionCourte() const { return maVersionCourte; }
    void MetsVersionCourte(std::string v) { maVersionCourte = std::move(v); }
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    bool LisValeurs(const plat::ArchiveCles& archive);
    bool LisValeurs(plat::LectureArchiveSequentielle& lecture);

private:
    std::string maVersionCourte;
};

}  // namespace integ
