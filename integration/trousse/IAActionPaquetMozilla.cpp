#include "integration/trousse/IAActionPaquetMozilla.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/ProfilsMozilla.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

namespace fs = std::filesystem;

namespace {

// A plain file name: no folder, no «.» or «..».
bool EstNomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos;
}

// The package written whole as the profile's file: a new file of the same
// folder, renamed over the old one, which keeps its owner and mode. It is
// not flushed to the disk: a copy the system lost in a power failure is at
// worst a damaged package, which the state reads as of no version (so the
// connector shows as outdated and the next installation replaces it),
// and flushing each profile's copy and folder was nearly the whole cost of
// an installation.
bool CopieEntiere(const std::string& cible, const std::string& octets)
{
    struct stat ancien {};
    const bool existe = ::lstat(cible.c_str(), &ancien) == 0;
    const std::string dossier = fs::path(cible).parent_path().string();
    std::string modele = dossier + "/." + fs::path(cible).filename().string() + ".XXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    nom.push_back('\0');
    const int fd = ::mkostemp(nom.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool reussi = true;
    if (existe) {
        // Not ours to give back when another user owns it: it becomes ours.
        if (::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
        }
        reussi = ::fchmod(fd, ancien.st_mode & 07777) == 0;
    } else {
        // Read by the user's browser only, as the browser's own files are.
        reussi = ::fchmod(fd, 0644) == 0;
    }
    std::size_t ecrits = 0;
    while (reussi && ecrits < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            reussi = false;
        else
            ecrits += static_cast<std::size_t>(n);
    }
    reussi = ::close(fd) == 0 && reussi;
    reussi = reussi && ::rename(nom.data(), cible.c_str()) == 0;
    if (!reussi) ::unlink(nom.data());
    return reussi;
}

}  // namespace

std::unique_ptr<IAActionPaquetMozilla> IAActionPaquetMozilla::ActionPlace(std::string profilsIni, std::string paquet,
                                                                          std::string nom)
{
    return std::make_unique<IAActionPaquetMozilla>(std::move(profilsIni), std::move(paquet), std::move(nom), true);
}

std::unique_ptr<IAActionPaquetMozilla> IAActionPaquetMozilla::ActionRetire(std::string profilsIni, std::string nom)
{
    return std::make_unique<IAActionPaquetMozilla>(std::move(profilsIni), std::string(), std::move(nom), false);
}

IAActionPaquetMozilla::IAActionPaquetMozilla(std::string profilsIni, std::string paquet, std::string nom, bool place)
    : monProfilsIni(std::move(profilsIni)), monPaquet(std::move(paquet)), monNom(std::move(nom)), monPlace(place)
{}

std::vector<std::string> IAActionPaquetMozilla::PaquetsInstalles(const std::string& profilsIni, const std::string& nom)
{
    std::vector<std::string> paquets;
    if (!EstNomSimple(nom)) return paquets;
    for (const std::string& profil : ProfilsMozilla::Dossiers(profilsIni)) {
        const std::string chemin = profil + "/extensions/" + nom;
        std::error_code ec;
        if (fs::is_regular_file(fs::symlink_status(chemin, ec))) paquets.push_back(chemin);
    }
    return paquets;
}

