#include "integration/trousse/UtilJSONPreferences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "hostplugins/navigateur/IdentifiantPaquetChromium.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IATacheUnix.h"
#include "integration/trousse/IAUtilisateurReel.h"
#include "integration/trousse/LecteurMembreJSON.h"
#include "platform/foundation/JSON.h"
#include "platform/sys/EcritureAtomique.h"

namespace integ {

const char* const UtilJSONPreferences::kCleInstallation = ELVORIN_ID_PAQUET_CHROMIUM;

namespace {

// The text without its byte-order mark.
std::string_view SansMarque(std::string_view texte)
{
    if (texte.rfind("\xEF\xBB\xBF", 0) == 0) texte.remove_prefix(3);
    return texte;
}

std::optional<plat::ValeurPref> ObjetDeTexte(std::string texte)
{
    auto valeur = plat::JSON::Lis(SansMarque(texte));
    if (!valeur || !valeur->EstDictionnaire()) return std::nullopt;
    return valeur;
}

}  // namespace

std::optional<IANumeroVersion> UtilJSONPreferences::TrouveVersionDansManifest(const plat::ValeurPref& manifeste)
{
    if (!manifeste.EstDictionnaire()) return std::nullopt;
    const plat::ValeurPref* nom = manifeste.Cherche("name");
    const plat::ValeurPref* version = manifeste.Cherche("version");
    if (!nom || !version || !nom->EstChaine() || !version->EstChaine()) return std::nullopt;
    if (nom->DonneChaine() != kNomConnecteur) return std::nullopt;
    return IANumeroVersion::VersionAvecChaine(version->DonneChaine());
}

bool UtilJSONPreferences::EcrisPrefs(const plat::ValeurPref& objet, const std::string& chemin)
{
    IALog_& log = IALog_::Partagee();
    const auto texte = plat::JSON::EcrisLisible(objet);
    if (!texte) {
        log.Log("UtilJSONPreferences - ecrisPrefs: pas de texte JSON pour " + chemin);
        return false;
    }
    return RemplaceFichier(chemin, *texte);
}

bool UtilJSONPreferences::RefuseEnAdministrateur(const std::string& action)
{
    if (::geteuid() != 0 || IAUtilisateurReel() == 0) return false;
    IALog_::Partagee().Log(action + " - refusé : l'administrateur n'écrit pas dans les dossiers de l'utilisateur " +
                           std::to_string(IAUtilisateurReel()));
    return true;
}

bool UtilJSONPreferences::RemplaceFichier(const std::string& chemin, const std::string& octets)
{
    IALog_& log = IALog_::Partagee();
    struct stat avant {};
    const bool existait = ::stat(chemin.c_str(), &avant) == 0;
    plat::EchecEcriture echec;
    if (!plat::EcrisFichierAtomique(chemin, octets, &echec)) {
        log.Log("UtilJSONPreferences - " + chemin + " n'est pas remplacé (errno " + std::to_string(echec.erreur) + ")");
        return false;
    }
    // The new file is the writer's; the old one's owner gets it back.
    struct stat apres {};
    if (existait && ::stat(chemin.c_str(), &apres) == 0 &&
        (apres.st_uid != avant.st_uid || apres.st_gid != avant.st_gid) &&
        ::chown(chemin.c_str(), avant.st_uid, avant.st_gid) != 0)
        log.Log("UtilJSONPreferences - le propriétaire de " + chemin + " n'est pas rendu");
    return true;
}

std::optional<plat::ValeurPref> UtilJSONPreferences::LisManifestePaquet(const std::string& paquet,
                                                                        const plat::ValeurPref& variables)
{
    std::string sortie;
    IATacheUnix::ExecuteCommande("/usr/bin/unzip", {"-p", ChaineSelonVariables(paquet, variables), "manifest.json"},
                                 &sortie, nullptr);
    return ObjetDeTexte(std::move(sortie));
}

std::optional<plat::ValeurPref> UtilJSONPreferences::LisMembre(const std::string& chemin,
                                                               const std::vector<std::string>& cles,
                                                               const std::string& journal)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        IALog_::Partagee().Log(journal + " - " + chemin + " ne se lit pas");
        return std::nullopt;
    }
    const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto lu = LecteurMembreJSON::Membre(SansMarque(texte), cles);
    if (!lu.objet) IALog_::Partagee().Log(journal + " - " + chemin + " n'est pas un objet JSON, laissé tel quel");
    return std::move(lu.valeur);
}

std::optional<plat::ValeurPref> UtilJSONPreferences::LisObjet(const std::string& chemin, const std::string& journal)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        IALog_::Partagee().Log(journal + " - " + chemin + " ne se lit pas");
        return std::nullopt;
    }
    auto objet = ObjetDeTexte(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()));
    if (!objet) IALog_::Partagee().Log(journal + " - " + chemin + " n'est pas un objet JSON, laissé tel quel");
    return objet;
}

}  // namespace integ
