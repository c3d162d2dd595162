// The lexical stage of whole sentences (AnalysePhrase then TerminePhrase, the
// cells cut into tokens beforehand) over the sentences of the French Debian
// Reference, on the lexicon the build compiled ($ELVORIN_DATA, else the data
// folder beside the bench folder). Goal: at least 20,000 sentences a second
// on one core; the median and the 99th percentile of one sentence are
// reported, with the readings a sentence gets (all and retained, counted on
// one pass before the timed runs). Without the text (installed by scripts/test) or the lexicon the
// run is skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"

namespace {

using phrases_reference::DossierDonnees;
using phrases_reference::Phrases;

struct Banc {
    std::unique_ptr<Analex> analex;
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::string erreur;
    double lectures = 0;  // readings per sentence
    double retenues = 0;  // retained readings per sentence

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
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyseur non prêt";
            return;
        }
        for (const std::string& p : phrases) {
            auto c = std::make_unique<CellulePhrase>(p.c_str(), 0, nullptr, 0, 0, false, nullptr);
            Liste marques;
            c->DecoupeEnJetons(&marques);
            cellules.push_back(std::move(c));
        }
        CompteLectures();
    }

    void CompteLectures()
    {
        long toutes = 0;
        long gardees = 0;
        for (const auto& c : cellules) {
            analex->AnalysePhrase(c.get());
            for (int32_t j = 0; j < analex->DonneNbJetons(); ++j)
                if (Liste* l = analex->DonneMotsParDebut(j))
                    for (Cellule* k = l->Debut; k != nullptr; k = k->suivant) {
                        ++toutes;
                        if (static_cast<const Mot*>(k->donnee)->EstRetenu()) ++gardees;
                    }
            analex->TerminePhrase();
        }
        if (cellules.empty()) return;
        lectures = static_cast<double>(toutes) / static_cast<double>(cellules.size());
        retenues = static_cast<double>(gardees) / static_cast<double>(cellules.size());
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void BM_EtapeLexicale(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    std::vector<double> durees;
    durees.reserve(banc.cellules.size());
    std::size_t i = 0;
    for (auto _ : etat) {
        CellulePhrase* c = banc.cellules[i].get();
        const auto debut = std::chrono::steady_clock::now();
        banc.analex->AnalysePhrase(c);
        banc.analex->TerminePhrase();
        const auto fin = std::chrono::steady_clock::now();
        durees.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        if (++i == banc.cellules.size()) i = 0;
    }
    std::sort(durees.begin(), durees.end());
    if (!durees.empty()) {
        etat.counters["median_us"] = durees[durees.size() / 2];
        etat.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
    }
    etat.counters["phrases"] = static_cast<double>(banc.cellules.size());
    etat.counters["lectures_par_phrase"] = banc.lectures;
    etat.counters["retenues_par_phrase"] = banc.retenues;
    etat.counters["phrases_par_s"] =
        benchmark::Counter(static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EtapeLexicale)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
