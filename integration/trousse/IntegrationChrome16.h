#pragma once
// Chrome 16 and later: the package offered through the system-wide
// external-extensions folder, with administrator rights. A browser that
// still carries the version-14 entry in its bundle is present and not
// current (that installation must be replaced); removal withdraws both
// entries.
#include "integration/trousse/IntegrationChrome.h"

namespace integ {

class IntegrationChrome16 : public IntegrationChrome {
public:
    static IAIntegration Integration();
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationChrome16>(*this); }
    std::string NomClasse() const override { return "IntegrationChrome16"; }
    // The connector's version in an external-extensions file (the
    // variables already substituted); none when its identifier is missing.
    static std::optional<IANumeroVersion> DonneVersionInstalleeDansExternalExtensions(const std::string& chemin);
};

}  // namespace integ
