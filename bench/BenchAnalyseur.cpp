// The whole analysis of a sentence (lexical stage, parse, choice of the
// analysis) over the sentences of the French Debian Reference of at most 40
// tokens, on the lexicon the build compiled ($ELVORIN_DATA, else the data
// folder beside the bench folder), with the analyser's own small rule table
// (argument 0) and with the rule base (argument 1: the generated table, its
// sentence passes and word tests), in the same run.
// Goals of the whole analysis: median at most 300 µs and 99th percentile at
// most 5 ms for one sentence; 8 analysers on 8 threads at least 6 times the
// sentences a second of one.
// The parse alone (BM_Parse): the lexical stage of each sentence done before
// the clock starts, its retained readings given to the analyser as leaves,
// the parse to the chosen analysis timed. Goals with the rule base: at least
// 6,000 sentences a second on one core, median at most 100 µs, 99th
// percentile at most 3 ms, at most 1 % of sentences over the analyser's time
// budget; the ratio to the small table is printed at the end. Its counters
// also give the share of sentences with a complete analysis.
// $ELVORIN_BANC_SANS_CONDITIONS=NAME,NAME... adds a third run of the parse
// (argument 2): the rule base without the records whose condition is one of
// those named, and prints the ratio of its time to the rule base's (the cost
// of those records).
// $ELVORIN_BANC_PARTIELLES=N prints, on the error output, up to N sentences
// spread over the text that the rule base leaves without a complete
// analysis, each with the cover of its partial analysis.
// Without the text (installed by scripts/test) or the lexicon the run is
// skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/RapportRatio.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/parse/typFils.h"
#include "engine/rules/BaseRegles.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/FeuillesReel.h"
#include "tests/engine/rules/reel/TexteNoeud.h"

