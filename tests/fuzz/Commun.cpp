// Helpers shared by the harnesses, and the seeding step of the libFuzzer
// programs: when ELVORIN_FUZZ_GRAINES names a folder, the harness's seeds are
// written there before fuzzing starts (scripts/fuzz passes that folder as the
// corpus).
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include "tests/fuzz/Harnais.h"

namespace fuzz {

namespace {

// Null until the first call of DossierTemporaireFuzz. The string is allocated and not deleted
// here, so it is still valid when SupprimeDossier runs at exit.
std::string* gDossier = nullptr;

// FTW_DEPTH visits a folder's contents before the folder itself, which std::remove could not
// delete while it is full. FTW_PHYS keeps the walk from following symbolic links, so a link is
// removed and its target is left alone.
void SupprimeDossier()
{
    if (gDossier == nullptr || gDossier->empty()) return;
    ::nftw(
        gDossier->c_str(), [](const char* chemin, const struct stat*, int, struct FTW*) { return std::remove(chemin); },
        16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace

const std::string& DossierTemporaireFuzz()
{
    static std::once_flag drapeau;
    std::call_once(drapeau, [] {
        // mkdtemp replaces the X's in place, so the template must be a writable array. The pointer
        // it returns is into that local array, hence the copy into a string before the lambda
        // ends.
        char modele[] = "/tmp/elvorin-fuzz-XXXXXX";
        const char* d = ::mkdtemp(modele);
        if (d == nullptr) Echec("mkdtemp", __FILE__, __LINE__);
        gDossier = new std::string(d);
        // Registered only once the folder exists. Echec ends by std::abort, which skips exit
        // handlers, so a run that fails leaves its folder on disk.
        std::atexit(SupprimeDossier);
    });
    return *gDossier;
}

std::string CheminTemporaire(const char* nom)
{
    return DossierTemporaireFuzz() + "/" + nom;
}

void EcrisOctets(const std::string& chemin, const uint8_t* donnees, size_t taille)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    if (!f) Echec("écriture du fichier temporaire", __FILE__, __LINE__);
}

// A file that cannot be opened gives an empty result, the same as an empty file.
Octets LisOctets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Aborting, rather than returning an error, is what makes libFuzzer report the current input as a
// crash.
void Echec(const char* condition, const char* fichier, int ligne)
{
    std::fprintf(stderr, "%s:%d: promesse non tenue: %s\n", fichier, ligne, condition);
    std::abort();
}

// Weak, so a harness that needs a start-up step defines its own DemarreFuzz and the linker takes
// that one; the others get this empty body.
__attribute__((weak)) void DemarreFuzz() {}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Runs before the environment is read, so the start-up step happens with or without a seeds
    // folder, and before GrainesFuzz is called.
    fuzz::DemarreFuzz();
    const char* dossier = std::getenv("ELVORIN_FUZZ_GRAINES");
    if (dossier == nullptr || *dossier == 0) return 0;
    int n = 0;
    for (const fuzz::Octets& graine : fuzz::GrainesFuzz()) {
        const std::string chemin = std::string(dossier) + "/graine-" + std::to_string(n++);
        fuzz::EcrisOctets(chemin, graine.data(), graine.size());
    }
    return 0;
}
