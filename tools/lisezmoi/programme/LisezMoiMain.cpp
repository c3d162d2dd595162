// elvorin-lisez-moi [PAQUET]: the read-me window, until it is closed.
#include <iostream>
#include <string>

#include "platform/runloop/Boucle.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/SourceBoucle.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tools/lisezmoi/PanneauLisezMoiWebKit.h"

int main(int argc, char** argv)
{
    std::string cause;
    if (!plat::ui::gtk::FabriquePairsGtk::Installe(cause)) {
        std::cerr << "elvorin-lisez-moi : " << cause << '\n';
        return 1;
    }
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    outils::PanneauLisezMoiWebKit panneau(argc > 1 ? argv[1] : "");
    // Nothing to show: the step ends at once.
    if (!panneau.didEnterPane()) return 0;
    plat::Boucle& boucle = plat::Boucle::Principale();
    panneau.Fenetre().MetsQuandFerme([&] { boucle.Arrete(); });
    panneau.Fenetre().OrdonneDevant();
    plat::ui::gtk::TourneAvecGLib(boucle);
    return 0;
}
