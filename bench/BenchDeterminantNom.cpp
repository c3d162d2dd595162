// The determiner rule on a noun and its determiner, without a peer: an
// agreeing pair («le chat»; goal: at most 500 ns) and a determiner of
// variable gender before a feminine noun, made feminine with its message
// («le table»; goal: at most 3 µs). Fixture readings; the rules' services
// installed; the nodes are made again, off the clock, every 1,000
// detections.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/NoeudsAccordBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"

namespace {

// The noun N under the root and its determiner D of variable gender and
// number.
struct Paire {
    explicit Paire(uint16_t genreNom)
    {
        n = banc.NoeudDeLexie(45, 1, genreNom, 1, 0, {}, false);
        d = banc.NoeudDeLexie(53, 0, 1, 1, 0, {TraitLexie{0, 1066, 0, 255}}, true);
        n->AjouteFilsEnTete(d, 110, &banc.tas, 1, 0);
        haut = {nullptr, n, 0, 0};
        lien = {&haut, d, 110, 0};
    }
    NoeudsAccordBanc banc;
    SArbre* n = nullptr;
    SArbre* d = nullptr;
    typCadreNoeud haut{nullptr, nullptr, 0, 0};
    typCadreNoeud lien{nullptr, nullptr, 0, 0};
};

void BM_VerifieDeterminantNomAccorde(benchmark::State& state)
{
    Paire paire(1);
    for (auto _ : state) {
        VerifieDeterminantNom(&paire.lien, paire.n, paire.d, 0);
        benchmark::DoNotOptimize(paire.d->DonneGenre());
    }
}
BENCHMARK(BM_VerifieDeterminantNomAccorde);

void BM_VerifieDeterminantNomGenreCorrige(benchmark::State& state)
{
    std::unique_ptr<Paire> paire;
    int compte = 0;
    for (auto _ : state) {
        if (compte-- == 0) {
            state.PauseTiming();
            paire.reset();
            paire = std::make_unique<Paire>(2);
            compte = 999;
            state.ResumeTiming();
        }
        NoeudsAccordBanc::Mot(paire->d)->genre = 1;
        VerifieDeterminantNom(&paire->lien, paire->n, paire->d, 0);
        benchmark::DoNotOptimize(paire->d->DonneGenre());
    }
}
BENCHMARK(BM_VerifieDeterminantNomGenreCorrige);

}  // namespace

BENCHMARK_MAIN();
