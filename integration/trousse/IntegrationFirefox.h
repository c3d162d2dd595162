#pragma once
// Firefox 3.0 to 3.5 of the other desktop: the host's own program unpacks
// the package inside its bundle («-install-global-extension»), with
// administrator rights.
#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationFirefox : public IntegrationMozilla {
public:
    static IAIntegration Integration();
    std::string CheminXPI() const override { return PaquetDesVariables(); }
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override
    {
        return VersionDeLExtensionInstallee(application);
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationFirefox>(*this); }
    std::string NomClasse() const override { return "IntegrationFirefox"; }
};

}  // namespace integ
