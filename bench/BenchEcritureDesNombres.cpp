// The writing of numbers on fixture trees that raise nothing: a number
// apposed to a number in figures («page 12»-like, every test of the rule
// tried; goal: at most 1 µs) and an hour token with minutes in figures
// («10 h 30»; goal: at most 1 µs). Fixture readings; the rules' services
// installed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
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
    SArbre* Noeud(uint16_t categorie, int debut, const char* forme, uint16_t genre = 1, uint16_t nombre = 1)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{});
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;
};

void BM_NombreAppose(benchmark::State& state)
{
    Banc banc;
    SArbre* numero = banc.Noeud(71, 0, "12");
    SArbre* douze = banc.Noeud(71, 1, "12");
    const typCadreNoeud haut{nullptr, numero, 0, 0};
    const typCadreNoeud lien{&haut, douze, 41, 0};
    for (auto _ : state) {
        VerifieNombreAppose(&lien, numero, douze, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NombreAppose);

void BM_EcritureHeure(benchmark::State& state)
{
    Banc banc;
    SArbre* heure = banc.Noeud(90, 0, "10 h");
    SArbre* minutes = banc.Noeud(71, 1, "30");
    const typCadreNoeud haut{nullptr, heure, 0, 0};
    const typCadreNoeud lien{&haut, minutes, 161, 0};
    for (auto _ : state) {
        VerifieEcritureHeure(&lien, heure, minutes, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EcritureHeure);

}  // namespace

BENCHMARK_MAIN();
