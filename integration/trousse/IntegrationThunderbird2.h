#pragma once
// The mail client 2 of the other desktop: installed as Firefox 3.0 is,
// through its own program inside its bundle.
#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationThunderbird2 : public IntegrationMozilla {
public:
    static IAIntegration Integration();
    std::string CheminXPI() const override { return PaquetDesVariables(); }
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override
    {
        return VersionDeLExtensionInstallee(application);
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationThunderbird2>(*this); }
    std::string NomClasse() const override { return "IntegrationThunderbird2"; }
};

}  // namespace integ
