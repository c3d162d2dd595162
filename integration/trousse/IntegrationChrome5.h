#pragma once
// Chrome 5 to 13: the connector unpacked into every profile and registered
// in each profile's preference file, without administrator rights.
#include "integration/trousse/IntegrationChrome.h"

namespace integ {

class IntegrationChrome5 : public IntegrationChrome {
public:
    static IAIntegration Integration();
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationChrome5>(*this); }
    std::string NomClasse() const override { return "IntegrationChrome5"; }
};

}  // namespace integ
