// The final walk over a 20-node tree whose nodes concern none of its
// builders (ArbreVingtNoeudsBanc.h), and over the 25-word tree of the
// benches over finished trees (ArbreCinqPropositionsBanc.h: bare readings
// without lexemes, so that the rules the walk calls answer at once), with
// the word diagnostics installed and neutral (DiagnosticsMotNeutres); the
// gate of a dependant's agreement on an epithet's link of that tree.
// Goals: <= 50 us for the 20-node walk; <= 10 us for the 25-word walk;
// <= 100 ns for the gate.

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "bench/ArbreCinqPropositionsBanc.h"
#include "bench/ArbreVingtNoeudsBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/LiensDernierParcours.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"

namespace {

void BM_ParcoursFinalSurVingtNoeuds(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    const typCadreNoeud cadre{nullptr, f.racine, 0, 0};
    const auto rappel = [](SArbre* n, const typCadreNoeud* c) { VerifieNoeudDernierePasse(n, c, true); };
    int visites = 0;
    for (auto _ : state) visites = ArbreVingtNoeudsBanc::Parcourt(f.racine, &cadre, rappel);
    state.counters["noeuds"] = visites;
}
BENCHMARK(BM_ParcoursFinalSurVingtNoeuds)->Unit(benchmark::kMicrosecond);

// The services installed (by the 20-node tree's fixture) and the 25-word
// tree: each clause's adjective an epithet (137) of its noun, the noun the
// verb's subject (270), the adverb a modifier (60), the clause a
// complement of the first verb (57).
struct Arbre25 {
    ArbreVingtNoeudsBanc services;
    Tas tas{1 << 20, 1 << 20};
    CandidatArbre candidat;
    SArbre* racine = nullptr;
    Arbre25()
    {
        InstalleCandidatCourant(&candidat);
        static const PropositionBanc propositions[5] = {
            {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}};
        racine = ArbreCinqPropositions(tas, propositions);
    }
    ~Arbre25() { InstalleCandidatCourant(nullptr); }
};

void BM_ParcoursFinalSurVingtCinqMots(benchmark::State& state)
{
    Arbre25 a;
    DiagnosticsMotNeutres neutres;
    if (state.range(0) != 0) InstalleServicesDiagnosticsMot(&neutres);
    const typCadreNoeud cadre{nullptr, a.racine, 0, 0};
    const auto rappel = [](SArbre* n, const typCadreNoeud* c) { VerifieNoeudDernierePasse(n, c, true); };
    int visites = 0;
    for (auto _ : state) visites = ArbreVingtNoeudsBanc::Parcourt(a.racine, &cadre, rappel);
    state.counters["noeuds"] = visites;
    if (state.range(0) != 0) InstalleDiagnosticsMot();
}
// Argument 0: the word diagnostics installed; 1: neutral.
BENCHMARK(BM_ParcoursFinalSurVingtCinqMots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DoitVerifierAccordDuLien(benchmark::State& state)
{
    Arbre25 a;
    SArbre* verbe = a.racine->DonneFilsDeFonction(57);
    SArbre* nom = verbe != nullptr ? verbe->DonneFilsDeFonction(270) : nullptr;
    SArbre* adjectif = nom != nullptr ? nom->DonneFilsDeFonction(137) : nullptr;
    if (adjectif == nullptr) {
        state.SkipWithError("the 25-word tree has no epithet");
        return;
    }
    const typLien haut{nullptr, nom, 270, 0};
    const typLien lien{&haut, adjectif, 137, 0};
    for (auto _ : state) benchmark::DoNotOptimize(DoitVerifierAccordDuLien(adjectif, &lien, true));
}
BENCHMARK(BM_DoitVerifierAccordDuLien);

}  // namespace

BENCHMARK_MAIN();
