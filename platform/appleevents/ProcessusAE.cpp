#include "platform/appleevents/ProcessusAE.h"

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/ipc/DossierServicesIPC.h"
#include "platform/sys/Processus.h"

namespace plat {

std::string ProcessusAE::PaquetDuProgramme(const std::string& chemin)
{
    static const std::string kDedans = "/Contents/MacOS/";
    size_t p = chemin.rfind(kDedans);
    if (p == std::string::npos || p == 0) return {};
    if (chemin.find('/', p + kDedans.size()) != std::string::npos) return {};
    return chemin.substr(0, p);
}

bool ProcessusAE::Signature(pid_t pid, OSType& signature)
{
    DescriptionProcessus d;
    if (!DecrisProcessus(pid, d, false) || d.cheminExecutable.empty()) return false;
    std::string paquet = PaquetDuProgramme(d.cheminExecutable);
    if (paquet.empty()) return false;
    std::ifstream f(paquet + "/Contents/Info.plist", std::ios::binary);
    if (!f) return false;
    std::stringstream tampon;
    tampon << f.rdbuf();
    std::string texte = tampon.str();
    ValeurPref info;
    if (!LisListeProprietes(texte.data(), texte.size(), &info) || !info.EstDictionnaire()) return false;
    const ValeurPref* s = info.Cherche("CFBundleSignature");
    if (s == nullptr || !s->EstChaine() || s->DonneChaine().size() != 4) return false;
    signature = CodeQuatreCar(s->DonneChaine().c_str());
    return true;
}

namespace {

// Whether the process's event port is in this user's services folder.
bool APort(pid_t pid)
{
    struct stat st {};
    std::string port = DossierServicesIPC::Chemin(PortEvenementsAE::NomPort(pid));
    return !port.empty() && lstat(port.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

pid_t ProcessusAE::TrouveParSignature(OSType signature)
{
    // The last process found for a signature is tried first: while it lives
    // with the same signature and its port, it is the answer, and the scan
    // of every process (a bundle's property list read for each) is spared.
    // A pid taken again by another program fails the signature's check.
    static std::mutex verrou;
    static std::map<OSType, pid_t> derniers;
    {
        std::lock_guard<std::mutex> garde(verrou);
        auto it = derniers.find(signature);
        if (it != derniers.end()) {
            OSType s = 0;
            if (Existe(it->second) && Signature(it->second, s) && s == signature && APort(it->second))
                return it->second;
            derniers.erase(it);
        }
    }
    pid_t premier = 0;
    for (pid_t pid : ListeProcessus()) {
        OSType s = 0;
        if (!Signature(pid, s) || s != signature) continue;
        // One whose event port this user's services folder holds can be
        // talked to: it comes first.
        if (APort(pid)) {
            std::lock_guard<std::mutex> garde(verrou);
            derniers[signature] = pid;
            return pid;
        }
        if (premier == 0) premier = pid;
    }
    return premier;
}

bool ProcessusAE::Existe(pid_t pid)
{
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace plat
