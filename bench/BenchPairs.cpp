// The browser peer channel against the fake browser peer
// (tests/hotes/pair-navigateur) in another process:
//
// - BM_MessagePair: one text-host message and its reply through the peer
//   links (donneFinDoc), against the bare call of the same selector on a
//   connection of its own (the peer): median ≤ 200 µs.
// - BM_AttenteReponseTardive: a request whose answer comes later
//   (donnePosFinBoite:, the fake answering at once through the
//   application's server): the wait ends in its first slice ("tranches"
//   the most slices one wait ran, 1 expected), against the same bare call.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/MesuresAllerRetour.h"
#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/ClientTexoProtoTexteurOo.h"
#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ReponsePair.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hotes/LanceHote.h"

using Horloge = std::chrono::steady_clock;

namespace {

using mesures::Compteurs;
using mesures::Microsecondes;
using mesures::Quantile;

const char* const kNom = "banc-navigateur";

std::string CheminPair()
{
    std::filesystem::path moi = std::filesystem::read_symlink("/proc/self/exe");
    return (moi.parent_path().parent_path() / "tests/hotes/pair-navigateur/pair-navigateur").string();
}

essai::HoteLance& Pair()
{
    static essai::HoteLance pair(CheminPair(), {"--nom", kNom});
    return pair;
}

// The bare call of `selecteur`, on a connection of its own.
class AppelNu {
public:
    AppelNu() : maConnexion(plat::ConnexionIPC::Connecte(kNom)) {}
    bool Pret() const { return maConnexion != nullptr; }
    double Mesure(const char* selecteur)
    {
        std::vector<plat::ValeurIPC> args;
        plat::ValeurIPC r;
        const double t = Microsecondes([&] { maConnexion->Appelle(selecteur, args, &r); });
        benchmark::DoNotOptimize(r);
        return t;
    }

private:
    std::unique_ptr<plat::ConnexionIPC> maConnexion;
};

void BM_MessagePair(benchmark::State& state)
{
    Pair();
    ReponsePair::Donne();
    AppelNu nu;
    if (!nu.Pret() || !AnnuairePairs::Envoie(kNom, "essaiMetsTexte:", {plat::ValeurIPC::Utf16(u"Un texte.")})) {
        state.SkipWithError("pas de pair");
        return;
    }
    std::vector<double> nous, pair;
    for (auto _ : state) {
        std::int32_t fin = 0;
        nous.push_back(Microsecondes([&] { fin = ClientTexoProtoTexteurOo::DonneFinDoc(kNom); }));
        benchmark::DoNotOptimize(fin);
        state.PauseTiming();
        pair.push_back(nu.Mesure("donneFinDoc"));
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
}
BENCHMARK(BM_MessagePair)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_AttenteReponseTardive(benchmark::State& state)
{
    Pair();
    AppelNu nu;
    if (!nu.Pret() || !AnnuairePairs::Envoie(kNom, "essaiMetsDelai:", {plat::ValeurIPC::Entier32(0)})) {
        state.SkipWithError("pas de pair");
        return;
    }
    ImplTexteurGoogleChrome impl("", kNom);
    std::vector<double> nous, pair;
    int tranches = 0;
    for (auto _ : state) {
        std::int32_t pos = 0;
        nous.push_back(Microsecondes([&] { pos = impl.DonnePosFinBoite(2); }));
        benchmark::DoNotOptimize(pos);
        state.PauseTiming();
        tranches = std::max(tranches, ReponsePair::Donne().DonneTranchesDerniereAttente());
        pair.push_back(nu.Mesure("donneFinDoc"));
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
    state.counters["tranches"] = tranches;
}
BENCHMARK(BM_AttenteReponseTardive)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
