#pragma once
// Firefox from 7 of the other desktop (the generation «7+», no upper
// bound): the connector is a dynamic library; the earlier generation's
// extension is cleared.
#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationFirefox7 : public IntegrationMozilla {
public:
    static IAIntegration IntegrationAvecVersionCourte(const std::string& versionCourte, std::int32_t majeureMin,
                                                      std::int32_t majeureMax);
    std::string CheminXPI() const override { return PaquetDesVariables(); }
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override
    {
        return VersionDeLExtensionInstallee(application);
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationFirefox7>(*this); }
    std::string NomClasse() const override { return "IntegrationFirefox7"; }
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
