#pragma once
// The integrator program's delegate: at the start, the shared window (its
// search, its lists, the catalogue) gets the two menu items that switch
// between the install and the removal view, is shown, and the complete
// search starts.
#include <memory>

#include "integration/integrateur/IAFenIntegrateur.h"
#include "platform/ui/ElementMenu.h"

namespace integ {

class IAAppIntegrateur {
public:
    // The window to show (the shared one by default).
    explicit IAAppIntegrateur(std::shared_ptr<IAFenIntegrateur> fen = {});

    void ApplicationDidFinishLaunching();

    IAFenIntegrateur& Fen() { return *maFen; }
    plat::ui::ElementMenu& InterfaceInstallationMenu() { return monInterfaceInstallation; }
    plat::ui::ElementMenu& InterfaceDesinstallationMenu() { return monInterfaceDesinstallation; }

private:
    std::shared_ptr<IAFenIntegrateur> maFen;
    plat::ui::ElementMenu monInterfaceInstallation;
    plat::ui::ElementMenu monInterfaceDesinstallation;
};

}  // namespace integ
