#pragma once
// OpenOffice.org 3 of the other desktop (its bundle «org.openoffice.script»,
// no host of this system): the package «Installation.Elvorin.OOo.3.oxt»,
// removed with and without rights.
#include "integration/trousse/IntegrationOpenOfficeBase.h"

namespace integ {

class IntegrationOpenOffice3 : public IntegrationOpenOfficeBase {
public:
    static IAIntegration Integration();
    std::string DonneFichierOXT() const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationOpenOffice3>(*this); }
    std::string NomClasse() const override { return "IntegrationOpenOffice3"; }

protected:
    std::string MotifDossierOXT() const override;
};

}  // namespace integ
