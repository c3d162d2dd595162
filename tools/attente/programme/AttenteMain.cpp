// elvorin-attente: ends once the application has quit, asking to quit it
// while it runs.
#include <iostream>
#include <string>

#include "platform/runloop/Boucle.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/SourceBoucle.h"
#include "tools/attente/AttenteFinElvorinAppDelegate.h"

int main()
{
    std::string cause;
    if (!plat::ui::gtk::FabriquePairsGtk::Installe(cause)) {
        std::cerr << "elvorin-attente : " << cause << '\n';
        return 1;
    }
    outils::AttenteFinElvorinAppDelegate delegue;
    plat::Boucle& boucle = plat::Boucle::Principale();
    boucle.Poste([&] { delegue.applicationDidFinishLaunching(); });
    plat::ui::gtk::TourneAvecGLib(boucle);
    return 0;
}
