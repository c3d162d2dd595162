// The article frame and the glosses: the running-text writer on a
// 2,000-character definition with five marked forms (goal: at most 40 µs,
// and at most 4 times the plain escaping of the same text, its peer in this
// run), a noun relation's gloss on condition lists (goal: at most 5 µs), and
// placing on a record of a 100,000-record table (goal: at most 1 µs).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/io/FichierIndexe.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "dictionaries/articles/glosses/GlosesRelations.h"
#include "tests/dictionaries/InterfaceAnalexVide.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

// About 2,000 characters of definitions, with markup and entities.
UniChaine Definition()
{
    std::string t;
    while (t.size() < 2000)
        t += "Fruit du <i>pommier</i>, de forme ronde &amp; charnue; les pommes se mangent crues ou cuites. "
             "Une pomme de terre n'est pas une pomme. ";
    t.resize(2000);
    return UniChaine(t.c_str(), UniChaine::kCodageUTF8);
}

class Generateur : public XMLGenerateurOuvrage {
public:
    void Marque(const std::vector<const char*>& formes)
    {
        struct Interface : InterfaceAnalexVide {
            explicit Interface(const std::vector<const char*>& f) : mesFormes(f) {}
            void DonneFormes(const MotResultat&, std::set<UniChaine>& formes) override
            {
                for (const char* f : mesFormes) formes.insert(UniChaine(f, UniChaine::kCodageUTF8));
            }
            const std::vector<const char*>& mesFormes;
        } interface(formes);
        InterfaceAnalexAbs::MotResultat r;
        MetsFormesDesMots(&interface, {&r}, false);
    }
};

void BM_EcrisTexte(benchmark::State& state)
{
    const UniChaine texte = Definition();
    Generateur g;
    g.Marque({"pomme", "pommes", "pommier", "fruit", "charnue"});
    for (auto _ : state) {
        UniChaine sortie;
        int nb = 0;
        g.EcrisTexte(texte, sortie, &nb, true);
        benchmark::DoNotOptimize(sortie);
    }
}
BENCHMARK(BM_EcrisTexte)->Unit(benchmark::kMicrosecond);

// The peer: the plain escaping of the same text.
void BM_Echappe(benchmark::State& state)
{
    const UniChaine texte = Definition();
    for (auto _ : state) {
        UniChaine sortie = XMLGenerateurOuvrage::Echappe(texte, false);
        benchmark::DoNotOptimize(sortie);
    }
}
BENCHMARK(BM_Echappe)->Unit(benchmark::kMicrosecond);

void BM_GloseRelationNom(benchmark::State& state)
{
    EcrivainTablesCooc e;
    const uint32_t vide = e.ListeSorte5({});
    const uint32_t b = e.ListeSorte5({{845, e.ListeSorte5({{3002, 0}})}, {939, e.ListeSorte5({{1466, 0}})}});
    const TablesCoocInstallees tables(e);
    for (auto _ : state) {
        std::string g = gloses::GloseRelationNom(581, 1954, vide, b, gloses::kHTML, false);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_GloseRelationNom)->Unit(benchmark::kMicrosecond);

void BM_PositionneSurEnregistrement(benchmark::State& state)
{
    constexpr uint32_t kNb = 100000;
    bdx::EcrivainFichierIndexe e;
    for (uint32_t i = 0; i < kNb; ++i) e.AjouteEnregistrement(2, {static_cast<uint8_t>(i & 0x7F), 1});
    const std::vector<uint8_t> table = e.Termine();
    const std::filesystem::path chemin = std::filesystem::temp_directory_path() / "bench-articles-table.psi";
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
    bdx::FichierIndexe f;
    f.Ouvre(UniChemin(chemin.c_str()), 0);
    uint32_t i = 0;
    for (auto _ : state) {
        uint64_t n = 0;
        benchmark::DoNotOptimize(f.PositionneSurEnregistrement(i, n));
        i = (i + 7919) % kNb;
    }
    f.Ferme();
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_PositionneSurEnregistrement);

}  // namespace

BENCHMARK_MAIN();
