#include "agent/DecouverteModules.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/appleevents/RegistreApplications.h"
#include "platform/sys/Journal.h"

namespace agent {

namespace {

namespace fs = std::filesystem;
constexpr const char* kComposant = "elvorin-agent";

// The relative paths below `racine`, in name order (a folder's content
// after it), links not followed; at most kMaxEntreesParcourues.
std::vector<std::string> CheminsRelatifs(const std::string& racine)
{
    std::vector<std::string> chemins;
    std::error_code ec;
    fs::recursive_directory_iterator it(racine, fs::directory_options::skip_permission_denied, ec), fin;
    for (; !ec && it != fin && chemins.size() < kMaxEntreesParcourues; it.increment(ec)) {
        chemins.push_back(fs::relative(it->path(), racine, ec).string());
    }
    std::sort(chemins.begin(), chemins.end());
    return chemins;
}

bool FinitPar(const std::string& s, const std::string& fin)
{
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

bool ProprietaireAdmis(const struct stat& st)
{
    return st.st_uid == 0 || st.st_uid == getuid();
}

}  // namespace

std::string OctetsURLFichier(const std::string& chemin)
{
    if (chemin.empty() || chemin.front() != '/') return std::string();
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : chemin) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '%' || c == '#' || c == '?') {
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 15];
        } else {
            url += c;
        }
    }
    return url;
}

bool VerifieSignatureInjecteur(const std::string& paquet)
{
    struct stat st {};
    if (lstat(paquet.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !ProprietaireAdmis(st)) return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return false;
    std::error_code ec;
    size_t vus = 0;
    fs::recursive_directory_iterator it(paquet, fs::directory_options::none, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        if (++vus > kMaxEntreesParcourues) return false;
        struct stat e {};
        if (lstat(it->path().c_str(), &e) != 0) return false;
        if (!S_ISDIR(e.st_mode) && !S_ISREG(e.st_mode)) return false;  // links, devices, pipes
        if (!ProprietaireAdmis(e) || (e.st_mode & (S_IWGRP | S_IWOTH)) != 0) return false;
    }
    if (ec) return false;
    return plat::RegistreApplications::ChaineInfo(paquet, "CFBundleIdentifier") == kIdentifiantInjecteur;
}

std::optional<std::string> TrouveInjecteur(const std::string& bibliotheque)
{
    const std::string racine = bibliotheque + "/ScriptingAdditions";
    for (const std::string& relatif : CheminsRelatifs(racine)) {
        if (relatif.find("Elvorin") == std::string::npos || !FinitPar(relatif, ".osax")) continue;
        const std::string chemin = racine + "/" + relatif;
        if (VerifieSignatureInjecteur(chemin)) return chemin;
    }
    plat::Journal(kComposant, kJournalSansInjecteur);
    return std::nullopt;
}

std::optional<std::string> TrouveModule(const std::string& bibliotheque)
{
    const std::string racine = bibliotheque + "/Contextual Menu Items";
    for (const std::string& relatif : CheminsRelatifs(racine)) {
        if (relatif.rfind("Elvorin", 0) != 0 || !FinitPar(relatif, ".plugin")) continue;
        const std::string chemin = racine + "/" + relatif;
        if (plat::RegistreApplications::ChaineInfo(chemin, "CFBundleIdentifier") != kIdentifiantModule) continue;
        // The integer value of the version: its leading digits (0 without).
        const std::string texte = plat::RegistreApplications::ChaineInfo(chemin, "CFBundleVersion");
        const long version = std::strtol(texte.c_str(), nullptr, 10);
        if (version < kVersionMinModule) continue;
        plat::JournalF(kComposant, "Menu contextuel \"%s\" (%ld) trouvé", chemin.c_str(), version);
        return chemin;
    }
    plat::Journal(kComposant, kJournalSansModule);
    return std::nullopt;
}

}  // namespace agent
