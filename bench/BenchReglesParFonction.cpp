// The rules keyed by function, with absolute goals (no peer exists): both
// groups on a 25-word tree where 12 functions occur, every rule counting
// its links, <= 10 us; the same with no function present <= 0.5 us; the
// sentence passes with the two groups installed (their rules not written
// yet) <= 2 us above the same passes with empty groups, in the same run.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/ArbreCinqPropositionsBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/ReglesParFonction.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"

namespace {

// 12 functions in all.
SArbre* Arbre25(Tas& tas)
{
    static const PropositionBanc propositions[5] = {
        {137, 270, 59, 0}, {138, 74, 28, 57}, {137, 270, 59, 3}, {138, 74, 23, 36}, {137, 270, 59, 64}};
    return ArbreCinqPropositions(tas, propositions);
}

int gLiens = 0;
// Takes the place of every rule in the copied tables. It does nothing but count, so the time
// measured is that of finding the rules and links and making the calls.
void Compte(const typCadreNoeud*, SArbre*, SArbre*, uint8_t)
{
    ++gLiens;
}

// Copies the table and changes only the function each entry calls. The other fields stay as
// generated, so entries are selected as in the real groups, and the shared table is left
// untouched.
std::vector<EntreeRegleFonction> Comptant(const EntreeRegleFonction* table, std::size_t nb)
{
    std::vector<EntreeRegleFonction> v(table, table + nb);
    for (EntreeRegleFonction& e : v) e.regle = &Compte;
    return v;
}

// What a benchmark needs before its loop: the tree in its own pool, the functions marked in it,
// and the two counting groups. The candidate is installed before the tree is built, and its
// address stays installed for as long as the context lives.
struct Contexte {
    Tas tas{1 << 20, 1 << 20};
    CandidatArbre candidat;
    SArbre* racine = nullptr;
    std::array<uint8_t, kNbFonctionsPresentes> presentes{};
    std::vector<EntreeRegleFonction> groupe1 = Comptant(kReglesDeFonctions1, kNbReglesDeFonctions1);
    std::vector<EntreeRegleFonction> groupe2 = Comptant(kReglesDeFonctions2, kNbReglesDeFonctions2);
    Contexte()
    {
        InstalleCandidatCourant(&candidat);
        racine = Arbre25(tas);
        MarqueFonctionsPresentes(racine, presentes.data());
    }
    // Withdraws the candidate before it is destroyed, so that no pointer to a dead object stays
    // installed for the next benchmark.
    ~Contexte() { InstalleCandidatCourant(nullptr); }
};

void BM_ReglesDeFonctions12Presentes(benchmark::State& state)
{
    Contexte c;
    for (auto _ : state) {
        // Set back to 0 at each iteration, so the «liens» counter gives the calls of one pass over
        // both groups, not their sum over the run.
        gLiens = 0;
        AppliqueGroupeReglesDeFonctions(c.racine, c.presentes.data(), true, c.groupe1.data(), c.groupe1.size());
        AppliqueGroupeReglesDeFonctions(c.racine, c.presentes.data(), true, c.groupe2.data(), c.groupe2.size());
        benchmark::DoNotOptimize(gLiens);
    }
    state.counters["liens"] = gLiens;
}
BENCHMARK(BM_ReglesDeFonctions12Presentes);

void BM_ReglesDeFonctionsAucunePresente(benchmark::State& state)
{
    Contexte c;
    // The same tree and groups as above, but every mark is 0: what remains is the cost of going
    // through the groups for nothing.
    const std::array<uint8_t, kNbFonctionsPresentes> aucune{};
    for (auto _ : state) {
        AppliqueGroupeReglesDeFonctions(c.racine, aucune.data(), true, c.groupe1.data(), c.groupe1.size());
        AppliqueGroupeReglesDeFonctions(c.racine, aucune.data(), true, c.groupe2.data(), c.groupe2.size());
        benchmark::DoNotOptimize(gLiens);
    }
}
BENCHMARK(BM_ReglesDeFonctionsAucunePresente);

// The sentence passes with every pass empty, the two groups empty or the
// generated ones.
void AppliquePasses(benchmark::State& state, bool groupes)
{
    Contexte c;
    PassesPhrase passes;
    // The passes get empty bodies, so the two benchmarks that call this function differ only by
    // the two groups and their times can be subtracted.
    passes.noeudPremierePasse = [](SArbre*, const typCadreNoeud*, bool) {};
    passes.noeudSecondePasse = [](SArbre*, const typCadreNoeud*, bool) {};
    passes.noeudDernierePasse = [](SArbre*, const typCadreNoeud*, bool) {};
    passes.reglesDeFonctions1 = [](SArbre*, const uint8_t*, bool) {};
    passes.reglesDeFonctions2 = [](SArbre*, const uint8_t*, bool) {};
    if (groupes) {
        passes.reglesDeFonctions1 = &AppliqueReglesDeFonctions1;
        passes.reglesDeFonctions2 = &AppliqueReglesDeFonctions2;
    }
    passes.resoutAntecedents = [](SArbre*, const typCadreNoeud*, bool, EnregistrementAntecedents*) {};
    passes.phraseEntiere = [](SArbre*) {};
    passes.verifieMotFinal = [](Mot*, Mot*, Mot*) {};
    passes.verifieNoeudFinal = [](const typCadreNoeud*, Mot*, Mot*, Mot*, uint8_t) {};
    // Installs the address of a local variable, so it must be withdrawn after the loop, before the
    // function returns.
    InstallePassesPhrase(&passes);
    for (auto _ : state) {
        // Made anew for each sentence; whatever list the passes leave in it is freed within the
        // iteration, and thus timed.
        std::unique_ptr<Liste> anaphores;
        AppliqueReglesPhrase(c.racine, true, &anaphores, nullptr);
        benchmark::DoNotOptimize(anaphores.get());
    }
    InstallePassesPhrase(nullptr);
}

void BM_AppliqueReglesPhraseGroupesVides(benchmark::State& state)
{
    AppliquePasses(state, false);
}
BENCHMARK(BM_AppliqueReglesPhraseGroupesVides);

// The goal bears on the difference with the benchmark above: 5 us here against 3.5 us there would
// be 1.5 us, within the 2 allowed.
void BM_AppliqueReglesPhraseAvecGroupes(benchmark::State& state)
{
    AppliquePasses(state, true);
}
BENCHMARK(BM_AppliqueReglesPhraseAvecGroupes);

}  // namespace
// The library's standard main prints the times alone; comparing them with the goals is left to the
// reader.
BENCHMARK_MAIN();
