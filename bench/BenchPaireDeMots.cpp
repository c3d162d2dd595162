// The word-pair pass: one call on an ordinary pair (a determiner without
// elision before its noun, under function 110), and the final word walk
// over the 25-word tree of the benches over finished trees with the pass
// as its hook and with an empty hook, in the same run (bare readings
// without lexemes: the pass's tests answer at once, the spacing rules are
// not in yet). Goals: <= 100 ns for the pair; the walk with the pass at
// most 10 % above the walk without.

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "bench/ArbreCinqPropositionsBanc.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PaireDeMots.h"

namespace {

void BM_PaireOrdinaire(benchmark::State& state)
{
    Tas tas{1 << 16, 1 << 16};
    SArbre* nom = Feuille(tas, 45, 1);
    SArbre* det = Feuille(tas, 53, 0);
    SArbre* verbe = Feuille(tas, 151, 2);
    const typCadreNoeud racine{nullptr, nom, 0, 0};
    const typCadreNoeud lien{&racine, det, 110, 0};
    for (auto _ : state) {
        VerifiePaireDeMots(&lien, det->DonneNoyau(), nom->DonneNoyau(), verbe->DonneNoyau(), 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaireOrdinaire);

void PaireVide(const typCadreNoeud*, Mot*, Mot*, Mot*, uint8_t) {}

// Argument 1: the pass as the hook; 0: an empty hook.
void BM_ParcoursDesMots(benchmark::State& state)
{
    Tas tas{1 << 20, 1 << 20};
    CandidatArbre candidat;
    InstalleCandidatCourant(&candidat);
    static const PropositionBanc propositions[5] = {
        {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}};
    SArbre* racine = ArbreCinqPropositions(tas, propositions);
    static PassesPhrase passes;
    passes.verifieNoeudFinal = state.range(0) != 0 ? &VerifiePaireDeMots : &PaireVide;
    InstallePassesPhrase(&passes);
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    for (auto _ : state) {
        CurseursMots curseurs;
        racine->ParcourtMotsDeDroiteAGauche(&cadre, reinterpret_cast<ValeurArbre>(&curseurs));
        benchmark::DoNotOptimize(curseurs.dernier);
    }
    InstallePassesPhrase(nullptr);
    InstalleCandidatCourant(nullptr);
}
BENCHMARK(BM_ParcoursDesMots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
