#pragma once
// Chrome 14 and 15: the package copied into the browser's bundle and
// announced in the bundle's external-extensions file, with administrator
// rights; current only when every profile keeps the connector enabled.
#include "integration/trousse/IntegrationChrome.h"

namespace integ {

class IntegrationChrome14 : public IntegrationChrome {
public:
    static IAIntegration Integration();
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationChrome14>(*this); }
    std::string NomClasse() const override { return "IntegrationChrome14"; }
};

}  // namespace integ
