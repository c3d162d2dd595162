/*
 * Finds application bundles on disk and starts their programs. A look-up walks the folders in
 * order, and the bundles of each by name, until the first match; nothing is cached, so information
 * files are read again on each call. Signature and program name both come through the same guarded
 * read of the property list, so a bundle that fails its checks has neither. A launch takes the
 * program name from that read, spawns the program, then polls for its event port.
 */
#include "platform/appleevents/RegistreApplications.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/ipc/DossierServicesIPC.h"
#include "platform/sys/Dossiers.h"

extern char** environ;

namespace plat {

namespace {

constexpr std::size_t kTailleMaxInfo = 1 << 20;

// lstat judges the last path component only and still follows links higher up, so callers test
// each level of a bundle in turn.
bool EstDossierSansLien(const std::string& chemin)
{
    struct stat st {};
    return lstat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EstFichierSansLien(const std::string& chemin, struct stat& st)
{
    return lstat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file's bytes, read through a descriptor that follows no link; false
// when it is no regular file or too big.
bool LisFichierRegulier(const std::string& chemin, std::string& texte)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the fstat below then
    // refuses it, judging the very file that would be read.
    const int fd = open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= kTailleMaxInfo;
    if (ok) {
        texte.resize(static_cast<std::size_t>(st.st_size));
        std::size_t lu = 0;
        while (lu < texte.size()) {
            const ssize_t n = read(fd, texte.data() + lu, texte.size() - lu);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            lu += static_cast<std::size_t>(n);
        }
        texte.resize(lu);
    }
    close(fd);
    return ok;
}

// The bundle folders right inside a folder, in name order.
std::vector<std::string> PaquetsDe(const std::string& dossier)
{
    std::vector<std::string> paquets;
    DIR* d = opendir(dossier.c_str());
    if (d == nullptr) return paquets;
    while (const dirent* e = readdir(d)) {
        const std::string nom = e->d_name;
        // The size test refuses a folder named just ".app". "Calc.app" has 8 characters, so its
        // last 4 are compared from index 4.
        if (nom.size() <= 4 || nom.compare(nom.size() - 4, 4, ".app") != 0) continue;
        const std::string chemin = dossier + "/" + nom;
        if (EstDossierSansLien(chemin)) paquets.push_back(chemin);
    }
    closedir(d);
    // readdir promises no order; sorting keeps the first match of a look-up the same from run to
    // run.
    std::sort(paquets.begin(), paquets.end());
    return paquets;
}

// The length is counted in bytes; 0 stands for a signature that is missing or not four bytes long.
OSType SignatureDe(const std::string& paquet)
{
    const std::string s = RegistreApplications::ChaineInfo(paquet, "CFBundleSignature");
    return s.size() == 4 ? CodeQuatreCar(s.c_str()) : 0;
}

// Tests only that a socket exists at the port's path, without connecting to it.
bool PortOuvert(pid_t pid)
{
    const std::string port = DossierServicesIPC::Chemin(PortEvenementsAE::NomPort(pid));
    struct stat st {};
    return !port.empty() && lstat(port.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

std::vector<std::string> RegistreApplications::Dossiers()
{
    std::vector<std::string> dossiers;
    if (const char* env = std::getenv("ELVORIN_APPLICATIONS"); env != nullptr) {
        std::string liste = env;
        std::size_t debut = 0;
        // Empty pieces are skipped: "/a::/b" gives "/a" (0 to 2), nothing at 3, then "/b" (4 to
        // 6); debut becomes 7, past the size of 6, and the loop ends.
        while (debut <= liste.size()) {
            std::size_t fin = liste.find(':', debut);
            if (fin == std::string::npos) fin = liste.size();
            if (fin > debut) dossiers.push_back(liste.substr(debut, fin - debut));
            debut = fin + 1;
        }
    }
    dossiers.push_back(std::string(ELVORIN_PREFIXE_INSTALLATION) + "/lib/elvorin/Applications");
    return dossiers;
}

std::string RegistreApplications::DossierCorbeille()
{
    const std::string donnees = DossierDonneesUtilisateur();
    // Without a data folder the result stays empty, rather than naming "/Trash/files" at the root.
    return donnees.empty() ? std::string() : donnees + "/Trash/files";
}

std::optional<ValeurPref::Dictionnaire> RegistreApplications::InfoPaquet(const std::string& paquet)
{
    if (paquet.empty() || !EstDossierSansLien(paquet) || !EstDossierSansLien(paquet + "/Contents")) return std::nullopt;
    std::string texte;
    if (!LisFichierRegulier(paquet + "/Contents/Info.plist", texte)) return std::nullopt;
    ValeurPref valeur;
    if (!LisListeProprietes(texte.data(), texte.size(), &valeur) || !valeur.EstDictionnaire()) return std::nullopt;
    return valeur.DonneDictionnaire();
}

std::string RegistreApplications::ChaineInfo(const std::string& paquet, const std::string& cle)
{
    const auto info = InfoPaquet(paquet);
    if (!info) return std::string();
    const auto it = info->find(cle);
    return it != info->end() && it->second.EstChaine() ? it->second.DonneChaine() : std::string();
}

OSStatus RegistreApplications::TrouveParSignature(OSType signature, bool avecCorbeille, std::string& paquet)
{
    paquet.clear();
    for (const std::string& dossier : Dossiers())
        for (const std::string& p : PaquetsDe(dossier))
            if (SignatureDe(p) == signature) {
                paquet = p;
                return 0;
            }
    if (avecCorbeille && !DossierCorbeille().empty())
        for (const std::string& p : PaquetsDe(DossierCorbeille()))
            if (SignatureDe(p) == signature) {
                paquet = p;
                return kStatutApplicationDansCorbeille;
            }
    return kStatutApplicationIntrouvable;
}

OSStatus RegistreApplications::Lance(const std::string& paquet,
                                     const std::vector<std::pair<OSType, OSType>>& parametres, pid_t& pid)
{
    pid = 0;
    std::vector<std::string> arguments;
    for (const auto& [cle, valeur] : parametres) {
        // Checked before the spawn, so a refused parameter starts nothing.
        if (cle != kCleLancement || valeur != kLancementArrierePlan) return kStatutParametre;
        arguments.push_back(kArgumentArrierePlan);
    }
    // The program: a plain name in the bundle's own MacOS folder, a regular
    // executable file.
    const std::string nom = ChaineInfo(paquet, "CFBundleExecutable");
    // A separator or a dot name would lead the path out of the MacOS folder.
    if (nom.empty() || nom == "." || nom == ".." || nom.find('/') != std::string::npos) return kStatutSansExecutable;
    const std::string macos = paquet + "/Contents/MacOS";
    const std::string programme = macos + "/" + nom;
    struct stat st {};
    if (!EstDossierSansLien(macos) || !EstFichierSansLien(programme, st) || access(programme.c_str(), X_OK) != 0)
        return kStatutSansExecutable;
    // argv only borrows the characters of programme and arguments, so neither may change or go
    // away before the spawn.
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t enfant = 0;
    const int r = posix_spawn(&enfant, programme.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself: ENOENT, 2, becomes -2.
    if (r != 0) return -r;
    pid = enfant;
    // As a launch of the system returns once the application checked in:
    // its event port open (or its end).
    const auto fin = std::chrono::steady_clock::now() + kAttentePort;
    while (std::chrono::steady_clock::now() < fin) {
        if (PortOuvert(enfant)) break;
        int statut = 0;
        const pid_t w = waitpid(enfant, &statut, WNOHANG);
        // waitpid gives 0 while the child runs and its identifier once it ended, which also reaps
        // it. With ECHILD there is no child left to wait for, as when it was reaped elsewhere, so
        // kill with signal 0 tells whether the process still exists.
        if (w == enfant || (w < 0 && errno == ECHILD && kill(enfant, 0) != 0)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Also reached when the wait ran out or the program ended early: the status tells of the spawn
    // alone.
    return 0;
}

}  // namespace plat
