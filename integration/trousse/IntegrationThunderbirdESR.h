#pragma once
// Debian's mail client (the desktop entry «thunderbird», 115 and later):
// its profiles in «thunderbird» of the configuration folder, else in
// «~/.thunderbird»; the package «Installer dans
// Thunderbird/Installation.Elvorin.Thunderbird.xpi» of the data folder; the
// native-messaging manifest «fr.elvorin.pair.thunderbird.json», which names
// the program of the mail client's bundle ('MOZM'), in
// «~/.thunderbird/native-messaging-hosts», the mail client's own folder for
// them (the browser's folder holds the browser's manifest of the same
// program under another name).
#include "integration/trousse/IntegrationMozillaProfils.h"

namespace integ {

class IntegrationThunderbirdESR : public IntegrationMozillaProfils {
public:
    static IAIntegration Integration();
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationThunderbirdESR>(*this); }
    std::string NomClasse() const override { return "IntegrationThunderbirdESR"; }
};

}  // namespace integ
