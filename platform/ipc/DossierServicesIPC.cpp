/*
 * Turns a service name into a socket path inside a per-user folder, and reads and judges the
 * credentials of the process at the other end of a socket. Chemin drives the path side: NomFichier
 * escapes the name, Dossier makes the folder and has DossierConvient check it, and a hash of the
 * name replaces a file name that makes the path too long. No result is cached, so each lookup
 * checks the folder again.
 */
#include "platform/ipc/DossierServicesIPC.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sys/Journal.h"

namespace plat {

namespace {

// FNV-1a, 64 bits: a stable hash for names too long for a socket address.
uint64_t Hache(std::string_view texte)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : texte) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// One byte of sun_path is kept for the terminating null: ServiceIPC copies size() + 1 bytes there
// and relies on this bound.
constexpr size_t kTailleMaxChemin = sizeof(sockaddr_un::sun_path) - 1;

}  // namespace

bool DossierServicesIPC::DossierConvient(const std::string& chemin, uid_t uid, std::string* raison)
{
    struct stat st {};
    auto refuse = [&](const char* pourquoi) {
        if (raison != nullptr) *raison = pourquoi;
        return false;
    };
    if (lstat(chemin.c_str(), &st) != 0) return refuse("introuvable");
    if (S_ISLNK(st.st_mode)) return refuse("lien symbolique");
    if (!S_ISDIR(st.st_mode)) return refuse("pas un dossier");
    if (st.st_uid != uid) return refuse("propriétaire autre que l'utilisateur");
    // Any group or other bit refuses: 0750 & 077 leaves 050, while 0700 leaves 0.
    if ((st.st_mode & 077) != 0) return refuse("ouvert au groupe ou aux autres");
    return true;
}

std::string DossierServicesIPC::Dossier()
{
    const uid_t uid = getuid();
    std::string dossier;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg != nullptr && xdg[0] == '/') {
        dossier = std::string(xdg) + "/elvorin";
    } else {
        dossier = "/tmp/elvorin-" + std::to_string(uid);
    }
    // EEXIST is the normal case after the first call. It says nothing about who made the entry or
    // what it is, so the check below must follow.
    if (mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) {
        JournalF("ipc", "dossier des services %s impossible à créer : %s", dossier.c_str(), std::strerror(errno));
        return {};
    }
    std::string raison;
    if (!DossierConvient(dossier, uid, &raison)) {
        JournalF("ipc", "dossier des services %s refusé : %s", dossier.c_str(), raison.c_str());
        return {};
    }
    return dossier;
}

std::string DossierServicesIPC::NomFichier(std::string_view nom)
{
    if (nom.empty()) return {};
    std::string fichier;
    for (size_t i = 0; i < nom.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(nom[i]);
        // '%' is not kept, so it is escaped too and two names never share an escaped form. "a/b"
        // gives "a%2Fb" and ".." gives "%2E.".
        bool garde = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || (c == '.' && i > 0);
        if (garde) {
            fichier += static_cast<char>(c);
        } else {
            char echappe[4];
            std::snprintf(echappe, sizeof echappe, "%%%02X", c);
            fichier += echappe;
        }
    }
    return fichier;
}

std::string DossierServicesIPC::Chemin(std::string_view nom)
{
    std::string fichier = NomFichier(nom);
    if (fichier.empty()) return {};
    std::string dossier = Dossier();
    if (dossier.empty()) return {};
    std::string chemin = dossier + "/" + fichier;
    if (chemin.size() > kTailleMaxChemin) {
        char hache[32];
        // NomFichier never produces '#', so a hashed name cannot equal an escaped one. The hash is
        // taken over the raw name, not the escaped one.
        std::snprintf(hache, sizeof hache, "#%016llx", static_cast<unsigned long long>(Hache(nom)));
        chemin = dossier + "/" + hache;
        if (chemin.size() > kTailleMaxChemin) {
            JournalF("ipc", "dossier des services %s trop long pour une adresse de socket", dossier.c_str());
            return {};
        }
    }
    return chemin;
}

bool DossierServicesIPC::PairAccepte(const ucred& pair, uid_t uid)
{
    return pair.pid > 0 && pair.uid == uid;
}

bool DossierServicesIPC::LisPair(int fd, ucred& pair)
{
    socklen_t taille = sizeof pair;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 && taille == sizeof pair;
}

}  // namespace plat
