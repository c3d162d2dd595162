#include "platform/sys/Dossiers.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#ifndef ELVORIN_PREFIXE_INSTALLATION
#define ELVORIN_PREFIXE_INSTALLATION "/usr/local"
#endif

namespace plat {

namespace {

std::mutex gMutexReglage;
std::string gDossierDonneesReglage;

std::string DossierPasswd(uid_t uid)
{
    long taille = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(taille > 0 ? static_cast<size_t>(taille) : 16384);
    passwd pw{};
    passwd* trouve = nullptr;
    if (::getpwuid_r(uid, &pw, tampon.data(), tampon.size(), &trouve) == 0 && trouve != nullptr &&
        trouve->pw_dir != nullptr && trouve->pw_dir[0] == '/') {
        return trouve->pw_dir;
    }
    return std::string();
}

std::string DossierPersonnel()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    return DossierPasswd(::getuid());
}

// A user identifier of the environment; none when unset or not a number.
bool UidEnvironnement(const char* variable, uid_t& uid)
{
    const char* v = std::getenv(variable);
    if (v == nullptr || *v == '\0') return false;
    char* fin = nullptr;
    const unsigned long n = std::strtoul(v, &fin, 10);
    if (*fin != '\0' || n > 0xFFFFFFFEul) return false;
    uid = static_cast<uid_t>(n);
    return true;
}

// Whether the process runs with the identity of the user it works for (its
// environment then speaks for that user).
bool IdentiteReelle()
{
    return ::geteuid() == UtilisateurReel();
}

// The folder named by an XDG variable when it holds an absolute path, else
// its default below the home folder (empty without a home folder).
std::string DossierXDG(const char* variable, const char* sousDossierPersonnel)
{
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') return xdg;
    std::string home = DossierPersonnel();
    if (home.empty()) return home;
    if (home.back() != '/') home.push_back('/');
    return home + sousDossierPersonnel;
}

}  // namespace

uid_t UtilisateurReel()
{
    uid_t uid = 0;
    if (UidEnvironnement("SUDO_UID", uid) || UidEnvironnement("PKEXEC_UID", uid)) return uid;
    return ::getuid();
}

std::string DossierPersonnelUtilisateurReel()
{
    return IdentiteReelle() ? DossierPersonnel() : DossierPasswd(UtilisateurReel());
}

namespace {

// An XDG folder of the real user: the environment's when the process runs
// as that user, else the default below the password database's home.
std::string DossierXDGReel(const char* variable, const char* sousDossierPersonnel)
{
    if (IdentiteReelle()) return DossierXDG(variable, sousDossierPersonnel);
    std::string home = DossierPasswd(UtilisateurReel());
    if (home.empty()) return home;
    if (home.back() != '/') home.push_back('/');
    return home + sousDossierPersonnel;
}

}  // namespace

std::string DossierEtatUtilisateurReel()
{
    return DossierXDGReel("XDG_STATE_HOME", ".local/state");
}

std::string DossierConfigurationUtilisateurReel()
{
    return DossierXDGReel("XDG_CONFIG_HOME", ".config");
}

std::string DossierDonneesUtilisateurReel()
{
    return DossierXDGReel("XDG_DATA_HOME", ".local/share");
}

std::string DossierDonneesUtilisateur()
{
    return DossierXDG("XDG_DATA_HOME", ".local/share");
}

std::string DossierConfigurationUtilisateur()
{
    return DossierXDG("XDG_CONFIG_HOME", ".config");
}

std::string DossierDonneesInstallees()
{
    {
        std::lock_guard<std::mutex> verrou(gMutexReglage);
        if (!gDossierDonneesReglage.empty()) return gDossierDonneesReglage;
    }
    const char* env = std::getenv("ELVORIN_DATA");
    if (env != nullptr && env[0] != '\0') return env;
    return ELVORIN_PREFIXE_INSTALLATION "/share/elvorin";
}

void MetsDossierDonneesInstallees(const std::string& dossier)
{
    std::lock_guard<std::mutex> verrou(gMutexReglage);
    gDossierDonneesReglage = dossier;
}

}  // namespace plat