bool IAActionPaquetMozilla::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    const std::string ini = ExpandeTilde(ChaineSelonVariables(monProfilsIni, variables));
    log.Log(std::string("IAActionPaquetMozilla - ") + (monPlace ? "place " : "retire ") + monNom + " dans " + ini);
    if (UtilJSONPreferences::RefuseEnAdministrateur("IAActionPaquetMozilla")) return false;
    if (!EstNomSimple(monNom)) {
        log.Log("IAActionPaquetMozilla - nom refusé : " + monNom);
        return false;
    }
    std::string octets;
    if (monPlace) {
        const std::string source = ExpandeTilde(ChaineSelonVariables(monPaquet, variables));
        std::ifstream f(source, std::ios::binary);
        if (!f || !fs::is_regular_file(source)) {
            log.Log("IAActionPaquetMozilla - paquet illisible : " + source);
            return false;
        }
        // Read in one block (a character iterator was the installation's
        // main cost once the copies were no longer flushed).
        std::error_code ec;
        const auto taille = fs::file_size(source, ec);
        if (!ec) {
            octets.resize(static_cast<std::size_t>(taille));
            f.read(octets.data(), static_cast<std::streamsize>(octets.size()));
            octets.resize(static_cast<std::size_t>(f.gcount()));
        }
        // A file that grows while read is read to its end.
        octets.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const std::vector<std::string> profils = ProfilsMozilla::Dossiers(ini);
    if (profils.empty()) log.Log("IAActionPaquetMozilla - aucun profil dans " + ini);
    bool reussi = monPlace ? !profils.empty() : true;
    for (const std::string& profil : profils) {
        const fs::path dossier = fs::path(profil) / "extensions";
        const fs::path cible = dossier / monNom;
        std::error_code ec;
        if (!monPlace) {
            if (!fs::exists(fs::symlink_status(cible, ec))) continue;
            if (fs::is_directory(fs::symlink_status(cible, ec)) || !fs::remove(cible, ec)) {
                log.Log("IAActionPaquetMozilla - " + cible.string() + " n'est pas effacé");
                reussi = false;
            }
            continue;
        }
        if (fs::is_symlink(dossier, ec) || (fs::exists(dossier, ec) && !fs::is_directory(dossier, ec))) {
            log.Log("IAActionPaquetMozilla - " + dossier.string() + " n'est pas un dossier du profil");
            reussi = false;
            continue;
        }
        fs::create_directory(dossier, ec);
        // A link could lead out of the profile: never written through.
        const fs::file_status etat = fs::symlink_status(cible, ec);
        if (fs::is_symlink(etat) || fs::is_directory(etat)) {
            log.Log("IAActionPaquetMozilla - " + cible.string() + " n'est pas un fichier du profil, laissé tel quel");
            reussi = false;
            continue;
        }
        if (!CopieEntiere(cible.string(), octets)) {
            log.Log("IAActionPaquetMozilla - " + cible.string() + " n'est pas remplacé (errno " +
                    std::to_string(errno) + ")");
            reussi = false;
        }
    }
    return reussi;
}

std::unique_ptr<IAAction> IAActionPaquetMozilla::Copie() const
{
    return std::make_unique<IAActionPaquetMozilla>(monProfilsIni, monPaquet, monNom, monPlace);
}

void IAActionPaquetMozilla::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisChaine(monProfilsIni);
    archive.EcrisChaine(monPaquet);
    archive.EcrisChaine(monNom);
    archive.EcrisEntier(monPlace ? 1 : 0);
}

std::unique_ptr<IAAction> IAActionPaquetMozilla::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    auto ini = lecture.LisChaine();
    auto paquet = ini ? lecture.LisChaine() : std::nullopt;
    auto nom = paquet ? lecture.LisChaine() : std::nullopt;
    const auto place = nom ? lecture.LisEntier() : std::nullopt;
    if (!place) return nullptr;
    return std::make_unique<IAActionPaquetMozilla>(std::move(*ini), std::move(*paquet), std::move(*nom), *place != 0);
}

void IAActionPaquetMozilla::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("profilsIni", monProfilsIni);
    archive.EcrisChaine("paquet", monPaquet);
    archive.EcrisChaine("nom", monNom);
    archive.EcrisBooleen("place", monPlace);
}

std::unique_ptr<IAAction> IAActionPaquetMozilla::LisCles(const plat::ArchiveCles& archive)
{
    auto ini = archive.LisChaine("profilsIni");
    auto paquet = archive.LisChaine("paquet");
    auto nom = archive.LisChaine("nom");
    const auto place = archive.LisBooleen("place");
    if (!ini || !paquet || !nom || !place) return nullptr;
    return std::make_unique<IAActionPaquetMozilla>(std::move(*ini), std::move(*paquet), std::move(*nom), *place);
}

}  // namespace integ
