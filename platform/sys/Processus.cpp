#include "platform/sys/Processus.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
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

bool DecrisProcessus(pid_t pid, DescriptionProcessus& description, bool avecCodes)
{
    std::string base = "/proc/" + std::to_string(pid);
    std::ifstream stat(base + "/stat");
    std::string ligne;
    if (!stat || !std::getline(stat, ligne)) return false;
    // "pid (comm) state ppid ...": the command name may hold spaces and
    // parentheses, so it runs to the last ')'.
    size_t ouvre = ligne.find('(');
    size_t ferme = ligne.rfind(')');
    if (ouvre == std::string::npos || ferme == std::string::npos || ferme < ouvre) return false;
    DescriptionProcessus d;
    d.pid = pid;
    d.nom = ligne.substr(ouvre + 1, ferme - ouvre - 1);
    std::istringstream reste(ligne.substr(ferme + 1));
    std::string etat;
    long ppid = 0;
    reste >> etat >> ppid;
    d.ppid = static_cast<pid_t>(ppid);

    char cible[4096];
    ssize_t n = ::readlink((base + "/exe").c_str(), cible, sizeof cible - 1);
    if (n > 0) d.cheminExecutable.assign(cible, static_cast<size_t>(n));
    if (avecCodes && !d.cheminExecutable.empty()) {
        DonneTypeCreateur(base + "/exe", &d.type, &d.createur);
    }
    description = std::move(d);
    return true;
}

}  // namespace plat
