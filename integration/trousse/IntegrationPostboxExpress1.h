/*
 * Answers, through overrides, the questions the mail client's shared model asks about names and
 * folders.
 */
#pragma once
// Postbox Express 1, built on the mail client.
#include "integration/trousse/IntegrationThunderbird.h"

namespace integ {

class IntegrationPostboxExpress1 : public IntegrationThunderbird {
public:
    static IAIntegration Integration();
    std::string NomJar() const override { return "Elvorin.Thunderbird.P100.jar"; }
    std::string ModeleXPI() const override;
    std::string DossierProfilUser() const override { return "~/Library/Application Support/Postbox/Profiles/*/"; }
    std::vector<std::string> CheminsPerimes() const override;
    // Without this override a copy would be built as the parent class and lose the paths given
    // here.
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationPostboxExpress1>(*this); }
    std::string NomClasse() const override { return "IntegrationPostboxExpress1"; }
};

}  // namespace integ
