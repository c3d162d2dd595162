// The condition check of a cooccurrence entry between two nodes, with an
// absolute goal (no peer exists): VerifieConditionCooc <= 50 ns. The
// heaviest codes: the number of the collocate's determiner under relation
// 264 (the collocate's gender and first letter read first) and the kind of
// that determiner through the flag word.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/CooccurrencesNoeuds.h"
#include "engine/words/Mot.h"

namespace {

class MotCooc : public Mot {
public:
    uint16_t DonneGenre() const override { return genre; }
    uint16_t DonneNombre() const override { return nombre; }
    bool ATrait(uint16_t code) const override { return code == trait; }
    uint16_t genre = 3;
    uint16_t nombre = 3;
    uint16_t trait = 0;
};

MotCooc* MotDe(Tas& tas, uint16_t categorie, int debut, const char* forme)
{
    auto* m = new (&tas) MotCooc();
    m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0, nullptr);
    m->MetsCategorie(categorie);
    m->MetsPoids(128);
    return m;
}

struct Paire {
    Tas tas{65536, 65536};
    CandidatArbre candidat;
    SArbre* base = nullptr;
    SArbre* collocatif = nullptr;
    Paire()
    {
        InstalleCandidatCourant(&candidat);
        base = new (&tas) SArbre(MotDe(tas, 45, 0, "chat"), &tas);
        MotCooc* nom = MotDe(tas, 45, 2, "arbre");
        nom->genre = 2;
        MotCooc* determinant = MotDe(tas, 53, 1, "les");
        determinant->nombre = 2;
        determinant->trait = 1068;
        SArbre* tete = new (&tas) SArbre(nom, &tas);
        tete->MetsCategorie(391);
        collocatif = tete->AttacheSansEtendre(new (&tas) SArbre(determinant, &tas), 110, &tas);
    }
    ~Paire() { InstalleCandidatCourant(nullptr); }
};

void BM_VerifieConditionCoocNombre(benchmark::State& etat)
{
    Paire p;
    for (auto _ : etat) benchmark::DoNotOptimize(VerifieConditionCooc(p.base, p.collocatif, 264, 2275, 0));
}
BENCHMARK(BM_VerifieConditionCoocNombre);

void BM_VerifieConditionCoocDeterminant(benchmark::State& etat)
{
    Paire p;
    for (auto _ : etat) benchmark::DoNotOptimize(VerifieConditionCooc(p.base, p.collocatif, 263, 2364, 0x100));
}
BENCHMARK(BM_VerifieConditionCoocDeterminant);

}  // namespace

BENCHMARK_MAIN();
