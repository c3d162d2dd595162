#pragma once
// Debian's Firefox ESR (the desktop entry «firefox-esr», 115 and later):
// its profiles in «mozilla/firefox» of the configuration folder, else in
// «~/.mozilla/firefox»; the package «Installer dans
// Firefox/Installation.Elvorin.Firefox.xpi» of the data folder; the
// native-messaging manifest «fr.elvorin.pair.firefox.json», which names the
// program of the browser's bundle ('MOZB'), in «~/.mozilla/native-messaging-hosts».
#include "integration/trousse/IntegrationMozillaProfils.h"

namespace integ {

class IntegrationFirefoxESR : public IntegrationMozillaProfils {
public:
    static IAIntegration Integration();
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationFirefoxESR>(*this); }
    std::string NomClasse() const override { return "IntegrationFirefoxESR"; }
};

}  // namespace integ
