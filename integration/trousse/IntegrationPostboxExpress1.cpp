/*
 * Fills in the Postbox Express 1 description by running the mail client's shared steps with its
 * own identifier, package and outdated paths.
 */
#include "integration/trousse/IntegrationPostboxExpress1.h"

#include "integration/trousse/GestionVariables.h"

namespace integ {

IAIntegration IntegrationPostboxExpress1::Integration()
{
    IntegrationPostboxExpress1 b;
    b.ConfigureCourrielleur("Postbox Express 1", "com.postbox-inc.postboxexpress", 0, 0, "Postbox", 3);
    b.MetsVersionMajeureMin(1);
    b.MetsVersionMajeureMax(2);
    // The model asks b for its names and paths through virtual calls, so the overrides of this
    // class decide them.
    ModeleThunderbird3AvecIntegration(b);
    return b.IntegrationUtil::Integration();
}

std::string IntegrationPostboxExpress1::ModeleXPI() const
{
    // The name is fixed, with no generation marker to replace.
    return "${D}/Installer dans Postbox/Installation.Elvorin.PostboxExpress.1.xpi";
}

std::vector<std::string> IntegrationPostboxExpress1::CheminsPerimes() const
{
    return {
        ExpandeTilde("~/Library/Application Support/Postbox/Profiles/*/extensions/**/Elvorin_Thunderbird_*.jar/.."),
        "/Library/Application Support/Mozilla/Extensions/express@postbox-inc.com/**/Elvorin.Thunderbird.P100.jar/.."};
}

}  // namespace integ
