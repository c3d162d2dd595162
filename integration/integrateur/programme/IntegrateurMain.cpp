// elvorin-integrateur: installs the connectors into the host programs of
// this machine the user ticks, or removes them.
#include <iostream>
#include <string>

#include "integration/integrateur/IAAppIntegrateur.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/SourceBoucle.h"

int main()
{
    std::string cause;
    if (!plat::ui::gtk::FabriquePairsGtk::Installe(cause)) {
        std::cerr << "elvorin-integrateur : " << cause << '\n';
        return 1;
    }
    integ::IAAppIntegrateur application;
    plat::Boucle& boucle = plat::Boucle::Principale();
    boucle.Poste([&] { application.ApplicationDidFinishLaunching(); });
    plat::ui::gtk::TourneAvecGLib(boucle);
    return 0;
}
