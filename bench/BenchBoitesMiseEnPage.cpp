// A page-layout box's range mapping: a box range in the middle of a storage
// holding 1,000 locked smart fields mapped to its storage ranges (goal
// 20 µs), alone over the sorted fields and through the box adapter's
// selection message (the fields collected and sorted from the storage
// each time), beside the same message on a storage without fields in the
// same run (counter "ratio" on the adapter's run). And a document of
// 32,700 positions in 200 boxes read whole through the document adapter,
// beside the same text in one box in the same run (counter "ratio", goal
// at most 2).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "hostplugins/cocoa/TexoInterfaceIWork.h"
#include "hostplugins/cocoa/TexoInterfaceSFWPController.h"
#include "tests/hostplugins/cocoa/FauxDocumentMiseEnPage.h"
#include "tests/hostplugins/cocoa/FauxMiseEnPage.h"

namespace {

using Horloge = std::chrono::steady_clock;

// 1,000 fields of five characters, each after three letters.
std::unique_ptr<faux::Stockage> StockageAvecChamps(int champs)
{
    std::u16string t;
    for (int i = 0; i < champs; ++i) t += u"abc12345";
    t += u"fin";
    auto s = std::make_unique<faux::Stockage>(t);
    for (int i = 0; i < champs; ++i) s->AjouteChamp({i * 8 + 3, 5}, false);
    return s;
}

double MicrosecondesParSelection(faux::Stockage& s, int tours)
{
    TexoInterfaceSFWPController a(std::make_shared<faux::ControleurTexte>(&s));
    const auto t0 = Horloge::now();
    for (int i = 0; i < tours; ++i) {
        const bool ok = a.selectTextRangeFrom(2000, 2050);
        benchmark::DoNotOptimize(ok);
    }
    return std::chrono::duration<double, std::micro>(Horloge::now() - t0).count() / tours;
}

void BM_CorrespondanceSeule(benchmark::State& state)
{
    auto s = StockageAvecChamps(1000);
    const auto exclues = TexoInterfaceSFWPController::sortedExcludedRangesForStorage(*s);
    for (auto _ : state) {
        auto plages = TexoInterfaceSFWPController::rangesForElvorinRange({2000, 50}, exclues);
        benchmark::DoNotOptimize(plages.data());
    }
}
BENCHMARK(BM_CorrespondanceSeule);

void BM_SelectionParLAdaptateur(benchmark::State& state)
{
    auto avec = StockageAvecChamps(1000);
    faux::Stockage sans{avec->texte};
    TexoInterfaceSFWPController a(std::make_shared<faux::ControleurTexte>(avec.get()));
    for (auto _ : state) {
        const bool ok = a.selectTextRangeFrom(2000, 2050);
        benchmark::DoNotOptimize(ok);
    }
    const double us = MicrosecondesParSelection(*avec, 2000);
    const double pair = MicrosecondesParSelection(sans, 2000);
    state.counters["us_par_selection"] = us;
    state.counters["ratio"] = pair > 0 ? us / pair : 0;
}
BENCHMARK(BM_SelectionParLAdaptateur);

// A word processor's document of `boites` boxes holding 32,700 positions
// in all (each box's separator included).
std::shared_ptr<faux::Document> Document(int boites)
{
    auto doc = std::make_shared<faux::Document>();
    const int parBoite = 32700 / boites - 1;
    const std::u16string phrase = u"Hier soir, Paul est arrivé à la gare vers 22 h avec son 19e carnet. ";
    for (int i = 0; i < boites; ++i) {
        std::u16string t;
        while (static_cast<int>(t.size()) < parBoite) t += phrase;
        t.resize(static_cast<std::size_t>(parBoite));
        doc->boites.push_back(faux::Document::ObjetControleur(doc->AjouteBoite(t)));
    }
    return doc;
}

double MicrosecondesParLecture(TexoInterfaceIWork& a, int tours)
{
    const std::int32_t n = a.textLength();
    const auto t0 = Horloge::now();
    for (int i = 0; i < tours; ++i) {
        std::u16string t;
        a.textRangeFrom(0, n, t);
        benchmark::DoNotOptimize(t.data());
    }
    return std::chrono::duration<double, std::micro>(Horloge::now() - t0).count() / tours;
}

void BM_LectureDeDeuxCentsBoites(benchmark::State& state)
{
    TexoInterfaceIWork deuxCents(Document(200));
    TexoInterfaceIWork une(Document(1));
    deuxCents.makeShadowDocument();
    une.makeShadowDocument();
    const std::int32_t n = deuxCents.textLength();
    for (auto _ : state) {
        std::u16string t;
        deuxCents.textRangeFrom(0, n, t);
        benchmark::DoNotOptimize(t.data());
    }
    const double us = MicrosecondesParLecture(deuxCents, 50);
    const double pair = MicrosecondesParLecture(une, 50);
    state.counters["positions"] = n;
    state.counters["ratio"] = pair > 0 ? us / pair : 0;
}
BENCHMARK(BM_LectureDeDeuxCentsBoites);

}  // namespace

BENCHMARK_MAIN();
