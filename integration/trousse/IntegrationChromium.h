#pragma once
// Debian's Chromium (the desktop entry «chromium», 100 and later), for the
// user, once the browser was started (its «chromium» folder of the
// configuration folder exists). The browser protects its own preference
// files against outside edits, so the connector is offered through the
// per-user «External Extensions» folder, which Chromium's branding reads:
// - the package «Installation.Elvorin.GoogleChrome.crx» copied there and
//   the connector's entry written into its «external_extensions.json»
//   (EcrireFichierExternalExtensionsJSON; other entries kept);
// - the native-messaging manifest «fr.elvorin.pair.chromium.json», which
//   names the program of the browser's bundle of the pairing program,
//   copied into «NativeMessagingHosts».
// Removal withdraws the entry (the browser then uninstalls the extension)
// and deletes the two files.
//
// State: the connector's entry under its identifier in every profile's
// «Secure Preferences» and «Preferences» (a profile: a folder of the
// browser's holding one of them). Present when one holds it; current when
// every entry is enabled («state» other than 0, no «disable_reasons») and of
// a version at least the package's (the lowest is shown). The version is the
// entry's manifest's, else the last folder of its «path» («<id>/7.6.0_0»).
// What the browser leaves under an extension it uninstalled (an entry with
// neither manifest nor path) holds no extension. Until the browser's next
// start after the offer (which installs it into the profiles), the
// connector offered in «external_extensions.json» with its package beside
// counts as present, of the offered version; once the browser ran (its
// «Local State» newer than the offer), only the profiles count. The mirror
// after a removal: until the browser's next start (which uninstalls it),
// the connector a profile still holds counts as absent once the file no
// longer offers it.
#include "integration/trousse/IntegrationUtil.h"

namespace integ {

class IntegrationChromium : public IntegrationUtil {
public:
    static IAIntegration Integration();
    // The browser's folder in the real user's configuration folder.
    static std::string DossierChromium();
    std::string Version() const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationChromium>(*this); }
    std::string NomClasse() const override { return "IntegrationChromium"; }

    // The connector's installed version in one preference object, and
    // whether it is enabled; none when the object holds no entry of it.
    static std::optional<std::pair<IANumeroVersion, bool>> EntreeConnecteur(const plat::ValeurPref& preferences);
    // The same from the connector's own settings (the member under its
    // identifier in «extensions.settings»).
    static std::optional<std::pair<IANumeroVersion, bool>> EntreeDeReglages(const plat::ValeurPref& entree);
    // The connector's entry in one preference file, read without building
    // the file's whole object; none when the file holds none.
    static std::optional<std::pair<IANumeroVersion, bool>> EntreeDansFichier(const std::string& fichier);
};

}  // namespace integ
