// The determiner rule on a noun and its determiner, without a peer: an
// agreeing pair («le chat»; goal: at most 500 ns) and a determiner of
// variable gender before a feminine noun, made feminine with its message
// («le table»; goal: at most 3 µs). Fixture readings; the rules' services
// installed; the nodes are made again, off the clock, every 1,000
// detections.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc()
    {
        ChargeTableLexiesConnues(std::vector<uint32_t>(kNbLexiesConnues, 0));
        InstalleServicesRegles();
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(Tas& tas, uint16_t categorie, std::vector<TraitLexie> traits, int debut, uint16_t genre,
                  uint16_t nombre, bool variable)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        m->genreAccord = 0;
        m->nombreAccord = 0;
        m->genreVariable = variable;
        m->nombreVariable = variable;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
    // The noun N under the root and its determiner D.
    void Paire(Tas& tas, uint16_t genreNom)
    {
        lexies.clear();
        n = Noeud(tas, 45, {}, 1, genreNom, 1, false);
        d = Noeud(tas, 53, {TraitLexie{0, 1066, 0, 255}}, 0, 1, 1, true);
        n->AjouteFilsEnTete(d, 110, &tas, 1, 0);
        haut = {nullptr, n, 0, 0};
        lien = {&haut, d, 110, 0};
    }
    std::deque<LexieEssaiMot> lexies;
    SArbre* n = nullptr;
    SArbre* d = nullptr;
    typCadreNoeud haut{nullptr, nullptr, 0, 0};
    typCadreNoeud lien{nullptr, nullptr, 0, 0};
};

void BM_VerifieDeterminantNomAccorde(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    banc.Paire(tas, 1);
    for (auto _ : state) {
        VerifieDeterminantNom(&banc.lien, banc.n, banc.d, 0);
        benchmark::DoNotOptimize(banc.d->DonneGenre());
    }
}
BENCHMARK(BM_VerifieDeterminantNomAccorde);

void BM_VerifieDeterminantNomGenreCorrige(benchmark::State& state)
{
    Banc banc;
    std::unique_ptr<Tas> tas;
    int compte = 0;
    for (auto _ : state) {
        if (compte-- == 0) {
            state.PauseTiming();
            tas = std::make_unique<Tas>(1 << 20, 1 << 20);
            banc.Paire(*tas, 2);
            compte = 999;
            state.ResumeTiming();
        }
        static_cast<MotAccord*>(banc.d->DonneNoyau())->genre = 1;
        VerifieDeterminantNom(&banc.lien, banc.n, banc.d, 0);
        benchmark::DoNotOptimize(banc.d->DonneGenre());
    }
}
BENCHMARK(BM_VerifieDeterminantNomGenreCorrige);

}  // namespace

BENCHMARK_MAIN();
