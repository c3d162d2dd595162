#pragma once
// What Debian's Mozilla-family programs share (the browser and the mail
// client), for the user, once the program was started: its profiles are
// listed in the «profiles.ini» of its folder of the configuration folder
// (recent versions) or of its folder in the home folder (older ones), the
// first that exists when the description is built (the variable
// «PROFILS_MOZILLA»); one of the two folders must exist (error 1).
// - the connector's package (the variable «PAQUET_MOZILLA») copied into
//   every profile of «profiles.ini» as «extensions/connecteur@elvorin.fr.xpi»
//   (IAActionPaquetMozilla);
// - the line that lets the program load a package its maker did not sign
//   added, marked as ours, to each profile's «user.js» (IAActionPrefMozilla);
//   the program still keeps an add-on placed in a profile disabled until
//   the user enables it;
// - the program's native-messaging manifest, which names the program of
//   its bundle of the pairing program, copied into the folder it reads
//   such manifests from.
// Removal takes away these three and nothing else.
//
// Present when a profile holds the package; current when every installed
// package's manifest version is at least the data folder's (the lowest is
// shown).
#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationMozillaProfils : public IntegrationMozilla {
public:
    static constexpr const char* kProfils = "${PROFILS_MOZILLA}";
    static constexpr const char* kNomPaquet = "connecteur@elvorin.fr.xpi";
    static constexpr const char* kLigneSignatures = "user_pref(\"xpinstall.signatures.required\", false);";

    // The configuration folder's «<dossierXdg>/profiles.ini» when it exists,
    // else the home folder's «<dossierAncien>/profiles.ini».
    static std::string FichierProfils(const std::string& dossierXdg, const std::string& dossierAncien);

    std::string CheminXPI() const override;
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override;
    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;

protected:
    // The condition, the two variables and the steps above.
    void ConfigureProfils(const std::string& dossierXdg, const std::string& dossierAncien, const std::string& paquet,
                          const std::string& manifesteNatif, const std::string& dossierManifestes);
};

}  // namespace integ
