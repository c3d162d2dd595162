// The word tests of the predicate library: a generated single-query member
// called through a function pointer (as the searches and the rule tables
// call it) against a hand-written function of the same test called the same
// way, on the same readings in the same run; and the generation of every
// member table of the library (the generator program as the build runs it).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// The hand-written peers: the same tests, written as a rule author would.
bool NomALaMain(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false);
}

bool Lexie150Ou1143Ou991ALaMain(const Mot* mot)
{
    return mot != nullptr && (mot->EstLexie(150) || mot->EstLexie(1143) || mot->EstLexie(991));
}

// 64 readings of a few categories and lexemes, made once.
struct Lectures {
    Lectures()
    {
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[150] = 1500;
        numeros[1143] = 11430;
        numeros[991] = 9910;
        ChargeTableLexiesConnues(numeros);
        const uint16_t categories[] = {45, 51, 151, 53, 45, 35, 5, 45};
        const int32_t lexemes[] = {1500, 7, 9910, 8, 11430, 9, 10, 11};
        for (int i = 0; i < 64; ++i) {
            lexies.emplace_back(&tas, categories[i % 8], std::vector<TraitLexie>{}, std::vector<SememeLexie>{},
                                lexemes[(i / 8 + i) % 8]);
            mots.push_back(NouveauMot(tas, lexies.back()));
        }
    }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::vector<Mot*> mots;
};

Lectures& DonneLectures()
{
    static Lectures l;
    return l;
}

void Appelle(benchmark::State& state, TestMot f)
{
    const std::vector<Mot*>& mots = DonneLectures().mots;
    // Through a pointer the compiler cannot see through.
    TestMot volatile appel = f;
    std::size_t i = 0;
    for (auto _ : state) {
        const bool r = appel(mots[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & 63;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GenereCategorie(benchmark::State& state)
{
    Appelle(state, ChercheMembreMot("MotEstNom45"));
}
void BM_MainCategorie(benchmark::State& state)
{
    Appelle(state, &NomALaMain);
}
void BM_GenereLexies(benchmark::State& state)
{
    Appelle(state, ChercheMembreMot("MotEstLexie150Ou1143Ou991"));
}
void BM_MainLexies(benchmark::State& state)
{
    Appelle(state, &Lexie150Ou1143Ou991ALaMain);
}
BENCHMARK(BM_GenereCategorie);
BENCHMARK(BM_MainCategorie);
BENCHMARK(BM_GenereLexies);
BENCHMARK(BM_MainLexies);

// The generator on every table of the word tests, into a scratch folder.
void BM_GenerationTables(benchmark::State& state)
{
    const std::string sortie = std::string(ELVORIN_DOSSIER_BANC_PREDICATS);
    const std::string commande = std::string(ELVORIN_GENERATEUR_PREDICATS) + " MembresBanc " + sortie +
                                 " engine/predicates/mots " + ELVORIN_TABLES_PREDICATS + " > /dev/null";
    for (auto _ : state) {
        // Each run writes its files anew.
        std::remove((sortie + "/MembresBanc.h").c_str());
        std::remove((sortie + "/MembresBanc.cpp").c_str());
        if (std::system(commande.c_str()) != 0) {
            state.SkipWithError("the generator failed");
            break;
        }
    }
}
BENCHMARK(BM_GenerationTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
