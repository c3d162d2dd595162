#pragma once
// What the office suites share: the connector is an extension package
// («.oxt») that the suite's own package tool, unopkg, adds to the user's
// extension cache, and the state is read from that cache. A package's
// version is the «<version value="…"» of its «description.xml»: read
// through «unzip -q -c» for the package of the data folder, from the
// unpacked folder of the cache for the installed one.
//
// Present when the cache holds the package's folder; current when the
// installed version is at least the data folder's, or cannot be read.
#include <optional>
#include <string>
#include <vector>

#include "integration/trousse/IANumeroVersion.h"
#include "integration/trousse/IntegrationUtil.h"

namespace integ {

class IntegrationOpenOfficeBase : public IntegrationUtil {
public:
    // The package's version; none (with a line in the log) when the package
    // or its «description.xml» cannot be read or holds no version.
    std::optional<IANumeroVersion> DonneVersionInstallation(const std::string& paquet) const;
    // The version of the package unpacked in `dossier`; none without
    // «description.xml» there. A file that is not UTF-16 (by its byte
    // order mark) is read as UTF-8; one that cannot be read gives none,
    // with a line in the log.
    std::optional<IANumeroVersion> DonneVersionInstallee(const std::string& dossier) const;
    // The installed package's folder: the last match of its pattern, or
    // none; and the package of the data folder. Empty for the base.
    virtual std::optional<std::string> DonneDossierOXT() const;
    virtual std::string DonneFichierOXT() const { return {}; }

    std::string Version() const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationOpenOfficeBase>(*this); }
    std::string NomClasse() const override { return "IntegrationOpenOfficeBase"; }

    // The version in a «description.xml»'s text.
    static std::optional<IANumeroVersion> VersionDansDescription(const std::string& texte);

protected:
    // The installed package's pattern (none for the base).
    virtual std::string MotifDossierOXT() const { return {}; }
    // The suite's package tool run with its arguments (no working folder,
    // no environment).
    static std::shared_ptr<IAAction> Unopkg(const std::string& programme, std::vector<std::string> arguments);
    // After the base test: an older package of ours still in the cache
    // (its pattern) makes the host present and not current, and gives its
    // version.
    void VerifiePaquetAncien(const std::string& motif, bool& estIntegray, bool& estAJour,
                             std::optional<std::string>& versionInstallee) const;
    // The package of the data folder at that path of it.
    static std::string Ressource(const std::string& nom);
};

}  // namespace integ
