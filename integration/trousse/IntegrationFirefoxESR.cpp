/*
 * Describes Firefox ESR to the shared builder: recognition values, the lowest major version and
 * the profile, package and manifest paths go in first, and the finished description is drawn from
 * them at the end.
 */
#include "integration/trousse/IntegrationFirefoxESR.h"

namespace integ {

IAIntegration IntegrationFirefoxESR::Integration()
{
    IntegrationFirefoxESR b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Firefox ESR");
    b.MetsIdentificateurApplication("firefox-esr");
    b.MetsExtensionFichier("html");
    b.MetsClefPourVersion("programme:--version");
    b.MetsVersionMajeureMin(115);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    b.ConfigureProfils("mozilla/firefox", ".mozilla/firefox",
                       "${D}/Installer dans Firefox/Installation.Elvorin.Firefox.xpi",
                       "${D}/NativeMessaging/fr.elvorin.pair.firefox.json", "~/.mozilla/native-messaging-hosts");
    // Qualified because the static method hides the builder's: a plain b.Integration() would call
    // this function again without end.
    return b.IntegrationUtil::Integration();
}

}  // namespace integ
