#include "platform/ui/Images.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace plat::ui {

namespace {

std::mutex gMutexImages;
std::vector<std::string> gDossiers;
std::map<std::string, Taille> gTailles;

uint32_t LisGrosBout(const unsigned char* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

void Images::AjouteDossier(const std::string& dossier)
{
    std::lock_guard l(gMutexImages);
    gDossiers.insert(gDossiers.begin(), dossier);
}

void Images::Enregistre(const std::string& nom, plat::ui::Taille taille)
{
    std::lock_guard l(gMutexImages);
    gTailles[nom] = taille;
}

void Images::Oublie()
{
    std::lock_guard l(gMutexImages);
    gDossiers.clear();
    gTailles.clear();
}

plat::ui::Taille Images::TaillePNG(const std::string& chemin)
{
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return {};
    unsigned char entete[24];
    size_t lus = std::fread(entete, 1, sizeof entete, f);
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (lus != sizeof entete || std::memcmp(entete, kSignature, 8) != 0 || std::memcmp(entete + 12, "IHDR", 4) != 0) {
        return {};
    }
    return {static_cast<double>(LisGrosBout(entete + 16)), static_cast<double>(LisGrosBout(entete + 20))};
}

plat::ui::Taille Images::Taille(const std::string& nom)
{
    std::vector<std::string> dossiers;
    {
        std::lock_guard l(gMutexImages);
        auto it = gTailles.find(nom);
        if (it != gTailles.end()) return it->second;
        dossiers = gDossiers;
    }
    if (nom.empty() || nom.find('/') != std::string::npos) return {};
    for (const auto& d : dossiers) {
        auto t = TaillePNG(d + "/" + nom + ".png");
        if (t.largeur > 0) {
            std::lock_guard l(gMutexImages);
            gTailles[nom] = t;
            return t;
        }
    }
    return {};
}

}  // namespace plat::ui
