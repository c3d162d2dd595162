// The walks added for the last rule conditions on a node of a 25-node tree
// (a verb with six noun groups of four nodes: a determiner, an adjective,
// the noun and its complement noun; no child attached by cooccurrence, so
// the searches scan every entry), and the candidate's snapshot with the
// rule's indicator word beside the snapshot of the same state without it
// (the layout before the word was added), in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Arbre25 {
    Arbre25()
    {
        racine = NoeudMasques(tas, verbe, "voit", 12, 1);
        int debut = 0;
        for (int g = 0; g < 6; ++g) {
            const bool gauche = g < 3;
            const int d = gauche ? debut : 13 + (g - 3) * 4;
            SArbre* n = NoeudMasques(tas, nom, "maison", d + 2, 0);
            n->AjouteFilsEnTete(NoeudMasques(tas, nom, "ville", d + 3, 0), 85, &tas, 2, 0);
            n->AjouteFilsEnTete(NoeudMasques(tas, adjectif, "grande", d + 1, 0), 138, &tas, 1, 0);
            n->AjouteFilsEnTete(NoeudMasques(tas, determinant, "la", d, 0), 110, &tas, 1, 0);
            racine->AjouteFilsEnTete(n, gauche ? 23 : 74, &tas, gauche ? 1 : 2, 0);
            debut += 4;
        }
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot verbe{&tas, 151};
    LexieEssaiMot nom{&tas, 45};
    LexieEssaiMot adjectif{&tas, 51};
    LexieEssaiMot determinant{&tas, 53};
    SArbre* racine = nullptr;
};

Arbre25& Arbre()
{
    static Arbre25 a;
    return a;
}

bool EstAdjectif(SArbre* n)
{
    return n->DonneCategorie() == 51;
}

void BM_FilsDroitParCooccurrence(benchmark::State& state)
{
    SArbre* r = Arbre().racine;
    for (auto _ : state) benchmark::DoNotOptimize(r->DonneFilsDroitDrapeau2());
}
BENCHMARK(BM_FilsDroitParCooccurrence);

void BM_SeulementDesDeterminantsAGauche(benchmark::State& state)
{
    SArbre* r = Arbre().racine;
    for (auto _ : state) benchmark::DoNotOptimize(r->NAQueDesFilsGauchesDeterminants());
}
BENCHMARK(BM_SeulementDesDeterminantsAGauche);

void BM_PremierFilsDroitCommencePar(benchmark::State& state)
{
    SArbre* r = Arbre().racine;
    for (auto _ : state) benchmark::DoNotOptimize(PremierFilsDroitCommencePar(r, EstAdjectif));
}
BENCHMARK(BM_PremierFilsDroitCommencePar);

// The snapshot as the analyser takes and puts it back around each rule.
void BM_InstantaneAvecMotDeRegle(benchmark::State& state)
{
    CandidatArbre* c = DonneCandidatCourant();
    EtatCandidat sauve;
    for (auto _ : state) {
        c->indicateursRegle = static_cast<uint16_t>(c->indicateursRegle + 1);
        SauveCandidat(&sauve);
        RestaureCandidat(&sauve);
        benchmark::DoNotOptimize(sauve);
    }
}
BENCHMARK(BM_InstantaneAvecMotDeRegle);

// The same state without the rule's word, copied the same way.
struct EtatSansMotDeRegle {
    uint16_t categorie = 0;
    uint16_t categorieTete = 0;
    uint8_t octetMarqueEntree = 0;
    uint16_t drapeauxEntree = 0;
    uint8_t facteurPoids = 128;
    uint8_t sorteAttachement = 0;
    uint64_t marquesAAjouter = 0;
    uint64_t marquesARetirer = 0;
    uint64_t blocageTransmission = 0;
    uint64_t marquesEtatAAjouter = 0;
    uint64_t marquesEtatARetirer = 0;
    uint64_t blocageTransmissionEtat = 0;
    uint32_t drapeauxAnalyseur = 0;
    uint8_t octetAnalyseur = 0;
    uint8_t octetCooc = 0;
};
struct CandidatSansMotDeRegle : EtatSansMotDeRegle {
    int32_t nbJetons = 0;
};
thread_local CandidatSansMotDeRegle tSansMot;
thread_local CandidatSansMotDeRegle* tSansMotCourant = nullptr;

[[gnu::noinline]] CandidatSansMotDeRegle* SansMotCourant()
{
    return tSansMotCourant != nullptr ? tSansMotCourant : &tSansMot;
}
[[gnu::noinline]] void SauveSansMot(EtatSansMotDeRegle* sauve)
{
    if (sauve != nullptr) *sauve = *SansMotCourant();
}
[[gnu::noinline]] void RestaureSansMot(const EtatSansMotDeRegle* sauve)
{
    if (sauve != nullptr) static_cast<EtatSansMotDeRegle&>(*SansMotCourant()) = *sauve;
}

void BM_InstantaneSansMotDeRegle(benchmark::State& state)
{
    CandidatSansMotDeRegle* c = SansMotCourant();
    EtatSansMotDeRegle sauve;
    for (auto _ : state) {
        c->octetCooc = static_cast<uint8_t>(c->octetCooc + 1);
        SauveSansMot(&sauve);
        RestaureSansMot(&sauve);
        benchmark::DoNotOptimize(sauve);
    }
}
BENCHMARK(BM_InstantaneSansMotDeRegle);

}  // namespace

BENCHMARK_MAIN();
