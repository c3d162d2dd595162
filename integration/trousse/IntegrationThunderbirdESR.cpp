#include "integration/trousse/IntegrationThunderbirdESR.h"

namespace integ {

IAIntegration IntegrationThunderbirdESR::Integration()
{
    IntegrationThunderbirdESR b;
    b.MetsInstallationEnRoot(false);
    b.MetsNomApplication("Thunderbird");
    b.MetsIdentificateurApplication("thunderbird");
    b.MetsExtensionFichier("eml");
    b.MetsClefPourVersion("programme:--version");
    b.MetsVersionMajeureMin(115);
    b.MetsPrecisionMin(1);
    b.MetsPrecisionMax(2);
    b.ConfigureProfils("thunderbird", ".thunderbird",
                       "${D}/Installer dans Thunderbird/Installation.Elvorin.Thunderbird.xpi",
                       "${D}/NativeMessaging/fr.elvorin.pair.thunderbird.json", "~/.mozilla/native-messaging-hosts");
    return b.IntegrationUtil::Integration();
}

}  // namespace integ
