#include "hostplugins/cocoa/AdditionMC.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "hostplugins/cocoa/ModuleCMPlugin.h"
#include "hostplugins/cocoa/TagItem.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/foundation/Paquet.h"

namespace {

constexpr plat::OSType kClasse = plat::CodeQuatreCar("TePa");
constexpr std::size_t kMaxEntreesBundle = 10000;

std::mutex gVerrou;
std::vector<std::string> gDossiers;

void Ligne(const std::string& texte)
{
    std::fprintf(stderr, "Elvorin - Assistant MC: %s\n", texte.c_str());
}

std::vector<std::string> Dossiers()
{
    std::lock_guard<std::mutex> v(gVerrou);
    if (!gDossiers.empty()) return gDossiers;
    std::error_code e;
    const auto principal = std::filesystem::weakly_canonical(plat::Paquet::Principal().Dossier(), e);
    return {principal.parent_path().string()};
}

// Owned by the user or root, writable by neither group nor others.
bool DroitsSurs(const struct stat& s)
{
    return (s.st_uid == ::getuid() || s.st_uid == 0) && (s.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::uint32_t LisMot(const plat::DescripteurAE& d)
{
    const auto& o = d.Donnees();
    return (std::uint32_t{o[0]} << 24) | (std::uint32_t{o[1]} << 16) | (std::uint32_t{o[2]} << 8) | o[3];
}

}  // namespace

void AdditionMC::MetsDossiersInstalles(std::vector<std::string> dossiers)
{
    std::lock_guard<std::mutex> v(gVerrou);
    gDossiers = std::move(dossiers);
}

std::string AdditionMC::CheminDeURL(const std::string& octets)
{
    const std::string prefixe = "file://";
    if (octets.rfind(prefixe, 0) != 0) return {};
    std::string brut = octets.substr(prefixe.size());
    if (brut.rfind("localhost/", 0) == 0) brut.erase(0, 9);
    if (brut.empty() || brut[0] != '/') return {};
    std::string chemin;
    for (std::size_t i = 0; i < brut.size(); ++i) {
        const char c = brut[i];
        if (c == '%') {
            if (i + 2 >= brut.size() || !std::isxdigit(static_cast<unsigned char>(brut[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(brut[i + 2])))
                return {};
            const char hex[3] = {brut[i + 1], brut[i + 2], 0};
            const char d = static_cast<char>(std::strtol(hex, nullptr, 16));
            if (d == 0) return {};
            chemin.push_back(d);
            i += 2;
        } else {
            if (c == 0) return {};
            chemin.push_back(c);
        }
    }
    return chemin;
}

bool AdditionMC::VerifieBundle(const std::string& chemin, const char* quoi)
{
    const std::string prefixe = std::string("[module ") + quoi + "] ";
    char reel[PATH_MAX];
    if (::realpath(chemin.c_str(), reel) == nullptr) {
        Ligne(prefixe + "CheminCanonique -> " + std::to_string(-errno));
        return false;
    }
    const std::filesystem::path p(reel);
    bool dedans = false;
    for (const std::string& d : Dossiers()) {
        char dossier[PATH_MAX];
        if (d.empty() || ::realpath(d.c_str(), dossier) == nullptr) continue;
        const std::string racine = std::string(dossier) + (std::string(dossier) == "/" ? "" : "/");
        if (std::string(reel).rfind(racine, 0) == 0) {
            dedans = true;
            break;
        }
    }
    if (!dedans) {
        Ligne(prefixe + "DossierInstalle -> -1");
        return false;
    }
    // The bundle and everything in it (links are not followed).
    auto refuse = [&](const std::string& ou) {
        Ligne(prefixe + "VerifieDroits (" + ou + ") -> -1");
        return false;
    };
    struct stat s {};
    if (::lstat(reel, &s) != 0 || !DroitsSurs(s)) return refuse(reel);
    if (S_ISDIR(s.st_mode)) {
        std::error_code e;
        std::size_t n = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(p, e);
             !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e)) {
            if (++n > kMaxEntreesBundle) return refuse(reel);
            struct stat se {};
            if (::lstat(it->path().c_str(), &se) != 0 || !DroitsSurs(se)) return refuse(it->path().string());
        }
        if (e) return refuse(reel);
    }
    return true;
}

plat::OSErr AdditionMC::DInjecteModule(const plat::DescripteurAE& evenement, plat::DescripteurAE&)
{
    const std::string principal = plat::Paquet::Principal().Dossier();
    if (principal.empty()) return -1;
    if (!VerifieBundle(principal, "OSAX")) return -2;
    const plat::DescripteurAE* url = evenement.Parametre(plat::keyDirectObject);
    std::string chemin;
    if (url != nullptr && url->Type() == plat::CodeQuatreCar("furl"))
        chemin = CheminDeURL(std::string(url->Donnees().begin(), url->Donnees().end()));
    if (chemin.empty()) {
        Ligne("rien à injecter");
        return -1;
    }
    if (!VerifieBundle(chemin, "MC")) return -2;
    // Once per process: the hook stays installed.
    if (!ModuleCMPlugin::CrochetInstalle()) ModuleCMPlugin::load();
    if (!ModuleCMPlugin::CrochetInstalle()) {
        Ligne("Injection tentée pour " + principal + ", avec erreur: le module ne s'est pas installé");
        return -3;
    }
    Ligne("Menu contextuel installé dans " + principal);
    return 0;
}

plat::OSErr AdditionMC::DCommandePourMC(const plat::DescripteurAE& evenement, plat::DescripteurAE&)
{
    if (!ModuleCMPlugin::CrochetInstalle()) return 0;
    const plat::DescripteurAE* d = evenement.Parametre(plat::keyDirectObject);
    // A command identifier is a 32-bit number; anything else runs nothing.
    if (d == nullptr || d->Donnees().size() != 4 ||
        (d->Type() != plat::CodeQuatreCar("magn") && d->Type() != plat::typeSInt32))
        return plat::errAECoercionFail;
    TagItem item;
    item.setTag(LisMot(*d));
    return static_cast<plat::OSErr>(ModuleCMPlugin::handleCMCommandWithoutMenu(static_cast<long>(item.tag())));
}

plat::OSErr AdditionMC::DInfoServicesSysteme(const plat::DescripteurAE&, plat::DescripteurAE& reponse)
{
    if (!ModuleCMPlugin::CrochetInstalle()) return -1;
    std::uint32_t outil = 0;
    std::int32_t version = 0;
    char id[65] = {};
    char titre[65] = {};
    const std::int32_t err = ModuleCMPlugin::infosPourServicesOuvrage(&outil, &version, id, titre, 65);
    if (err != 0) return static_cast<plat::OSErr>(err);
    id[64] = titre[64] = 0;
    if (outil != 0)
        reponse.MetsParametre(plat::CodeQuatreCar("Ouvr"), plat::DescripteurAE::Code(plat::typeEnumerated, outil));
    reponse.MetsParametre(plat::CodeQuatreCar("Vers"), plat::DescripteurAE::Entier32(version));
    if (id[0] != 0)
        reponse.MetsParametre(plat::CodeQuatreCar("txtr"), plat::DescripteurAE::Texte(plat::typeUTF8Text, id));
    reponse.MetsParametre(plat::CodeQuatreCar("titr"), plat::DescripteurAE::Texte(plat::typeUTF8Text, titre));
    return 0;
}

void AdditionMC::InstalleGestionnaires()
{
    using plat::CodeQuatreCar;
    using plat::TableGestionnairesAE;
    for (const char* id : {"Load", "Lodx"}) TableGestionnairesAE::Installe(kClasse, CodeQuatreCar(id), DInjecteModule);
    for (const char* id : {"Ctxt", "Ctxx"}) TableGestionnairesAE::Installe(kClasse, CodeQuatreCar(id), DCommandePourMC);
    for (const char* id : {"SSrv", "SSrx"})
        TableGestionnairesAE::Installe(kClasse, CodeQuatreCar(id), DInfoServicesSysteme);
    TableGestionnairesAE::Installe(CodeQuatreCar("ascr"), CodeQuatreCar("gdut"),
                                   [](const plat::DescripteurAE&, plat::DescripteurAE&) -> plat::OSErr { return 0; });
}
