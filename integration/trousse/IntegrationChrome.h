#pragma once
// The Chrome browser of the other desktop, in its three generations, kept
// as descriptions of the catalogue's Chrome family (the search finds none
// of them on this system: no application carries their identifier). The
// common base answers the connector's version in the data folder's package
// and the state of the profiles:
// - the installed version: the lowest among the connector's entries in the
//   «settings» of every profile's preference file; else the offered
//   version of the system-wide external-extensions file; else that of the
//   browser bundle's own file;
// - every profile active: no profile's entry has a «state» other than 1
//   (a profile without the entry counts as active).
// Each generation answers its version with the package's.
#include "integration/trousse/IntegrationUtil.h"

namespace integ {

class IntegrationChrome : public IntegrationUtil {
public:
    // The connector's file in an installed extension of the earlier form.
    static constexpr const char* kCheminFichierBundleVieilleInstallation =
        "~/Library/Application Support/Google/Chrome/*/Extensions/**/Elvorin.GoogleChrome.P100.bundle";
    // The external-extensions file inside the browser's bundle.
    static constexpr const char* kCheminFichierExternalExtensions14 =
        "${CHEMIN_APP}/Contents/Extensions/external_extensions.json";
    // The system-wide external-extensions file.
    static constexpr const char* kCheminFichierExternalExtensions16 =
        "/Library/Application Support/Google/Chrome/External Extensions/external_extensions.json";

    std::string Version() const override { return DonneVersionInstallation(); }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationChrome>(*this); }
    std::string NomClasse() const override { return "IntegrationChrome"; }

    // The connector's version in the data folder's package; empty when its
    // manifest is not the connector's.
    std::string DonneVersionInstallation() const;
    // The installed connector's version (above); none when nothing holds it.
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const;
    // The connector's offered version in an external-extensions file (the
    // tilde expanded); none when the file or the entry is missing.
    static std::optional<IANumeroVersion> DonneVersionDansExternalExtensions(const std::string& chemin);
    // Whether no profile holds a connector entry the user disabled.
    bool TousLesProfilsSontActifs() const;

protected:
    // What the three generations share: names, version key, precisions and
    // the condition of the browser's folder in the user's Application
    // Support folder.
    void ConfigureChrome(std::int32_t majeureMin, std::int32_t majeureMax);
    // The builder's test, then the installed version compared with the
    // package's (`estAJour` kept only when it is at least the package's).
    void EtatCommun(IAApplication& application, bool& estIntegray, bool& estAJour,
                    std::optional<std::string>& versionInstallee) const;
    // The preference files of the profiles (the pattern resolved).
    static std::vector<std::string> FichiersPreferences();
};

}  // namespace integ
