// Latency from DMessagerSurFilCourant::Envoie to the start of Execute on an
// idle run loop (goal: median under 50 microseconds; the engine framework's
// own goal is at most 1 ms), against a plain Boucle::Poste to the same loop,
// which skips the relay thread.

#include "base/threads/DMessagerSurFilCourant.h"
#include "platform/runloop/Boucle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double gMedianeMessager = 0, gMedianePoste = 0;

// Records when its run starts.
class Chrono : public bdx::DMessagerSurFilCourant {
public:
    void Execute() override
    {
        debut.store(Horloge::now().time_since_epoch().count(), std::memory_order_relaxed);
        runs.fetch_add(1, std::memory_order_release);
        runs.notify_all();
    }
    std::atomic<Horloge::rep> debut{0};
    std::atomic<int> runs{0};
};

// A thread that owns a messenger and runs its loop until told to stop.
class FilDeBoucle {
public:
    FilDeBoucle()
    {
        std::promise<void> pret;
        fil_ = std::thread([&] {
            boucle_ = &plat::Boucle::Courante();
            Chrono c;
            chrono_ = &c;
            pret.set_value();
            boucle_->Tourne();
        });
        pret.get_future().wait();
    }
    ~FilDeBoucle()
    {
        boucle_->Arrete();
        fil_.join();
    }
    plat::Boucle& Boucle() { return *boucle_; }
    Chrono& LeChrono() { return *chrono_; }

private:
    std::thread fil_;
    plat::Boucle* boucle_ = nullptr;
    Chrono* chrono_ = nullptr;
};

double Mediane(std::vector<double>& v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

template <class Declenche>
void Mesure(benchmark::State& state, Declenche declenche, double& mediane)
{
    FilDeBoucle fil;
    Chrono& c = fil.LeChrono();
    std::vector<double> latences;
    for (auto _ : state) {
        // Lets the loop and the relay thread go back to sleep: an idle loop.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        int avant = c.runs.load(std::memory_order_acquire);
        auto t0 = Horloge::now();
        declenche(fil);
        int vu;
        while ((vu = c.runs.load(std::memory_order_acquire)) == avant) c.runs.wait(vu);
        double s = std::chrono::duration<double>(Horloge::duration(c.debut.load(std::memory_order_relaxed)) -
                                                 t0.time_since_epoch())
                       .count();
        latences.push_back(s * 1e6);
        state.SetIterationTime(s);
    }
    mediane = Mediane(latences);
    state.counters["mediane_us"] = mediane;
}

void BM_EnvoieVersExecute(benchmark::State& state)
{
    Mesure(
        state, [](FilDeBoucle& f) { f.LeChrono().Envoie(); }, gMedianeMessager);
}
BENCHMARK(BM_EnvoieVersExecute)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_PosteVersTravail(benchmark::State& state)
{
    Mesure(
        state, [](FilDeBoucle& f) { f.Boucle().Poste([c = &f.LeChrono()] { c->Execute(); }); }, gMedianePoste);
}
BENCHMARK(BM_PosteVersTravail)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nEnvoie -> Execute median: %.1f us (goal < 50 us: %s)\n", gMedianeMessager,
                gMedianeMessager < 50.0 ? "met" : "NOT met");
    std::printf("Envoie -> Execute median against the framework's goal (<= 1 ms): %s\n",
                gMedianeMessager <= 1000.0 ? "met" : "NOT met");
    std::printf("Boucle::Poste -> work median: %.1f us\n", gMedianePoste);
    if (gMedianePoste > 0) std::printf("ratio messenger / Poste: %.2f\n", gMedianeMessager / gMedianePoste);
    return 0;
}
