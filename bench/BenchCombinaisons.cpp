// Word combinations during the parse, on fixture combination data.
// Goals: the retention over 100 candidates at most 50 µs; a pair whose record
// the analyser holds at most 1 µs, a pair scored against the data at most
// 5 µs; the parse of the Debian Reference sentences (as BenchAnalyseur) with
// the combination analysis at most 20 % slower than without it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/DonneesCombiVerbeNoms.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/parse/ServicesMotsReels.h"
#include "tests/engine/words/MotEssai.h"

using combi2::CombiAnalyse;

namespace {

using essai_combinaisons::ServicesMotsReels;

constexpr uint32_t kVerbe = banc_combi::kVerbeCombi, kNom = banc_combi::kNomCombi;

// The fixture data: the verb with 50 nouns as objects.
struct Donnees : banc_combi::DonneesVerbeNoms {
    Donnees() : DonneesVerbeNoms("bench_combinaisons") {}
};

// Built on the first call and kept until the program ends, so the benchmarks share one set and can
// install a pointer to it.
Donnees& DonneDonnees()
{
    static Donnees d;
    return d;
}

// Installed by address, so it has to outlive each run that uses it.
ServicesMotsReels gServices;

// An analyser on a sentence of 40 tokens, current on the thread.
struct Phrase {
    Analyseur analyseur;
    // Declared after the analyser whose address it takes, so it is destroyed first.
    Analyseur::Courant courant{&analyseur};
    // Words receive the addresses of these elements. A deque keeps them valid when it grows at the
    // end, which a vector would not.
    std::deque<LexieEssaiMot> lexies;
    Phrase()
    {
        Analyseur::InitialiseTables();
        Prepare();
    }
    ~Phrase() { analyseur.TerminePhrase(); }
    void Prepare() { analyseur.PreparePhrase(nullptr, nullptr, IterListe(nullptr), 40); }
    // Makes a word covering the single token from debut to debut + 1. The sentence must already be
    // prepared, because the lexeme and the word both use the analyser's heap; nothing here deletes
    // the word.
    Mot* MotDe(uint16_t categorie, uint32_t lexie, int debut)
    {
        lexies.emplace_back(analyseur.DonneTas(), categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{},
                            static_cast<int32_t>(lexie));
        auto* m = new (analyseur.DonneTas()) Mot_AvecMorpho();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsCategorie(categorie);
        m->MetsPoids(128);
        return m;
    }
};

void BM_RetientCentCandidats(benchmark::State& etat)
{
    Phrase p;
    Tas* tas = p.analyseur.DonneTas();
    // The candidates are spread by arithmetic, so each run has the same set. For i = 15:
    // identifiers 115 and 301, first member at 15-17, second at 27-28, function 74, score 575,
    // flag kCombiForte. No end goes beyond 39, within the 40 tokens.
    for (int i = 0; i < 100; ++i) {
        CombiAnalyse r;
        r.identifiant1 = static_cast<uint32_t>(100 + i);
        r.identifiant2 = static_cast<uint32_t>(300 + i % 7);
        r.debut1 = static_cast<uint16_t>(i % 38);
        r.fin1 = static_cast<uint16_t>(i % 38 + 1 + i % 2);
        r.debut2 = static_cast<uint16_t>((i * 7) % 39);
        r.fin2 = static_cast<uint16_t>((i * 7) % 39 + 1);
        // Each member's value is the start of the other member.
        r.valeur1 = static_cast<int16_t>(r.debut2);
        r.valeur2 = static_cast<int16_t>(r.debut1);
        r.fonction = i % 3 == 0 ? 74 : 137;
        r.preposition = "";
        // As 37 and 900 have no common factor, the 100 scores are all different, between 20 and
        // 919.
        r.score = r.scoreBrut = static_cast<float>(20 + (i * 37) % 900);
        // The test for 5 comes first, so i = 55 gets kCombiForte and not kCombiBrute.
        r.drapeaux = static_cast<int16_t>(i % 5 == 0 ? kCombiForte : i % 11 == 0 ? kCombiBrute : 0);
        bool change = false;
        // The candidate is copied into the analyser's heap, because r dies at the end of each
        // turn.
        p.analyseur.AjouteCombinaison(new (tas) CombiAnalyse(r, tas), false, &change);
    }
    // The candidates are added once, before the loop, so only the retention is timed, repeated
    // over the same set.
    for (auto _ : etat) {
        p.analyseur.RetientCombinaisons();
        benchmark::DoNotOptimize(p.analyseur.DonneScoreRetenuMinimal());
    }
}
BENCHMARK(BM_RetientCentCandidats)->Unit(benchmark::kMicrosecond);

struct Paire {
    SArbre* gov;
    SArbre* dep;
};

typContextePaire Contexte(const Paire& p)
{
    // The governor fills the B side and the dependant the A side. The context only points to the
    // nodes, which must outlive it.
    typContextePaire c;
    c.gouverneur = c.noeudB = p.gov;
    c.dependant = c.noeudA = p.dep;
    c.premier = c.motB = p.gov->DonneNoyau();
    c.second = c.motA = p.dep->DonneNoyau();
    c.fonction = 74;
    return c;
}

void BM_PaireConnue(benchmark::State& etat)
{
    InstalleDonneesCombinaisons(DonneDonnees().donnees.get());
    Phrase p;
    Tas* tas = p.analyseur.DonneTas();
    Paire paire{new (tas) SArbre(p.MotDe(151, kVerbe, 0), tas), new (tas) SArbre(p.MotDe(45, kNom + 3, 1), tas)};
    typContextePaire c = Contexte(paire);
    typResultatCombinaison premier;
    bool arret = false;
    // This untimed evaluation produces the record; each iteration then hands it back in a fresh
    // result, so the pair counts as already held.
    EvalueCombinaisonPaire(c, &arret, premier);
    for (auto _ : etat) {
        typResultatCombinaison r;
        r.analyse = premier.analyse;
        // The flag is passed by address, so it is reset before each call.
        arret = false;
        EvalueCombinaisonPaire(c, &arret, r);
        benchmark::DoNotOptimize(r.dejaConnue);
    }
    InstalleDonneesCombinaisons(nullptr);
}
BENCHMARK(BM_PaireConnue)->Unit(benchmark::kNanosecond);

void BM_PaireScoree(benchmark::State& etat)
{
    InstalleDonneesCombinaisons(DonneDonnees().donnees.get());
    Phrase p;
    std::vector<Paire> paires;
    // Renews the sentence. The old one is ended before its lexemes are cleared, and the new one is
    // prepared before words are made on its heap. The first call ends the sentence that Phrase's
    // constructor prepared.
    auto prepare = [&] {
        p.analyseur.TerminePhrase();
        p.lexies.clear();
        p.Prepare();
        paires.clear();
        Tas* tas = p.analyseur.DonneTas();
        SArbre* gov = new (tas) SArbre(p.MotDe(151, kVerbe, 0), tas);
        // 39 objects at different tokens, each a pair the sentence has not seen.
        for (int i = 1; i < 40; ++i)
            paires.push_back({gov, new (tas) SArbre(p.MotDe(45, kNom + static_cast<uint32_t>(i % 50), i), tas)});
    };
    prepare();
    std::size_t i = 0;
    for (auto _ : etat) {
        // After 39 pairs all have been seen, and evaluating one again would measure the known
        // case. The renewal is kept out of the timing.
        if (i == paires.size()) {
            etat.PauseTiming();
            prepare();
            i = 0;
            etat.ResumeTiming();
        }
        typContextePaire c = Contexte(paires[i++]);
        typResultatCombinaison r;
        bool arret = false;
        EvalueCombinaisonPaire(c, &arret, r);
        benchmark::DoNotOptimize(r.analyse);
    }
    InstalleDonneesCombinaisons(nullptr);
}
BENCHMARK(BM_PaireScoree)->Unit(benchmark::kNanosecond);

// ---- The parse with and without the combination analysis ----

void AnalyseLesPhrases(benchmark::State& etat, bool combinaisons)
{
    cellules_reference::Banc& banc = cellules_reference::DonneBanc();
    // Leaves before anything is installed, so there is nothing to undo on this path.
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    // Without combinations both pointers are set to null explicitly, so the run does not depend on
    // what an earlier benchmark left.
    InstalleDonneesCombinaisons(combinaisons ? DonneDonnees().donnees.get() : nullptr);
    combi2::InstalleServicesMotCombi(combinaisons ? &gServices : nullptr);
    Analyseur a;
    a.Initialise();
    std::vector<double> durees;
    std::size_t i = 0;
    for (auto _ : etat) {
        // Each sentence is also timed on its own, ending included, since the library's mean gives
        // neither the median nor the slowest cases.
        const auto debut = std::chrono::steady_clock::now();
        a.CorrigePhrase(nullptr, banc.cellules[i].get(), IterListe(nullptr));
        a.TerminePhrase();
        durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
        if (++i == banc.cellules.size()) i = 0;
    }
    // Both are global settings, so they are withdrawn before the next benchmark runs.
    combi2::InstalleServicesMotCombi(nullptr);
    InstalleDonneesCombinaisons(nullptr);
    std::sort(durees.begin(), durees.end());
    if (!durees.empty()) {
        // With 1,000 sorted durations, the median is element 500 and the 99th percentile element
        // 990. The guard avoids indexing an empty list.
        etat.counters["median_us"] = durees[durees.size() / 2];
        etat.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
    }
}

void BM_AnalyseSansCombinaisons(benchmark::State& etat)
{
    AnalyseLesPhrases(etat, false);
}
void BM_AnalyseAvecCombinaisons(benchmark::State& etat)
{
    AnalyseLesPhrases(etat, true);
}
// Both variants get the same minimum time and go through the same sentences in the same order, so
// their medians can be compared.
BENCHMARK(BM_AnalyseSansCombinaisons)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_AnalyseAvecCombinaisons)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

// The standard main prints the times only; the slowdown is read by comparing the last two
// benchmarks.
BENCHMARK_MAIN();
