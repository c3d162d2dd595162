// The patch applier's costs: applying a patch to a 20 MB file in memory
// (the BSDIFF40 reader with libbz2), then from files to a file beside
// Debian's bspatch on the same patch, made by Debian's bsdiff, in the same
// run (goal ≤ 1.1× bspatch: compare BM_AppliqueRustine20MoFichiers with
// BM_BspatchDebian20Mo; both read the old file and the patch and write the
// new file), and the digests the applier and the updater check, MD5 and
// SHA-256 of 100 MB (goal ≥ 400 MB/s each, counter "Mo/s").

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "bench/RapportRatio.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/tools/rustines/BsdiffDebian.h"
#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/rustines/Bsdiff40.h"
#include "tools/rustines/Empreintes.h"

namespace {

std::vector<std::uint8_t> Octets(std::size_t taille, std::uint32_t graine)
{
    std::mt19937 hasard(graine);
    std::vector<std::uint8_t> o(taille);
    for (auto& x : o) x = static_cast<std::uint8_t>(hasard() % 64);
    return o;
}

// A release's changes to a 20 MB file: a byte in every 4 KB changed, 1 MB
// appended.
std::vector<std::uint8_t> NouvelleVersion(const std::vector<std::uint8_t>& ancien)
{
    std::vector<std::uint8_t> nouveau = ancien;
    for (std::size_t i = 0; i < nouveau.size(); i += 4096) nouveau[i] ^= 0x11;
    const std::vector<std::uint8_t> fin = Octets(1u << 20, 2);
    nouveau.insert(nouveau.end(), fin.begin(), fin.end());
    return nouveau;
}

void BM_AppliqueRustine20Mo(benchmark::State& etat)
{
    const std::vector<std::uint8_t> ancien = Octets(20u << 20, 1);
    const std::vector<std::uint8_t> nouveau = NouvelleVersion(ancien);
    const std::vector<std::uint8_t> rustine = essai::FaisRustine(ancien, nouveau);
    std::vector<std::uint8_t> obtenu;
    std::string cause;
    for (auto _ : etat) {
        if (!outils::AppliqueBsdiff40(ancien, rustine, obtenu, cause)) etat.SkipWithError("rustine refusée");
        benchmark::DoNotOptimize(obtenu.data());
    }
    etat.counters["Mo/s"] =
        benchmark::Counter(static_cast<double>(nouveau.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AppliqueRustine20Mo)->Unit(benchmark::kMillisecond);

using outils_fichiers::EcrisFichier;
using outils_fichiers::LisOctets;

// The old file, the new one and Debian's patch between them, in a folder of
// the run's own, made once (bsdiff takes some seconds on 20 MB).
struct FichiersRustine {
    std::string dossier, ancien, rustine, sortie;
    bool prets = false;
    FichiersRustine()
    {
        char modele[] = "/tmp/elvorin-banc-rustines-XXXXXX";
        if (::mkdtemp(modele) == nullptr) return;
        dossier = modele;
        ancien = dossier + "/ancien";
        rustine = dossier + "/rustine";
        sortie = dossier + "/sortie";
        const std::vector<std::uint8_t> a = Octets(20u << 20, 1);
        EcrisFichier(ancien, a);
        EcrisFichier(dossier + "/nouveau", NouvelleVersion(a));
#ifdef ELVORIN_BSDIFF
        prets = essai::LanceOutilDebian(ELVORIN_BSDIFF, {ancien, dossier + "/nouveau", rustine}) == 0;
#endif
    }
    ~FichiersRustine()
    {
        if (!dossier.empty()) std::filesystem::remove_all(dossier);
    }
};

FichiersRustine& Fichiers()
{
    static FichiersRustine f;
    return f;
}

void BM_AppliqueRustine20MoFichiers(benchmark::State& etat)
{
    FichiersRustine& f = Fichiers();
    if (!f.prets) {
        etat.SkipWithError("Debian's bsdiff is missing or failed (scripts/test installs it)");
        return;
    }
    std::vector<std::uint8_t> obtenu;
    std::string cause;
    for (auto _ : etat) {
        if (!outils::AppliqueBsdiff40(LisOctets(f.ancien), LisOctets(f.rustine), obtenu, cause))
            etat.SkipWithError("rustine refusée");
        EcrisFichier(f.sortie, obtenu);
    }
}
BENCHMARK(BM_AppliqueRustine20MoFichiers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BspatchDebian20Mo(benchmark::State& etat)
{
    FichiersRustine& f = Fichiers();
#ifdef ELVORIN_BSPATCH
    if (f.prets) {
        for (auto _ : etat)
            if (essai::LanceOutilDebian(ELVORIN_BSPATCH, {f.ancien, f.sortie, f.rustine}) != 0)
                etat.SkipWithError("bspatch a échoué");
        return;
    }
#endif
    etat.SkipWithError("Debian's bsdiff is missing or failed (scripts/test installs it)");
}
BENCHMARK(BM_BspatchDebian20Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Empreinte100Mo(benchmark::State& etat)
{
    const auto sorte = static_cast<outils::SorteEmpreinte>(etat.range(0));
    const std::vector<std::uint8_t> octets = Octets(100u * 1000 * 1000, 3);
    for (auto _ : etat) benchmark::DoNotOptimize(outils::EmpreinteOctets(sorte, octets));
    etat.counters["Mo/s"] =
        benchmark::Counter(static_cast<double>(octets.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Empreinte100Mo)
    ->Arg(static_cast<int>(outils::SorteEmpreinte::kMD5))
    ->Arg(static_cast<int>(outils::SorteEmpreinte::kSHA256))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto nous = rapporteur.TempsFonction("BM_AppliqueRustine20MoFichiers");
    const auto bspatch = rapporteur.TempsFonction("BM_BspatchDebian20Mo");
    if (const auto r = rapport_ratio::Ratio(nous, bspatch))
        std::printf(
            "Patch of a 20 MB file applied in %.2f times bspatch's time on the same patch (goal: at most 1.1)\n", *r);
    return 0;
}
