// The word processor's position maps: copy to host and back over a list of
// 1,000 hidden segments, against one plain pass summing the same list.
#include <benchmark/benchmark.h>

#include "connectors/wordproc/TexteurWordCommun.h"

namespace {

// The maps alone: no host behind the pure operations.
class CartesSeules : public TexteurWordCommun {
public:
    // The overrides from here on return a constant or leave their output arguments untouched, so
    // no host is needed and their own cost is close to nothing.
    bool ContientChamps(const ObjetWord&, const PlageWord&) override { return false; }
    void DonnePlageZone(const ZoneWord*, int32_t, int32_t, PlageWord&, bool) override {}
    void DonnePlageEntiereZone(const ZoneWord*, PlageWord&) override {}
    int32_t DonneLongueurZoneHote(int32_t, const ZoneWord*) override { return 0; }
    void DonneBornesChamp(const ObjetWord&, const PlageWord&, int32_t, int, int32_t, int32_t&, int32_t&, int32_t&,
                          int32_t&) override
    {}
    void DonneBornesChampImbrique(const ObjetWord&, const PlageWord&, int32_t, int, int32_t&, int32_t&, int32_t&,
                                  int32_t&) override
    {}
    int32_t LisTexteZone(ZoneWord*, int32_t, int32_t, UniChaine&) override { return 0; }
    void FiltreTextePlage(const ZoneWord*, const PlageWord&, UniChaine&) override {}
    void PrepareVue() override {}
    void RemplaceMot(const char*) override {}
    bool SelectionneDansZone(ZoneWord*, int32_t, int32_t, const UniChaine&) override { return true; }
    int32_t AjouteSegmentFin(ZoneWord*, int32_t, const UniChaine&) override { return 0; }
};

struct Montage {
    Montage()
    {
        zone.type = 1;
        zone.debut = 0;
        zone.fin = 40000;
        zone.longueur = 40000;
        // The second values rise by 37, from 10, 47, 84 up to 36973, which keeps them under the
        // zone's end of 40000.
        for (int32_t i = 0; i < 1000; ++i) cartes.mesSegmentsPrincipal.push_back({3, 10 + 37 * i});
    }
    CartesSeules cartes;
    ZoneWord zone;
};

void BM_CopieVersHoteEtRetour(benchmark::State& state)
{
    Montage m;
    int32_t p = 0;
    for (auto _ : state) {
        // Both bounds are set afresh from p, so nothing the two conversions may leave in them
        // reaches the next turn. The highest start is 29999, which gives an end of 30004, still
        // inside the zone.
        int32_t debut = p % 30000, fin = debut + 5;
        m.cartes.CopieVersHote(&m.zone, nullptr, debut, fin);
        m.cartes.HoteVersCopie(&m.zone, nullptr, debut, fin);
        benchmark::DoNotOptimize(debut);
        benchmark::DoNotOptimize(fin);
        p += 7919;
    }
}
BENCHMARK(BM_CopieVersHoteEtRetour);

// The peer: one pass over the same list.
void BM_SommeDesSegments(benchmark::State& state)
{
    // The same fixture as the conversions' run, so both go over an identical list; the zone is not
    // used here.
    Montage m;
    for (auto _ : state) {
        int32_t total = 0;
        for (const SegmentMasque& s : m.cartes.mesSegmentsPrincipal) {
            total += s.longueur;
            // Placed inside the loop, this makes the compiler produce every partial total; after
            // the loop, it would leave it free to add several lengths at once, and the pass would
            // no longer be a plain one.
            benchmark::DoNotOptimize(total);
        }
    }
}
BENCHMARK(BM_SommeDesSegments);

}  // namespace

BENCHMARK_MAIN();
