#include "integration/trousse/IAGestionRessources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sys/Dossiers.h"

namespace integ {

namespace {

// The file's bytes; none when it cannot be read as a regular file.
bool LisFichier(const std::string& chemin, std::string& octets)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

}  // namespace

IAGestionRessources& IAGestionRessources::Partagee()
{
    static IAGestionRessources partagee;
    return partagee;
}

std::string IAGestionRessources::Chemin() const
{
    return plat::DossierDonneesInstallees() + "/Integration/Donnees";
}

std::string IAGestionRessources::CheminPourRessource(const std::string& nom) const
{
    return Chemin() + "/" + nom;
}

plat::ValeurPref IAGestionRessources::Variables() const
{
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("D", plat::ValeurPref::Chaine(Chemin()));
    return variables;
}

bool IAGestionRessources::RessourceEstEquivalent(const std::string& nom, const std::string& chemin) const
{
    std::error_code ec;
    const std::string ressource = CheminPourRessource(nom);
    if (!std::filesystem::is_regular_file(ressource, ec) || !std::filesystem::is_regular_file(chemin, ec)) return false;
    if (std::filesystem::file_size(ressource, ec) != std::filesystem::file_size(chemin, ec) || ec) return false;
    std::string a, b;
    return LisFichier(ressource, a) && LisFichier(chemin, b) && a == b;
}

}  // namespace integ
