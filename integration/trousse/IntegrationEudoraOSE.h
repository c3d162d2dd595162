/*
 * Overrides the names and paths that set this host apart; the state method is not redefined here,
 * so the Thunderbird classes decide it.
 */
#pragma once
// Eudora OSE 1, built on the mail client (its identifier and profiles).
#include "integration/trousse/IntegrationThunderbird.h"

namespace integ {

class IntegrationEudoraOSE : public IntegrationThunderbird {
public:
    static IAIntegration Integration();
    std::string NomJar() const override { return "Elvorin.Thunderbird.P100.jar"; }
    std::string ModeleXPI() const override;
    std::string DossierProfilUser() const override { return "~/Library/Thunderbird/Profiles/*/"; }
    std::vector<std::string> CheminsPerimes() const override;
    // Copies the full derived object, so a copy made through the base type keeps these overrides.
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationEudoraOSE>(*this); }
    std::string NomClasse() const override { return "IntegrationEudoraOSE"; }
};

}  // namespace integ
