// The ground of the integration side:
// - resolving «**/connecteur*.xpi» over a tree of 10,000 files (100 folders
//   of 100, three packages among them, two of them a level deeper), goal at
//   most 40 ms, beside GNU find's «-path '*/connecteur*.xpi'» on the same
//   tree in the same run (its output read through a pipe, as the pattern's
//   result is kept): `rapport`, goal at most 1.5;
// - one line of the shared log (opened, appended, closed), goal 50 µs.
// The two sides of the ratio alternate and each keeps its best run, so that
// a busy machine weighs on both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/DossierBanc.h"
#include "bench/MesuresIntegrationBanc.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IATacheUnix.h"

namespace {

namespace fs = std::filesystem;

const std::string& Arbre()
{
    static const std::string racine = [] {
        const std::string d = banc::PrepareDossierBanc("/tmp/elvorin-banc-trousse-XXXXXX");
        for (int i = 0; i < 100; ++i) {
            const std::string dossier = d + "/profil" + std::to_string(i);
            fs::create_directories(dossier);
            for (int j = 0; j < 100; ++j) std::ofstream(dossier + "/f" + std::to_string(j) + ".txt") << "x";
        }
        for (const char* paquet : {"/profil7/extensions/connecteur@elvorin.fr.xpi",
                                   "/profil42/extensions/connecteur-2.xpi", "/profil99/connecteur.xpi"}) {
            fs::create_directories(fs::path(d + paquet).parent_path());
            std::ofstream(d + paquet) << "x";
        }
        return d;
    }();
    return racine;
}

void BM_MotifContreFind(benchmark::State& state)
{
    const std::string base = Arbre();
    const std::string motif = base + "/**/connecteur*.xpi";
    double meilleurMotif = 1e9, meilleurFind = 1e9;
    size_t trouves = 0, trouvesFind = 0;
    for (auto _ : state) {
        meilleurMotif =
            std::min(meilleurMotif, banc::MesureMs([&] { trouves = integ::TrouveCheminsSelonExpReg(motif).size(); }));
        state.PauseTiming();
        std::string sortie;
        meilleurFind = std::min(meilleurFind, banc::MesureMs([&] {
                                    integ::IATacheUnix::ExecuteCommande(
                                        "/usr/bin/find", {base, "-path", "*/connecteur*.xpi"}, &sortie, nullptr);
                                }));
        trouvesFind = static_cast<size_t>(std::count(sortie.begin(), sortie.end(), '\n'));
        state.ResumeTiming();
    }
    state.counters["motif_ms"] = meilleurMotif;
    state.counters["find_ms"] = meilleurFind;
    state.counters["rapport"] = meilleurMotif / meilleurFind;
    state.counters["trouves"] = static_cast<double>(trouves);
    state.counters["trouves_find"] = static_cast<double>(trouvesFind);
}
BENCHMARK(BM_MotifContreFind)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LigneDuJournal(benchmark::State& state)
{
    integ::IALog_& log = integ::IALog_::Partagee();
    log.MetsChemin(Arbre() + "/integrateurapp.log");
    for (auto _ : state)
        log.Log("IAActionCopie - Copie de /usr/share/elvorin/Integration/Donnees/elvorin.xpi vers ~/x.xpi");
}
BENCHMARK(BM_LigneDuJournal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
