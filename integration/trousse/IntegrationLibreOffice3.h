#pragma once
// LibreOffice 3 of the other desktop (its bundle «org.libreoffice.script»,
// no host of this system): the package
// «Installation.Elvorin.LibreOffice.3.oxt»; an OpenOffice package
// installed into it earlier is removed too, and makes the host not current.
#include "integration/trousse/IntegrationOpenOfficeBase.h"

namespace integ {

class IntegrationLibreOffice3 : public IntegrationOpenOfficeBase {
public:
    static IAIntegration Integration();
    std::string DonneFichierOXT() const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationLibreOffice3>(*this); }
    std::string NomClasse() const override { return "IntegrationLibreOffice3"; }

protected:
    std::string MotifDossierOXT() const override;
};

}  // namespace integ
