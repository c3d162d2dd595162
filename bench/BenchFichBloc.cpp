// Chains of the block file written and read back, for 1 KB, 64 KB and 1 MB,
// against the same bytes moved by one plain system call (pwrite then fsync,
// pread). Reads come from the page cache. The synchronisations are counted
// by standing in for fsync in this program, and shown per operation.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "engine/lexicon/FichBloc.h"

namespace {

std::atomic<long> gNbSynchronisations{0};

}  // namespace

// Every fsync of the program, the block file's included, comes here.
extern "C" int fsync(int descripteur)
{
    gNbSynchronisations.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(::syscall(SYS_fsync, descripteur));
}

namespace {

// A temporary folder for the benchmark's files, removed at the end.
struct Dossier {
    Dossier()
    {
        char modele[] = "/tmp/elvorin-bench-blocs-XXXXXX";
        chemin = ::mkdtemp(modele);
    }
    ~Dossier()
    {
        ::unlink((chemin + "/blocs").c_str());
        ::unlink((chemin + "/plat").c_str());
        ::rmdir(chemin.c_str());
    }
    std::string chemin;
};

Dossier& LeDossier()
{
    static Dossier dossier;
    return dossier;
}

std::vector<char> Donnees(size_t taille)
{
    std::vector<char> d(taille);
    for (size_t i = 0; i < taille; ++i) d[i] = static_cast<char>(i * 7 + 3);
    return d;
}

std::unique_ptr<FichBloc> NouveauFichier()
{
    auto f = std::make_unique<FichBloc>(plat::URLFichier::DepuisChemin(LeDossier().chemin), "blocs");
    short etat = 0;
    f->CreeFichBloc(etat);
    if (etat != FichBloc::kEtatOuvert) std::abort();
    return f;
}

// Writing a chain then releasing it (the blocks serve again at the next
// iteration, as when the personal dictionary saves a heap).
void BM_EcrisChaine(benchmark::State& state)
{
    auto f = NouveauFichier();
    std::vector<char> donnees = Donnees(static_cast<size_t>(state.range(0)));
    long avant = gNbSynchronisations.load();
    for (auto _ : state) {
        int premier = f->EcrisChaine(donnees.data(), static_cast<int>(donnees.size()));
        f->LibereChaine(premier);
    }
    state.counters["fsyncs_par_op"] =
        static_cast<double>(gNbSynchronisations.load() - avant) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EcrisChaine)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

void BM_LisChaine(benchmark::State& state)
{
    auto f = NouveauFichier();
    std::vector<char> donnees = Donnees(static_cast<size_t>(state.range(0)));
    int premier = f->EcrisChaine(donnees.data(), static_cast<int>(donnees.size()));
    std::vector<char> lu(donnees.size());
    long avant = gNbSynchronisations.load();
    for (auto _ : state) {
        int n = f->LisChaine(lu.data(), static_cast<int>(lu.size()), premier);
        if (n != static_cast<int>(lu.size())) state.SkipWithError("chaine abimee");
        benchmark::DoNotOptimize(lu.data());
    }
    state.counters["fsyncs_par_op"] =
        static_cast<double>(gNbSynchronisations.load() - avant) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LisChaine)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

// The peer: the same bytes in one write and one synchronisation.
void BM_PwriteFsync(benchmark::State& state)
{
    std::string chemin = LeDossier().chemin + "/plat";
    int d = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char> donnees = Donnees(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        if (::pwrite(d, donnees.data(), donnees.size(), 64) != static_cast<ssize_t>(donnees.size()) || fsync(d) != 0) {
            state.SkipWithError("ecriture");
        }
    }
    ::close(d);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PwriteFsync)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

void BM_Pread(benchmark::State& state)
{
    std::string chemin = LeDossier().chemin + "/plat";
    int d = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char> donnees = Donnees(static_cast<size_t>(state.range(0)));
    if (::pwrite(d, donnees.data(), donnees.size(), 64) != static_cast<ssize_t>(donnees.size())) std::abort();
    std::vector<char> lu(donnees.size());
    for (auto _ : state) {
        if (::pread(d, lu.data(), lu.size(), 64) != static_cast<ssize_t>(lu.size())) state.SkipWithError("lecture");
        benchmark::DoNotOptimize(lu.data());
    }
    ::close(d);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Pread)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    auto ratio = [&rapporteur](const std::string& nom, const std::string& pair, const char* taille) {
        const std::string suffixe = std::string("/") + taille;
        if (auto r = rapport_ratio::Ratio(rapporteur.Temps(nom + suffixe), rapporteur.Temps(pair + suffixe))) {
            std::printf("%s/%s takes %.2fx the time of %s\n", nom.c_str(), taille, *r, pair.c_str());
        }
    };
    for (const char* taille : {"1024", "65536", "1048576"}) {
        ratio("BM_EcrisChaine", "BM_PwriteFsync", taille);
        ratio("BM_LisChaine", "BM_Pread", taille);
    }
    return 0;
}
