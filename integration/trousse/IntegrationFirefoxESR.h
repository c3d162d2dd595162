#pragma once
// Debian's Firefox ESR (the desktop entry «firefox-esr», 115 and later),
// for the user, once the browser was started: its profiles are listed in
// «mozilla/firefox/profiles.ini» of the configuration folder (the browser's
// recent versions) or in «~/.mozilla/firefox» (older ones), the first that
// exists when the description is built (the variable «PROFILS_MOZILLA»);
// one of the two folders must exist.
// - the connector's package copied into every profile of «profiles.ini» as
//   «extensions/connecteur@elvorin.fr.xpi» (IAActionPaquetMozilla);
// - the line that lets the browser load a package its maker did not sign
//   added, marked as ours, to each profile's «user.js» (IAActionPrefMozilla);
//   the browser still asks the user once to enable an add-on placed in a
//   profile;
// - the native-messaging manifest «fr.elvorin.pair.firefox.json», which
//   names the program of the browser's bundle of the pairing program,
//   copied into «~/.mozilla/native-messaging-hosts».
// Removal takes away these three and nothing else.
//
// Present when a profile holds the package; current when every installed
// package's manifest version is at least the data folder's (the lowest is
// shown).
#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationFirefoxESR : public IntegrationMozilla {
public:
    static constexpr const char* kProfils = "${PROFILS_MOZILLA}";
    static constexpr const char* kPaquet = "${D}/Installer dans Firefox/Installation.Elvorin.Firefox.xpi";
    static constexpr const char* kNomPaquet = "connecteur@elvorin.fr.xpi";
    static constexpr const char* kLigneSignatures = "user_pref(\"xpinstall.signatures.required\", false);";
    static constexpr const char* kManifesteNatif = "${D}/NativeMessaging/fr.elvorin.pair.firefox.json";
    static constexpr const char* kDossierManifestes = "~/.mozilla/native-messaging-hosts";

    static IAIntegration Integration();
    // The «profiles.ini» the browser uses for the real user now.
    static std::string FichierProfils();
    std::string CheminXPI() const override;
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationFirefoxESR>(*this); }
    std::string NomClasse() const override { return "IntegrationFirefoxESR"; }
};

}  // namespace integ
