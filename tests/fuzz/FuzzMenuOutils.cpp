// The tools-menu configuration file: the input is the file, read as the
// connectors read it; the menu is then built through the base hooks, the id
// lists rebuilt, and each line of the input parsed on its own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "settings/InfoMenuElvorin.h"
#include "tests/fuzz/Harnais.h"

namespace {

// The Preferences folder of the process: XDG_CONFIG_HOME points into the
// temporary folder before anything asks for it.
std::string CheminConfig()
{
    static std::once_flag drapeau;
    static std::string* chemin = nullptr;
    std::call_once(drapeau, [] {
        const std::string config = fuzz::DossierTemporaireFuzz() + "/config";
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        std::filesystem::create_directories(config + "/Quorel");
        chemin = new std::string(config + "/Quorel/ConfigurationMenuElvorin7");
    });
    return *chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    fuzz::EcrisOctets(CheminConfig(), donnees, taille);
    InfoMenuElvorin menu;
    menu.AjouteElementsMenuElvorin(nullptr, true, false);
    menu.RemplisListesPreferences();
    InfoElementMenuElvorin element;
    (void)menu.DonneElementMenu(menu.maListePrincipale.empty() ? idElementMenuElvorin{} : menu.maListePrincipale[0],
                                element);
    (void)menu.DonneNomLongCorrecteur();
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        bool ok = false;
        (void)InfoMenuElvorin::CreeInfoElementMenu(ligne.c_str(), ok);
        (void)InfoMenuElvorin::ConvertisCmdIdElementMenu(ligne.c_str());
        (void)InfoMenuElvorin::DonneNomCmdElementMenu(ligne.c_str());
        debut = fin + 1;
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    ::unlink(CheminConfig().c_str());
    InfoMenuElvorin menu;
    if (menu.EnregistreListeMenuItem()) graines.push_back(LisOctets(CheminConfig()));
    if (!menu.maListeDictionnaires.empty()) {
        menu.maListePrincipale.push_back(menu.maListeDictionnaires.back());
        menu.maListeDictionnaires.pop_back();
        if (menu.EnregistreListeMenuItem()) graines.push_back(LisOctets(CheminConfig()));
    }
    return graines;
}
