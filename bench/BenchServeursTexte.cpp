// The text-host protocol's client against the fake office suite
// (tests/hotes/serveur-texte-oo) in another process, and the office suite
// agent's box ends:
//
// - BM_MessageServeurTexte: one message and its reply through the plain
//   function (donneFinDoc, the server looked up included), against the
//   bare call of the same selector on a connection of its own: median
//   ≤ 300 µs.
// - BM_PosFinBoite: TexteurOpenOffice2::DonnePosFinBoite over 10,000 box
//   ends, against a plain binary search of the same list: median ≤ 5 µs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/MesuresAllerRetour.h"
#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/textservers/TexteurOpenOffice2.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hotes/LanceHote.h"

namespace {

using mesures::Compteurs;
using mesures::Microsecondes;

std::string CheminServeur()
{
    std::filesystem::path moi = std::filesystem::read_symlink("/proc/self/exe");
    return (moi.parent_path().parent_path() / "tests/hotes/serveur-texte-oo/serveur-texte-oo").string();
}

// The fake office suite with one document open; its server's name.
const std::string& Document()
{
    static essai::HoteLance serveur(CheminServeur());
    static const std::string nom = [] {
        UniChar tampon[256];
        std::int32_t n = 0;
        CreeInterfaceTexteurOpenOfficeWriterMac(tampon, n);
        return std::string(UniChaine(tampon, n).PreteCString(UniChaine::kCodageUTF8));
    }();
    return nom;
}

void BM_MessageServeurTexte(benchmark::State& state)
{
    const std::string& nom = Document();
    auto nu = plat::ConnexionIPC::Connecte(nom);
    if (nom.empty() || !nu) {
        state.SkipWithError("pas de serveur");
        return;
    }
    std::vector<double> nous, pair;
    for (auto _ : state) {
        std::int32_t fin = 0;
        nous.push_back(Microsecondes([&] { fin = DonneFinDocMac(nom.c_str()); }));
        benchmark::DoNotOptimize(fin);
        state.PauseTiming();
        std::vector<plat::ValeurIPC> args;
        plat::ValeurIPC r;
        pair.push_back(Microsecondes([&] { nu->Appelle("donneFinDoc", args, &r); }));
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
}
BENCHMARK(BM_MessageServeurTexte)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_PosFinBoite(benchmark::State& state)
{
    std::vector<std::int32_t> fins;
    for (int i = 1; i <= 10000; ++i) fins.push_back(i * 37);
    TexteurOpenOffice2 agent(35, std::make_unique<ConnexionTexteurOo>(static_cast<const char*>(nullptr)));
    agent.MetsFinsBoites(fins);
    std::vector<double> nous, pair;
    std::int32_t p = 0;
    for (auto _ : state) {
        p = (p + 7919) % 370000;
        std::int32_t r = 0;
        nous.push_back(Microsecondes([&] { r = agent.DonnePosFinBoite(p); }));
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        pair.push_back(Microsecondes([&] {
            auto it = std::upper_bound(fins.begin(), fins.end(), p);
            r = it != fins.end() ? *it : fins.back();
        }));
        benchmark::DoNotOptimize(r);
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
}
BENCHMARK(BM_PosFinBoite)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
