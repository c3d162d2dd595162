#include "platform/sys/Processus.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/sys/AttributsMac.h"

namespace plat {

std::vector<pid_t> ListeProcessus()
{
    std::vector<pid_t> liste;
    DIR* dossier = ::opendir("/proc");
    if (dossier == nullptr) return liste;
    while (dirent* entree = ::readdir(dossier)) {
        const char* nom = entree->d_name;
        if (nom[0] < '1' || nom[0] > '9') continue;
        long pid = 0;
        bool chiffres = true;
        for (const char* p = nom; *p != '\0'; ++p) {
            if (*p < '0' || *p > '9' || pid > 0x7FFFFFF) {
                chiffres = false;
                break;
            }
            pid = pid * 10 + (*p - '0');
        }
        if (chiffres) liste.push_back(static_cast<pid_t>(pid));
    }
    ::closedir(dossier);
    std::sort(liste.begin(), liste.end());
    return liste;
}

bool LisCheminProgramme(pid_t pid, std::string& chemin)
{
    char lien[48];
    if (std::snprintf(lien, sizeof lien, "/proc/%ld/exe", static_cast<long>(pid)) <= 0) return false;
    char cible[4096];
    const ssize_t lu = ::readlink(lien, cible, sizeof cible - 1);
    if (lu <= 0) return false;
    chemin.assign(cible, static_cast<std::size_t>(lu));
    return true;
}

// Read with one system call a file: the walk of every process calls it
// for each, so no stream is built.
bool DecrisProcessus(pid_t pid, DescriptionProcessus& description, bool avecCodes)
{
    char chemin[48];
    const int base = std::snprintf(chemin, sizeof chemin, "/proc/%ld/", static_cast<long>(pid));
    if (base <= 0 || static_cast<std::size_t>(base) + sizeof "stat" > sizeof chemin) return false;
    std::memcpy(chemin + base, "stat", sizeof "stat");
    const int fd = ::open(chemin, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The fields up to the parent's identifier come first; the rest of a
    // longer line is not needed.
    char tampon[1024];
    ssize_t n;
    do {
        n = ::read(fd, tampon, sizeof tampon - 1);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n <= 0) return false;
    tampon[n] = '\0';
    const std::string_view ligne(tampon, static_cast<std::size_t>(n));
    // "pid (comm) state ppid ...": the command name may hold spaces and
    // parentheses, so it runs to the last ')'.
    const std::size_t ouvre = ligne.find('(');
    const std::size_t ferme = ligne.rfind(')');
    if (ouvre == std::string_view::npos || ferme == std::string_view::npos || ferme < ouvre) return false;
    DescriptionProcessus d;
    d.pid = pid;
    d.nom.assign(ligne.substr(ouvre + 1, ferme - ouvre - 1));
    // The state (one word), then the parent.
    const char* p = tampon + ferme + 1;
    while (*p == ' ') ++p;
    while (*p != '\0' && *p != ' ') ++p;
    d.ppid = static_cast<pid_t>(std::strtol(p, nullptr, 10));

    LisCheminProgramme(pid, d.cheminExecutable);
    if (avecCodes && !d.cheminExecutable.empty()) {
        std::memcpy(chemin + base, "exe", sizeof "exe");
        DonneTypeCreateur(chemin, &d.type, &d.createur);
    }
    description = std::move(d);
    return true;
}

}  // namespace plat
