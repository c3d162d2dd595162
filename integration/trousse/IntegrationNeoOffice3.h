#pragma once
// NeoOffice 3 of the other desktop (its bundle «org.neooffice.NeoOffice»,
// no host of this system): the package «Installation.Elvorin.NeoOffice.3.oxt»,
// removed with rights; a system of 10.5 or later.
#include "integration/trousse/IntegrationOpenOfficeBase.h"

namespace integ {

class IntegrationNeoOffice3 : public IntegrationOpenOfficeBase {
public:
    static IAIntegration Integration();
    std::string DonneFichierOXT() const override;
    std::unique_ptr<IACondition> ConditionIntegration() const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationNeoOffice3>(*this); }
    std::string NomClasse() const override { return "IntegrationNeoOffice3"; }

protected:
    std::string MotifDossierOXT() const override;
};

}  // namespace integ
