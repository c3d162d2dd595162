#include "tools/recense/RecenseModules.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Dossiers.h"

namespace outils {

namespace {

constexpr const char* kClesCopiees[] = {"CFBundleIdentifier", "CFBundleName", "CFBundleShortVersionString",
                                        "CFBundleVersion"};

}  // namespace

std::string DossierPreferencesMachine()
{
    return plat::DossierDonneesInstallees() + "/Preferences";
}

void RecenseModules(const std::vector<std::string>& modules, std::ostream& erreurs)
{
    plat::DomainePreferences domaine(kIdentifiantApplication, DossierPreferencesMachine());
    plat::ValeurPref::Tableau liste;
    if (const plat::ValeurPref* actuelle = domaine.Donne(kCleModules); actuelle != nullptr && actuelle->EstTableau())
        liste = actuelle->DonneTableau();
    for (const std::string& chemin : modules) {
        struct stat etat {};
        if (::stat(chemin.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode)) {
            erreurs << "RecenseModules: \"" << chemin << "\" n'est pas un bundle\n";
            continue;
        }
        const plat::ValeurPref::Dictionnaire info = plat::Paquet(chemin).DictionnaireInfo();
        plat::ValeurPref::Dictionnaire entree;
        for (const char* cle : kClesCopiees)
            if (const auto it = info.find(cle); it != info.end()) entree[cle] = it->second;
        const auto identifiant = entree.find("CFBundleIdentifier");
        if (identifiant == entree.end()) {
            erreurs << "RecenseModules: aucun CFBundleIdentifier dans \"" << chemin << "\"\n";
            continue;
        }
        for (auto it = liste.end(); it != liste.begin();) {
            --it;
            const plat::ValeurPref* id = it->Cherche("CFBundleIdentifier");
            if (id != nullptr && *id == identifiant->second) it = liste.erase(it);
        }
        liste.push_back(plat::ValeurPref::DeDictionnaire(std::move(entree)));
    }
    if (liste.empty()) return;
    domaine.Mets(kCleModules, plat::ValeurPref::DeTableau(std::move(liste)));
    if (!domaine.Synchronise()) return;
    const std::string fichier = domaine.Chemin();
    ::chmod(fichier.c_str(), 0775);
    const plat::ValeurPref* reglage = domaine.Donne(kCleGroupeAdministrateurs);
    const std::string groupe = reglage != nullptr && reglage->EstChaine() ? reglage->DonneChaine() : "sudo";
    if (const struct group* g = ::getgrnam(groupe.c_str()); g != nullptr)
        (void)::chown(fichier.c_str(), static_cast<uid_t>(-1), g->gr_gid);
}

}  // namespace outils
