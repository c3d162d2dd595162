#pragma once
// Debian's office suite, LibreOffice 7 and later (the desktop entry
// «libreoffice-writer»): the package «Installation.Elvorin.LibreOffice.oxt»
// added to the user's extension cache by the suite's unopkg, with the
// user's rights, once the suite was started (its «libreoffice/4» folder of
// the configuration folder exists; the cache is in that folder too). Its version is what «soffice
// --version» prints.
//
// Like LibreOffice 3, an older package of ours («Installation.Elvorin.OOo.3.oxt»)
// in the same cache is removed too and makes the host not current.
#include <chrono>

#include "integration/trousse/IntegrationOpenOfficeBase.h"

namespace integ {

class IntegrationLibreOffice7 : public IntegrationOpenOfficeBase {
public:
    static IAIntegration Integration();
    std::string DonneFichierOXT() const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationLibreOffice7>(*this); }
    std::string NomClasse() const override { return "IntegrationLibreOffice7"; }

    // unopkg builds the user's registry on its first run: it may take long.
    static constexpr std::chrono::milliseconds kDelaiUnopkg{120000};

protected:
    std::string MotifDossierOXT() const override;
};

}  // namespace integ
