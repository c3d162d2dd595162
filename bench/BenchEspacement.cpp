// The spacing between adjacent words, with absolute goals (no peer exists):
// an ordinary pair <= 50 ns; a pair the settings drive, with its report,
// <= 2 us; the final word walk over a 20-node tree with and without the
// spacing checks, in the same run (goal: <= 5 % more).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/ArbreVingtNoeudsBanc.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/EspacementEntreMots.h"
#include "engine/rules/PaireDeMots.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/MotEssai.h"

namespace {

Analex* gAnalex = nullptr;

// The recommended settings, read through an analyser as during a check.
struct Reglages {
    Reglages()
    {
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        gAnalex = &analex;
        InstalleDonneurAnalexCourant([] { return gAnalex; });
    }
    ~Reglages()
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalex = nullptr;
        analex.MetsReglages(nullptr);
    }
    Analex analex;
    _Reglages reglages{};
};

struct Paire {
    Mot* Mot_(Tas& tas, uint16_t categorie, std::vector<TraitLexie> traits, int32_t debut, const char* forme)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        Mot* m = NouveauMot(tas, lexies.back(), forme, 0, debut, debut + 1);
        m->FixeEspacement(1, 0);
        return m;
    }
    std::deque<LexieEssaiMot> lexies;
};

// «pleut fort»: one ordinary space, the fixed rules' common path.
void BM_PaireOrdinaire(benchmark::State& state)
{
    Reglages r;
    Tas tas{1 << 16, 1 << 16};
    Paire p;
    Mot* gauche = p.Mot_(tas, 151, {}, 1, "pleut");
    Mot* droite = p.Mot_(tas, 35, {}, 2, "fort");
    for (auto _ : state) {
        VerifieEspacementEntreMots(gauche, droite, nullptr);
        benchmark::DoNotOptimize(gauche->DonneNombreEspaces());
    }
}
BENCHMARK(BM_PaireOrdinaire);

// «pleut ;» with an ordinary space under the thin space asked: the message
// and the correction, each time (the words are made again now and then, so
// that their detection lists stay short).
void BM_PaireSelonReglagesAvecDetection(benchmark::State& state)
{
    Reglages r;
    Tas tas{1 << 20, 1 << 20};
    Paire p;
    Mot* gauche = p.Mot_(tas, 151, {}, 1, "pleut");
    Mot* droite = p.Mot_(tas, 187, {}, 2, ";");
    int k = 0;
    for (auto _ : state) {
        gauche->FixeEspacement(1, 0);
        VerifieEspacementEntreMots(gauche, droite, nullptr);
        benchmark::DoNotOptimize(gauche->DonneGenreEspace());
        if (++k == 1000) {
            state.PauseTiming();
            tas.Vide();
            p.lexies.clear();
            gauche = p.Mot_(tas, 151, {}, 1, "pleut");
            droite = p.Mot_(tas, 187, {}, 2, ";");
            k = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PaireSelonReglagesAvecDetection);

// The final word walk over the 20-node tree: without the word-pair pass,
// whose last step is the spacing (argument 0), then with it (1).
void BM_ParcoursFinalDesMots(benchmark::State& state)
{
    Reglages r;
    ArbreVingtNoeudsBanc arbre;
    const typCadreNoeud racine{nullptr, arbre.racine, 0, 0};
    ArbreVingtNoeudsBanc::Parcourt(arbre.racine, &racine, [](SArbre* n, const typCadreNoeud*) {
        if (n->DonneNoyau() != nullptr) n->DonneNoyau()->FixeEspacement(1, 0);
    });
    static PassesPhrase passes;
    passes = PassesPhrase{};
    if (state.range(0) != 0) passes.verifieNoeudFinal = VerifiePaireDeMots;
    InstallePassesPhrase(&passes);
    for (auto _ : state) {
        CurseursMots curseurs;
        curseurs.octet = 1;
        arbre.racine->ParcourtMotsDeDroiteAGauche(&racine, reinterpret_cast<ValeurArbre>(&curseurs));
        benchmark::DoNotOptimize(curseurs.dernier);
    }
    InstallePassesPhrase(nullptr);
}
BENCHMARK(BM_ParcoursFinalDesMots)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
