#pragma once
// What the Mozilla-family hosts share (the browser and the mail clients
// built on the same program): the connector is an extension package of the
// data folder, and the host is current only when the installed extension's
// version is at least the package's. The derived classes say where the
// package is and how the installed version is read.
//
// State test: the builder's test; when that finds the host present and
// current, the installed version is read and shown, and the host stays
// current only when it is at least the package's (an installed version
// that cannot be read is not current).
#include <optional>
#include <string>

#include "integration/trousse/IANumeroVersion.h"
#include "integration/trousse/IntegrationUtil.h"

namespace integ {

class IntegrationMozilla : public IntegrationUtil {
public:
    // The package's path in the data folder (variables allowed).
    virtual std::string CheminXPI() const = 0;
    // The version of the package of the data folder; 0 when it cannot be
    // read.
    IANumeroVersion DonneVersionInstallation() const;
    // The installed connector's version for that host; none when none can
    // be read.
    virtual std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const = 0;

    std::string Version() const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;

protected:
    // The other desktop's generations keep their package (variables
    // allowed) and the pattern of the installed extension's folder in the
    // description's variables «PAQUET_MOZILLA» and «EXTENSION_INSTALLEE»,
    // so that they come back with an archived description.
    void MetsPaquetEtExtensionInstallee(const std::string& paquet, const std::string& extension);
    // The package of «PAQUET_MOZILLA», the data folder substituted.
    std::string PaquetDesVariables() const;
    // The «install.rdf» version of the last folder «EXTENSION_INSTALLEE»
    // names (the host's variables substituted); none when there is none.
    std::optional<IANumeroVersion> VersionDeLExtensionInstallee(IAApplication& application) const;
    // The package name's model with the host generation in place of «%@».
    static std::string AvecVersionCourte(const std::string& modele, const std::string& versionCourte);
    // The extension identifier of the package, read when the catalogue is
    // built; empty when the package is not there (no program is run).
    static std::string IdentifiantDuPaquet(const std::string& paquet);
    // The version comparison that follows a test which found the host
    // present and current.
    void VerifieVersionInstallee(IAApplication& application, bool& estAJour,
                                 std::optional<std::string>& versionInstallee) const;
};

}  // namespace integ
