#include "platform/appleevents/ProcessusAE.h"

#include <signal.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/defaults/ListeProprietes.h"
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

pid_t ProcessusAE::TrouveParSignature(OSType signature)
{
    for (pid_t pid : ListeProcessus()) {
        OSType s = 0;
        if (Signature(pid, s) && s == signature) return pid;
    }
    return 0;
}

bool ProcessusAE::Existe(pid_t pid)
{
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace plat
