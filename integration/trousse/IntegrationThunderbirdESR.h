#pragma once
// Debian's mail client (the desktop entry «thunderbird», 115 and later):
// its profiles in «thunderbird» of the configuration folder, else in
// «~/.thunderbird»; the package «Installer dans
// Thunderbird/Installation.Elvorin.Thunderbird.xpi» of the data folder; the
// native-messaging manifest «fr.elvorin.pair.thunderbird.json», which names
// the program of the mail client's bundle ('MOZM'), in
// «~/.mozilla/native-messaging-hosts»: the mail client reads its manifests
// from the browser's folder (not from «~/.thunderbird»), so the two hosts'
// manifests of the same program lie side by side under their own names.
#include "integration/trousse/IntegrationMozillaProfils.h"

namespace integ {

class IntegrationThunderbirdESR : public IntegrationMozillaProfils {
public:
    static IAIntegration Integration();
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationThunderbirdESR>(*this); }
    std::string NomClasse() const override { return "IntegrationThunderbirdESR"; }
};

}  // namespace integ
