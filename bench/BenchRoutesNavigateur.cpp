// The browsers' two roads through elvorin-pair, with the scripted extension
// of the tests over the program's pipes, answering at once:
//
// - BM_MessageDirect (the Firefox windows' road): the application's message
//   to a window's text server, which asks the content script and waits for
//   its answer before it replies: donneBloc:to: (a block asked of the
//   script), against donneFinDoc on the same connection (answered by the
//   program alone: the bare IPC round trip): median ≤ 1 ms.
// - BM_SynchroRelais (Chromium's relay road): the application's
//   synchronisation through its peer channel (CanalPair::Synchronise), the
//   script's positions answered at once and the program's pushed answer
//   ending the wait: "tranches" the most slices one wait ran (1 expected),
//   against the bare call of donneFinDoc on the relay server.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/MesuresAllerRetour.h"
#include "connectors/peers/CanalPair.h"
#include "connectors/peers/ReponsePair.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hostplugins/navigateur/ExtensionScriptee.h"

namespace {

using mesures::Compteurs;
using mesures::Microsecondes;
using plat::ValeurIPC;

std::string CheminPair(const char* paquet)
{
    std::filesystem::path moi = std::filesystem::read_symlink("/proc/self/exe");
    return (moi.parent_path().parent_path() / "Applications" / paquet / "Contents/MacOS/elvorin-pair").string();
}

// A services folder of the run's own, made once.
const std::string& Dossier()
{
    static char modele[] = "/tmp/elvorin-banc-navigateur-XXXXXX";
    static const std::string dossier = [] {
        if (::mkdtemp(modele) == nullptr) return std::string();
        ::setenv("XDG_RUNTIME_DIR", modele, 1);
        std::atexit([] { std::filesystem::remove_all(modele); });
        return std::string(modele);
    }();
    return dossier;
}

std::unique_ptr<plat::ConnexionIPC> AttendsServeur(const char* nom)
{
    std::unique_ptr<plat::ConnexionIPC> serveur;
    for (int i = 0; i < 250 && !serveur; ++i) {
        serveur = plat::ConnexionIPC::Connecte(nom);
        if (!serveur) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return serveur;
}

void BM_MessageDirect(benchmark::State& state)
{
    if (Dossier().empty()) {
        state.SkipWithError("pas de dossier");
        return;
    }
    std::vector<double> nous, nu;
    const std::string programme = CheminPair("ElvorinFirefox.app");
    essai::ExtensionScriptee extension(programme.c_str(),
                                       {Dossier() + "/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr"});
    extension.Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Banc","F-1-0",null,"Correcteur"]})");
    auto serveur = AttendsServeur("ElvorinFirefox-1-0");
    if (!serveur) {
        state.SkipWithError("pas de serveur de fenêtre");
        return;
    }
    std::vector<ValeurIPC> aucun;
    serveur->Appelle("synchronisePositions", aucun);
    for (auto _ : state) {
        std::vector<ValeurIPC> plage = {ValeurIPC::Entier32(12), ValeurIPC::Entier32(17)};
        ValeurIPC bloc;
        nous.push_back(Microsecondes([&] { serveur->Appelle("donneBloc:to:", plage, &bloc); }));
        benchmark::DoNotOptimize(bloc);
        state.PauseTiming();
        ValeurIPC fin;
        nu.push_back(Microsecondes([&] { serveur->Appelle("donneFinDoc", aucun, &fin); }));
        state.ResumeTiming();
    }
    Compteurs(state, nous, nu);
}
BENCHMARK(BM_MessageDirect)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_SynchroRelais(benchmark::State& state)
{
    if (Dossier().empty()) {
        state.SkipWithError("pas de dossier");
        return;
    }
    const std::string programme = CheminPair("ElvorinChromium.app");
    essai::ExtensionScriptee extension(programme.c_str(), {"chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/"});
    extension.Envoie(R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["navigateur"]})");
    auto nu = AttendsServeur("ElvorinGoogleChrome");
    if (!nu) {
        state.SkipWithError("pas de serveur relais");
        return;
    }
    CanalPair canal("ElvorinGoogleChrome");
    std::vector<double> nous, pair;
    int tranches = 0;
    for (auto _ : state) {
        bool ok = false;
        nous.push_back(Microsecondes([&] { ok = canal.Synchronise(); }));
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        tranches = std::max(tranches, ReponsePair::Donne().DonneTranchesDerniereAttente());
        std::vector<ValeurIPC> aucun;
        ValeurIPC fin;
        pair.push_back(Microsecondes([&] { nu->Appelle("donneFinDoc", aucun, &fin); }));
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
    state.counters["tranches"] = tranches;
}
BENCHMARK(BM_SynchroRelais)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
