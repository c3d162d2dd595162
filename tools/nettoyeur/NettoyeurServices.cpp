#include "tools/nettoyeur/NettoyeurServices.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/EcritureAtomique.h"

namespace outils {

namespace {

constexpr const char* kEditionsRecensees[] = {"Elvorin Ferlo", "Elvorin Darvi"};

// The bundle folders right inside `dossier` (not through links), sorted.
void AjoutePaquets(const std::string& dossier, std::vector<std::string>& paquets)
{
    DIR* d = ::opendir(dossier.c_str());
    if (d == nullptr) return;
    std::vector<std::string> trouves;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        if (nom.size() <= 4 || nom.compare(nom.size() - 4, 4, ".app") != 0) continue;
        const std::string chemin = dossier + "/" + nom;
        struct stat etat {};
        if (::lstat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode)) trouves.push_back(chemin);
    }
    ::closedir(d);
    std::sort(trouves.begin(), trouves.end());
    paquets.insert(paquets.end(), trouves.begin(), trouves.end());
}

}  // namespace

std::string CleSauvegardeServices()
{
    return std::string(RoutinesConnexionElvorin::kIdentifiantElvorin) + " miseaniveau NSServices";
}

std::vector<std::string> TrouveToutesLesApplications()
{
    const uid_t effectif = ::geteuid();
    const uid_t reel = plat::UtilisateurReel();
    const bool change = effectif == 0 && reel != effectif && ::seteuid(reel) == 0;
    std::vector<std::string> paquets;
    for (const std::string& dossier : plat::RegistreApplications::Dossiers()) AjoutePaquets(dossier, paquets);
    if (change && ::seteuid(effectif) != 0) ::_exit(70);
    return paquets;
}

bool VerifieServices(const std::string& paquet)
{
    // The registry reads only regular files below the bundle, no link.
    auto info = plat::RegistreApplications::InfoPaquet(paquet);
    if (!info) return false;
    const auto services = info->find("NSServices");
    if (services == info->end() || !services->second.EstTableau() || services->second.DonneTableau().empty())
        return false;
    const plat::ValeurPref* port = services->second.DonneTableau().front().Cherche("NSPortName");
    if (port == nullptr || !port->EstChaine()) return false;
    if (std::find(std::begin(kEditionsRecensees), std::end(kEditionsRecensees), port->DonneChaine()) ==
        std::end(kEditionsRecensees))
        return false;
    (*info)[CleSauvegardeServices()] = services->second;
    info->erase(services);
    std::string texte;
    if (!plat::EcrisListeProprietes(plat::ValeurPref::DeDictionnaire(std::move(*info)), texte)) return false;
    return plat::EcrisFichierAtomique(paquet + "/Contents/Info.plist", texte);
}

void TrouverElvorins()
{
    for (const std::string& paquet : TrouveToutesLesApplications()) VerifieServices(paquet);
}

}  // namespace outils
