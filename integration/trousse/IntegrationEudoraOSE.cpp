/*
 * Describes a host derived from Thunderbird: it sets its own name, version range and package, and
 * borrows the installation model and the outdated paths from the Thunderbird code.
 */
#include "integration/trousse/IntegrationEudoraOSE.h"

#include "integration/trousse/GestionVariables.h"

namespace integ {

IAIntegration IntegrationEudoraOSE::Integration()
{
    IntegrationEudoraOSE b;
    b.ConfigureCourrielleur("Eudora OSE", "org.mozilla.thunderbird", 0, 0, "Thunderbird", 1);
    b.MetsVersionMajeureMin(1);
    b.MetsVersionMajeureMax(2);
    ModeleThunderbird3AvecIntegration(b);
    // Qualified, because the plain name would call this method again.
    return b.IntegrationUtil::Integration();
}

std::string IntegrationEudoraOSE::ModeleXPI() const
{
    return "${D}/Installer dans Eudora/Installation.Elvorin.EudoraOSE.1.xpi";
}

std::vector<std::string> IntegrationEudoraOSE::CheminsPerimes() const
{
    return PerimesThunderbird();
}

}  // namespace integ
