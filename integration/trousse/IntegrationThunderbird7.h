#pragma once
// The mail client from its version 7 (the generation «7+»): the connector
// is a dynamic library; the earlier generation's extension is cleared.
#include "integration/trousse/IntegrationThunderbird.h"

namespace integ {

class IntegrationThunderbird7 : public IntegrationThunderbird {
public:
    static IAIntegration IntegrationAvecVersionCourte(const std::string& versionCourte, std::int32_t majeureMin,
                                                      std::int32_t majeureMax);
    std::string NomJar() const override { return "Elvorin.Thunderbird.MT.P106_64.dylib"; }
    std::string ModeleXPI() const override;
    std::string DossierProfilUser() const override { return "~/Library/Thunderbird/Profiles/*/"; }
    std::vector<std::string> CheminsPerimes() const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationThunderbird7>(*this); }
    std::string NomClasse() const override { return "IntegrationThunderbird7"; }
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
