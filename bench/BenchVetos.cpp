// The vetoes of the analyser's rule check. The four vetoes as the rule check
// asks them (generic refusal, dependant, after-preposition, indefinite
// pronoun; the first refusal ends the check) on pairs of fixture nodes: all
// of them, those that a mark refuses (the bit-only path; goal: at most 15 ns
// a pair) and the plain ones (the counter ns_par_paire, shown with the unit
// "s", is in nanoseconds). And the whole analysis of the sentences of the
// French Debian Reference (the analyser's own rule table) with the vetoes
// installed and without them, in the same run, each sentence parsed both
// ways in alternating order (goal: the parse at most 10 % slower with them).
// Without the text or the compiled lexicon the second is skipped.

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/MemoFaitsMots.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/FaitsMotsVetos.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/VetosRattachement.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/predicates/ServicesSansVetos.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Paire {
    SArbre* tete;
    SArbre* dependant;
    uint16_t fonction;
    bool teteAGauche;
};

// Pairs of nodes on readings without a sentence (the reading searches find
// nothing at once): marks that refuse at one step or another, and plain
// pairs that pass all four.
struct Paires {
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::vector<Paire> paires;

    SArbre* Noeud(uint16_t categorie, int debut, uint64_t marques, uint64_t marquesEtat)
    {
        lexies.emplace_back(&tas, categorie);
        Mot* m = NouveauMot(tas, lexies.back(), "mot", 0, debut, debut + 1);
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsMarques(marques);
        n->MetsMarquesEtat(marquesEtat);
        return n;
    }
    Paires()
    {
        struct Cas {
            uint64_t teteMarques, teteEtat, depMarques, depEtat;
            uint16_t fonction;
            bool gauche;
        };
        const Cas cas[] = {
            {0, 0, 0, 0, 74, true},
            {0, 0, 0, 0, 41, false},
            {uint64_t{1} << 43, 0, 0, 0, 74, true},
            {0, 0x400000, 0, 0, 85, true},
            {0, 0, 0, 0x2, 74, true},
            {0, 0, 0x80000000000ULL, 0, 222, true},
            {0, 0, 0x4000000000ULL, 0, 110, false},
            {0, 0x200, 0, 0, 74, false},
        };
        for (const Cas& c : cas) {
            SArbre* t = Noeud(151, c.gauche ? 0 : 1, c.teteMarques, c.teteEtat);
            SArbre* d = Noeud(45, c.gauche ? 1 : 0, c.depMarques, c.depEtat);
            paires.push_back({t, d, c.fonction, c.gauche});
        }
    }
};

bool Refuse(const Paire& p)
{
    if (RattachementInterdit(p.tete, p.dependant, p.fonction, p.teteAGauche)) return true;
    if (RattachementInterditPourDependant(p.dependant, p.tete, p.fonction, p.teteAGauche)) return true;
    if (RattachementInterditApresPrepositionInverse(p.tete, p.dependant, p.fonction, !p.teteAGauche)) return true;
    return p.fonction != 9 && RattachementInterditPronomIndefini(p.tete, p.dependant, p.teteAGauche, p.fonction);
}

// Argument 0: every pair; 1: the pairs that a mark refuses (the bit-only
// path); 2: the plain pairs, which every step passes.
void BM_QuatreVetosSurLesMarques(benchmark::State& etat)
{
    static Paires paires;
    std::vector<Paire> choisies;
    for (const Paire& p : paires.paires) {
        const bool marquee = (p.tete->DonneMarques() | p.tete->DonneMarquesEtat() | p.dependant->DonneMarques() |
                              p.dependant->DonneMarquesEtat()) != 0;
        if (etat.range(0) == 0 || (etat.range(0) == 1) == marquee) choisies.push_back(p);
    }
    std::size_t refus = 0;
    for (auto _ : etat)
        for (const Paire& p : choisies) {
            const bool r = Refuse(p);
            benchmark::DoNotOptimize(r);
            refus += r ? 1 : 0;
        }
    const auto vues = static_cast<double>(etat.iterations() * choisies.size());
    etat.counters["ns_par_paire"] =
        benchmark::Counter(vues * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    etat.counters["refus"] = static_cast<double>(refus) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_QuatreVetosSurLesMarques)->Arg(0)->Arg(1)->Arg(2);

// The vetoes' pair test on the same pairs, the facts of their words held by
// the analysis's memo (the rule check asks it once a side of the head for
// a pair's rules, and keeps the answer for the others when the test says it
// may): ns per pair, and the share of answers the check may keep.
void BM_TestDePaireDesVetos(benchmark::State& etat)
{
    static Paires paires;
    MemoFaitsMots memo;
    const MemoFaitsMotsCourant courant(&memo);
    for (const Paire& p : paires.paires) {
        (void)faits_vetos::FaitsDuMot(p.tete->DonneNoyau());
        (void)faits_vetos::FaitsDuMot(p.dependant->DonneNoyau());
    }
    std::size_t gardables = 0;
    for (auto _ : etat)
        for (const Paire& p : paires.paires) {
            const uint8_t permis = VetosPermettantPaire(p.tete, p.dependant, p.teteAGauche);
            benchmark::DoNotOptimize(permis);
            gardables += (permis & kPermisGardable) != 0 ? 1 : 0;
        }
    const auto vues = static_cast<double>(etat.iterations() * paires.paires.size());
    etat.counters["ns_par_paire"] =
        benchmark::Counter(vues * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    etat.counters["gardables"] = vues > 0 ? static_cast<double>(gardables) / vues : 0;
}
BENCHMARK(BM_TestDePaireDesVetos);

// The sentences parsed by one analyser, each once with the vetoes and once
// without, the two times summed apart.
void BM_AnalyseAvecEtSansVetos(benchmark::State& etat)
{
    cellules_reference::Banc& banc = cellules_reference::DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    // The installed services, and the same without the four vetoes.
    InstallePredicats();
    const ServicesAnalyseur* vetos = &DonneServicesAnalyseur();
    static ServicesAnalyseur sansVetos;
    sansVetos = SansVetos(*vetos);
    Analyseur a;
    a.Initialise();
    double avec = 0;
    double sans = 0;
    const auto mesure = [&](CellulePhrase* c) {
        const auto debut = std::chrono::steady_clock::now();
        a.CorrigePhrase(nullptr, c, IterListe(nullptr));
        a.TerminePhrase();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
    };
    std::size_t i = 0;
    std::size_t n = 0;
    for (auto _ : etat) {
        // The order alternates: the second parse of a sentence finds warmer
        // caches than the first.
        CellulePhrase* c = banc.cellules[i].get();
        const bool avecDAbord = (n++ & 1) == 0;
        for (const bool installe : {avecDAbord, !avecDAbord}) {
            InstalleServicesAnalyseur(installe ? vetos : &sansVetos);
            (installe ? avec : sans) += mesure(c);
        }
        if (++i == banc.cellules.size()) i = 0;
    }
    InstalleServicesAnalyseur(vetos);
    etat.counters["us_avec_vetos"] = avec / static_cast<double>(etat.iterations());
    etat.counters["us_sans_vetos"] = sans / static_cast<double>(etat.iterations());
    etat.counters["avec_sur_sans"] = sans > 0 ? avec / sans : 0;
}
BENCHMARK(BM_AnalyseAvecEtSansVetos)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