namespace {

using cellules_reference::DonneBanc;

// The generated table without the records of the conditions named in
// $ELVORIN_BANC_SANS_CONDITIONS (comma-separated), its ending record kept.
const RegleBinaire* TableSansConditions()
{
    static std::vector<RegleBinaire> regles;
    regles.clear();
    std::vector<std::string> exclues;
    const char* liste = std::getenv("ELVORIN_BANC_SANS_CONDITIONS");
    for (std::string reste = liste != nullptr ? liste : ""; !reste.empty();) {
        const std::size_t virgule = reste.find(',');
        exclues.push_back(reste.substr(0, virgule));
        reste = virgule == std::string::npos ? "" : reste.substr(virgule + 1);
    }
    std::size_t nb = 0;
    const RegleBinaire* table = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    for (std::size_t i = 0; i < nb; ++i)
        if (noms[i].condition == nullptr ||
            std::find(exclues.begin(), exclues.end(), noms[i].condition) == exclues.end())
            regles.push_back(table[i]);
    regles.push_back(table[nb]);
    return regles.data();
}

// The rule table of the run: the rule base (1), the rule base without the
// records of the conditions named (2) or the small built-in table (0), with
// the sentence passes either way and the pair index rebuilt. No parse runs
// while it changes.
void InstalleTable(int64_t base)
{
    Analyseur::InitialiseTables();
    InitialiseReglesPhrase();
    if (base != 0)
        InstalleBaseRegles();
    else
        InstalleReglesBinaires(nullptr);
    if (base == 2) InstalleReglesBinaires(TableSansConditions());
    ConstruisListesReglesParPaire();
}

// The small table put back at the end of a run.
struct TableDuBanc {
    explicit TableDuBanc(int64_t base) { InstalleTable(base); }
    ~TableDuBanc() { InstalleTable(0); }
};

double Mediane(const std::vector<double>& triees)
{
    return triees.empty() ? 0 : triees[triees.size() / 2];
}

double Centile99(const std::vector<double>& triees)
{
    return triees.empty() ? 0 : triees[std::min(triees.size() - 1, triees.size() * 99 / 100)];
}

// Sentences analysed by one analyser from `premiere`, every `pas`, for
// `duree`; each duration is appended to `durees` when given.
std::size_t Analyse(Analyseur& a, std::size_t premiere, std::size_t pas, std::chrono::milliseconds duree,
                    std::vector<double>* durees)
{
    cellules_reference::Banc& banc = DonneBanc();
    const auto fin = std::chrono::steady_clock::now() + duree;
    std::size_t n = 0;
    for (std::size_t i = premiere; std::chrono::steady_clock::now() < fin; i = (i + pas) % banc.cellules.size()) {
        const auto debut = std::chrono::steady_clock::now();
        a.CorrigePhrase(nullptr, banc.cellules[i].get(), IterListe(nullptr));
        a.TerminePhrase();
        if (durees != nullptr)
            durees->push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
        ++n;
    }
    return n;
}

void BM_AnalysePhrase(benchmark::State& etat)
{
    cellules_reference::Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    const TableDuBanc table(etat.range(0));
    Analyseur a;
    a.Initialise();
    std::vector<double> durees;
    std::size_t i = 0;
    for (auto _ : etat) {
        CellulePhrase* c = banc.cellules[i].get();
        const auto debut = std::chrono::steady_clock::now();
        a.CorrigePhrase(nullptr, c, IterListe(nullptr));
        a.TerminePhrase();
        durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
        if (++i == banc.cellules.size()) i = 0;
    }
    double total = 0;
    for (double d : durees) total += d;
    std::sort(durees.begin(), durees.end());
    etat.counters["median_us"] = Mediane(durees);
    etat.counters["p99_us"] = Centile99(durees);
    etat.counters["phrases_par_s"] = total > 0 ? 1e6 * static_cast<double>(durees.size()) / total : 0;
    etat.counters["phrases"] = static_cast<double>(banc.cellules.size());
}
BENCHMARK(BM_AnalysePhrase)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Sentences a second of 8 analysers on 8 threads against one.
void BM_HuitAnalyseurs(benchmark::State& etat)
{
    cellules_reference::Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    const TableDuBanc table(etat.range(0));
    constexpr auto kDuree = std::chrono::milliseconds(1500);
    double ratio = 0;
    for (auto _ : etat) {
        Analyseur seul;
        seul.Initialise();
        const std::size_t un = Analyse(seul, 0, 1, kDuree, nullptr);
        std::atomic<std::size_t> total{0};
        std::vector<std::thread> fils;
        for (std::size_t t = 0; t < 8; ++t)
            fils.emplace_back([&, t] {
                Analyseur a;
                a.Initialise();
                total += Analyse(a, t, 8, kDuree, nullptr);
            });
        for (std::thread& f : fils) f.join();
        ratio = un == 0 ? 0 : static_cast<double>(total.load()) / static_cast<double>(un);
    }
    etat.counters["huit_sur_un"] = ratio;
}
BENCHMARK(BM_HuitAnalyseurs)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parse of a sentence whose lexical stage is done: its retained readings
// given to the analyser as leaves, the parse, and the choice of the
// analysis when `choisit`.
uint8_t Parse(Analyseur& a, const Analex& lexique, CellulePhrase* c, bool choisit)
{
    a.PreparePhrase(nullptr, c, IterListe(nullptr), c->monNbJetons);
    feuilles_reel::AjouteFeuillesRetenues(a, lexique, c->monNbJetons);
    const uint8_t resultat = a.Analyse();
    if (choisit && (resultat == kAnalyseFinie || resultat == kAnalyseTempsEcoule)) a.ChoisitAnalyse();
    return resultat;
}

// The partial analysis of the sentence in the analyser: the cover of the
// whole sentence (its first piece, the others under it).
void EcrisPartielle(Analyseur& a, const CellulePhrase& c, int jetons)
{
    std::fprintf(stderr, "* %.*s\n    %s\n", static_cast<int>(c.maLongueur), c.monTexte,
                 analyses_reel::TexteNoeud(a.ConstruisCouverture(0, jetons)).c_str());
}

// The parse alone, one core, each sentence of the text once: the lexical
// stage before the clock, then the leaves, the parse and the choice of the
// analysis timed by hand (the lexical stage of the compiled lexicon takes
// far longer than the parse, so the run is one pass rather than a timed
// loop).
void BM_Parse(benchmark::State& etat)
{
    cellules_reference::Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    const TableDuBanc table(etat.range(0));
    Analyseur a;
    a.Initialise();
    Analex lexique;
    if (!lexique.Initialise()) {
        etat.SkipWithError("lexical analyser not ready");
        return;
    }
    const char* envPartielles = std::getenv("ELVORIN_BANC_PARTIELLES");
    const std::size_t aEcrire =
        etat.range(0) != 0 && envPartielles != nullptr ? std::strtoul(envPartielles, nullptr, 10) : 0;
    std::vector<std::size_t> partielles;
    std::vector<double> durees;
    std::size_t completes = 0;
    std::size_t ecoulees = 0;
    for (auto _ : etat) {
        durees.clear();
        partielles.clear();
        completes = ecoulees = 0;
        double total = 0;
        for (std::size_t i = 0; i < banc.cellules.size(); ++i) {
            CellulePhrase* c = banc.cellules[i].get();
            Analyseur::Courant courant(&a);
            lexique.AnalysePhrase(c);
            const auto debut = std::chrono::steady_clock::now();
            const uint8_t resultat = Parse(a, lexique, c, true);
            const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            total += duree;
            durees.push_back(duree * 1e6);
            const bool complete = a.DonneAnalysesCompletes() != nullptr && a.DonneAnalysesCompletes()->Debut != nullptr;
            if (complete) ++completes;
            if (resultat == kAnalyseTempsEcoule) ++ecoulees;
            if (!complete) partielles.push_back(i);
            a.TerminePhrase();
            lexique.TerminePhrase();
        }
        etat.SetIterationTime(total);
    }
    // The partial sentences asked for, spread over the text, parsed again
    // to print their covers.
    if (aEcrire > 0 && !partielles.empty()) {
        const std::size_t pas = std::max<std::size_t>(1, partielles.size() / aEcrire);
        for (std::size_t k = 0, ecrites = 0; k < partielles.size() && ecrites < aEcrire; k += pas, ++ecrites) {
            CellulePhrase* c = banc.cellules[partielles[k]].get();
            Analyseur::Courant courant(&a);
            lexique.AnalysePhrase(c);
            Parse(a, lexique, c, false);
            EcrisPartielle(a, *c, c->monNbJetons);
            a.TerminePhrase();
            lexique.TerminePhrase();
        }
    }
    const double n = static_cast<double>(durees.size());
    double total = 0;
    for (double d : durees) total += d;
    std::sort(durees.begin(), durees.end());
    etat.counters["median_us"] = Mediane(durees);
    etat.counters["p99_us"] = Centile99(durees);
    etat.counters["phrases_par_s"] = total > 0 ? 1e6 * n / total : 0;
    etat.counters["completes_pct"] = n > 0 ? 100.0 * static_cast<double>(completes) / n : 0;
    etat.counters["ecoulees_pct"] = n > 0 ? 100.0 * static_cast<double>(ecoulees) / n : 0;
    etat.counters["phrases"] = n;
}
BENCHMARK(BM_Parse)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    const bool sans = std::getenv("ELVORIN_BANC_SANS_CONDITIONS") != nullptr;
    if (sans)
        benchmark::RegisterBenchmark("BM_Parse", &BM_Parse)
            ->Arg(2)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    rapport_ratio::Lance(argc, argv, rapporteur);
    const std::optional<double> ratio = rapport_ratio::Ratio(rapporteur.Temps("BM_Parse/1/iterations:1/manual_time"),
                                                             rapporteur.Temps("BM_Parse/0/iterations:1/manual_time"));
    if (ratio) std::printf("time of a parse, rule base / small table: %.2f\n", *ratio);
    const std::optional<double> sansRatio =
        rapport_ratio::Ratio(rapporteur.Temps("BM_Parse/2/iterations:1/manual_time"),
                             rapporteur.Temps("BM_Parse/1/iterations:1/manual_time"));
    if (sans && sansRatio)
        std::printf("time of a parse, rule base without the records named / rule base: %.2f\n", *sansRatio);
    return 0;
}
