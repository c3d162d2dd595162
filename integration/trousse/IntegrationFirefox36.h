#pragma once
// Firefox 3.6 of the other desktop: the package unpacked into the last
// profile found, under its extension identifier, without administrator
// rights (except to clear a system-wide older copy).
#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationFirefox36 : public IntegrationMozilla {
public:
    static IAIntegration Integration();
    std::string CheminXPI() const override { return PaquetDesVariables(); }
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override
    {
        return VersionDeLExtensionInstallee(application);
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationFirefox36>(*this); }
    std::string NomClasse() const override { return "IntegrationFirefox36"; }
};

}  // namespace integ
