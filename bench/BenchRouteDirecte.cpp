// The Firefox windows' road: the application's message to a window's text
// server in elvorin-pair, which asks the extension's content script (the
// scripted extension of the tests, over the program's pipes, answering at
// once) and waits for its answer before it replies.
//
// - BM_MessageDirect: donneBloc:to: (a block asked of the script), against
//   donneFinDoc on the same connection (answered by the program alone: the
//   bare IPC round trip): median ≤ 1 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/MesuresAllerRetour.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hostplugins/navigateur/ExtensionScriptee.h"

namespace {

using mesures::Compteurs;
using mesures::Microsecondes;
using plat::ValeurIPC;

std::string CheminPair()
{
    std::filesystem::path moi = std::filesystem::read_symlink("/proc/self/exe");
    return (moi.parent_path().parent_path() / "Applications/ElvorinFirefox.app/Contents/MacOS/elvorin-pair").string();
}

void BM_MessageDirect(benchmark::State& state)
{
    char modele[] = "/tmp/elvorin-banc-direct-XXXXXX";
    if (::mkdtemp(modele) == nullptr) {
        state.SkipWithError("pas de dossier");
        return;
    }
    const std::string dossier = modele;
    ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    std::vector<double> nous, nu;
    {
        const std::string programme = CheminPair();
        essai::ExtensionScriptee extension(programme.c_str(),
                                           {dossier + "/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr"});
        extension.Envoie(R"({"fonction":"LanceOutilSurFenetre","arguments":["Banc",1,0,"Correcteur"]})");
        std::unique_ptr<plat::ConnexionIPC> serveur;
        for (int i = 0; i < 250 && !serveur; ++i) {
            serveur = plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0");
            if (!serveur) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!serveur) {
            state.SkipWithError("pas de serveur de fenêtre");
            std::filesystem::remove_all(dossier);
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
    }
    Compteurs(state, nous, nu);
    std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_MessageDirect)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
