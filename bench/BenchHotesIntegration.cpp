// The integration side's reading of this machine's host programs: the
// record of every desktop entry of /usr/share/applications (the entry read
// and checked, its program's links followed, the version from the
// program's «application.ini» where there is one; no version command run),
// beside reading the same files' bytes alone (`rapport`, goal at most 2; the
// records, goal at most 50 ms). The two sides alternate and keep their
// best runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench/MesuresIntegrationBanc.h"
#include "integration/trousse/InfoHote.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entrees()
{
    std::vector<std::string> entrees;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/usr/share/applications", ec)) {
        if (e.path().extension() == ".desktop") entrees.push_back(e.path().string());
    }
    return entrees;
}

void BM_RecordsContreOctets(benchmark::State& state)
{
    const std::vector<std::string> entrees = Entrees();
    // The files the records read: each entry and its program's version file.
    std::vector<std::string> fichiers;
    for (const std::string& e : entrees) {
        fichiers.push_back(e);
        if (const auto hote = integ::InfoHote::Lis(e)) {
            const std::string ini = hote->DossierProgramme() + "/application.ini";
            if (fs::exists(ini)) fichiers.push_back(ini);
        }
    }
    double meilleurRecords = 1e9, meilleurOctets = 1e9;
    size_t lus = 0, versions = 0, octets = 0;
    for (auto _ : state) {
        meilleurRecords =
            std::min(meilleurRecords, banc::MesureMs([&] {
                         lus = versions = 0;
                         for (const std::string& e : entrees) {
                             const auto hote = integ::InfoHote::Lis(e);
                             if (!hote) continue;
                             ++lus;
                             if (integ::NumeroVersionAvecClef(*hote, std::string("application.ini:App:Version")))
                                 ++versions;
                         }
                     }));
        meilleurOctets = std::min(meilleurOctets, banc::MesureMs([&] {
                                      octets = 0;
                                      for (const std::string& f : fichiers) octets += banc::LisOctetsFichier(f);
                                  }));
    }
    state.counters["records_ms"] = meilleurRecords;
    state.counters["octets_ms"] = meilleurOctets;
    state.counters["rapport"] = meilleurRecords / meilleurOctets;
    state.counters["entrees"] = static_cast<double>(entrees.size());
    state.counters["records"] = static_cast<double>(lus);
    state.counters["versions"] = static_cast<double>(versions);
}
BENCHMARK(BM_RecordsContreOctets)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
