// The addition's events as another process sends them: a 'Load' event's
// file URL, whatever its bytes, gives no path or an absolute path with no
// NUL in it; a 'Ctxt' event's direct object of any type and size runs at
// most the module's command (here never loaded: 0, or the type's error).
#include <string>
#include <vector>

#include "hostplugins/cocoa/AdditionMC.h"
#include "platform/appleevents/CodesAE.h"
#include "tests/fuzz/Harnais.h"

using plat::DescripteurAE;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    const std::string chemin = AdditionMC::CheminDeURL(octets);
    FUZZ_VERIFIE(chemin.empty() || (chemin[0] == '/' && chemin.find('\0') == std::string::npos));
    FUZZ_VERIFIE(chemin.size() <= taille);

    DescripteurAE commande = DescripteurAE::Evenement(plat::CodeQuatreCar("TePa"), plat::CodeQuatreCar("Ctxt"), {});
    const plat::OSType type = taille > 0 && donnees[0] % 2 == 0 ? plat::CodeQuatreCar("magn") : plat::typeSInt32;
    commande.MetsParametre(plat::keyDirectObject, DescripteurAE(type, donnees, taille));
    DescripteurAE reponse;
    FUZZ_VERIFIE(AdditionMC::DCommandePourMC(commande, reponse) == 0);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<fuzz::Octets> graines;
    for (const char* u : {"file:///opt/Elvorin/Module.plugin", "file:///opt/Mon%20Module.plugin/",
                          "file://localhost/opt/m", "file:///a%2", "file:///a%00b", "http://exemple.org/m"})
        graines.emplace_back(u, u + std::char_traits<char>::length(u));
    graines.push_back({0, 0, 0, 3});
    return graines;
}
