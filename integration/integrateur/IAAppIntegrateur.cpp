/*
 * Connects the two menu items to the window's views, then at launch hands them over, shows the
 * window and starts the search.
 */
#include "integration/integrateur/IAAppIntegrateur.h"

#include "integration/integrateur/TexteIntegrateur.h"

namespace integ {

IAAppIntegrateur::IAAppIntegrateur(std::shared_ptr<IAFenIntegrateur> fen)
    : maFen(fen ? std::move(fen) : IAFenIntegrateur::FenPartagee()),
      monInterfaceInstallation(TexteIntegrateur("InterfaceInstallation", "Installation")),
      monInterfaceDesinstallation(TexteIntegrateur("InterfaceDesinstallation", "Désinstallation"))
{
    // The actions capture this, so the object must stay at its address while the items can fire.
    monInterfaceInstallation.MetsAction([this](plat::ui::ElementMenu&) { maFen->InterfaceInstallation(); });
    monInterfaceDesinstallation.MetsAction([this](plat::ui::ElementMenu&) { maFen->InterfaceDesinstallation(); });
}

void IAAppIntegrateur::ApplicationDidFinishLaunching()
{
    // The window receives pointers to members of this object, not ownership.
    maFen->MetsMenusInterface(&monInterfaceInstallation, &monInterfaceDesinstallation);
    maFen->Fenetre().OrdonneDevant();
    maFen->LanceRechercheComplete();
}

}  // namespace integ
