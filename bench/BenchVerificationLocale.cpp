// The checks of the token positions before parsing over the sentences of
// the French Debian Reference, on the lexicon the build compiled, each
// sentence paired as the correction controller pairs a text. Three runs:
// the lexical stage of a sentence with the predicates installed but the
// checks of the positions left out and the same stage with them, in turns
// on each sentence, and the checks alone, position by position, on the
// readings the stage left.
// Goal: the checks add at most 25 % to the lexical stage, and take at most
// 2 µs per position (median). Without the text or the lexicon the run is
// skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/predicates/VerificationLocale.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/ServicesEtapesAnalex.h"

namespace {

constexpr std::size_t kPhrasesComparees = 3000;

using phrases_reference::DossierDonnees;
using phrases_reference::Phrases;

// The services of the predicates without the checks of the positions.
class SansVerification : public ServicesEtapesPredicats {
public:
    void VerifieMotLocalement(Analex& /*analex*/, int32_t /*jeton*/) override {}
};

struct Banc {
    std::unique_ptr<Analex> analex;
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::string erreur;
    ServicesEtapesAnalex* avec = nullptr;
    SansVerification sans;

    Banc()
    {
        if (!cellules_reference::OuvreLexique(DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        const std::vector<std::string> phrases = Phrases();
        if (phrases.empty()) {
            erreur = "texte de référence absent";
            return;
        }
        InstallePredicats();
        avec = DonneServicesEtapesAnalex();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyseur non prêt";
            return;
        }
        for (const std::string& p : phrases) {
            Tas tas(4096, 4096);
            Liste marques;
            AppaireMarquesTexte(&marques, &tas, p.c_str(), static_cast<int32_t>(p.size()), 0);
            auto c = std::make_unique<CellulePhrase>(p.c_str(), 0, nullptr, 0, 0, false, nullptr);
            c->DecoupeEnJetons(&marques);
            cellules.push_back(std::move(c));
        }
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

// The lexical stage of the first sentences, with and without the checks of
// the positions, in turns on the same sentence: the medians of a sentence
// and the ratio of the totals.
void BM_EtapeLexicaleAvecEtSansVerification(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    std::vector<double> sans;
    std::vector<double> avec;
    const auto mesure = [&banc](CellulePhrase* c, ServicesEtapesAnalex* services) {
        InstalleServicesEtapesAnalex(services);
        const auto debut = std::chrono::steady_clock::now();
        banc.analex->AnalysePhrase(c);
        banc.analex->TerminePhrase();
        const auto fin = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(fin - debut).count();
    };
    // Without, with, with, without on each sentence: the run that comes
    // second on a sentence finds its words in the caches, and the order
    // cancels that out.
    const std::size_t n = std::min<std::size_t>(banc.cellules.size(), kPhrasesComparees);
    for (auto _ : etat) {
        for (std::size_t i = 0; i < n; ++i) {
            CellulePhrase* c = banc.cellules[i].get();
            const double s1 = mesure(c, &banc.sans);
            const double a1 = mesure(c, banc.avec);
            const double a2 = mesure(c, banc.avec);
            const double s2 = mesure(c, &banc.sans);
            sans.push_back((s1 + s2) / 2);
            avec.push_back((a1 + a2) / 2);
        }
    }
    InstalleServicesEtapesAnalex(banc.avec);
    double totalSans = 0;
    double totalAvec = 0;
    for (double d : sans) totalSans += d;
    for (double d : avec) totalAvec += d;
    std::sort(sans.begin(), sans.end());
    std::sort(avec.begin(), avec.end());
    if (!sans.empty()) {
        etat.counters["median_sans_us"] = sans[sans.size() / 2];
        etat.counters["median_avec_us"] = avec[avec.size() / 2];
        etat.counters["surcout_total_pct"] = 100.0 * (totalAvec - totalSans) / totalSans;
        etat.counters["surcout_median_pct"] =
            100.0 * (avec[avec.size() / 2] - sans[sans.size() / 2]) / sans[sans.size() / 2];
    }
}
BENCHMARK(BM_EtapeLexicaleAvecEtSansVerification)->Unit(benchmark::kMillisecond)->Iterations(1);

// The checks of one position, timed one by one on the readings of a stage
// that left them out.
void BM_VerificationParPosition(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    InstalleServicesEtapesAnalex(&banc.sans);
    std::vector<double> durees;
    std::size_t i = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        banc.analex->AnalysePhrase(banc.cellules[i].get());
        etat.ResumeTiming();
        for (int32_t j = 0; j < banc.analex->DonneNbJetons(); ++j) {
            if (banc.analex->DonneMotsParDebut(j) == nullptr) continue;
            const auto debut = std::chrono::steady_clock::now();
            VerifieMotLocalement(*banc.analex, j);
            const auto fin = std::chrono::steady_clock::now();
            durees.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        }
        etat.PauseTiming();
        banc.analex->TerminePhrase();
        etat.ResumeTiming();
        if (++i == banc.cellules.size()) i = 0;
    }
    InstalleServicesEtapesAnalex(banc.avec);
    double total = 0;
    for (double d : durees) total += d;
    std::sort(durees.begin(), durees.end());
    if (!durees.empty()) {
        etat.counters["par_phrase_us"] = total / static_cast<double>(etat.iterations());
        etat.counters["moyenne_position_us"] = total / static_cast<double>(durees.size());
        etat.counters["median_position_us"] = durees[durees.size() / 2];
        etat.counters["p99_position_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
        etat.counters["positions"] = static_cast<double>(durees.size());
    }
}
BENCHMARK(BM_VerificationParPosition)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
