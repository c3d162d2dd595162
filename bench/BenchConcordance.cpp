// The concordance of two clauses (ConcordanceDesPropositions) on a tree of
// two clauses, the first with its subject, the candidate weighed: absolute
// goal (no peer exists) <= 300 ns.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsEnPlusieursEtapes.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[1112] = 91112;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(LexieEssaiMot& lexie, int debut, uint16_t modes, uint16_t temps)
    {
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexie);
        m->MetsPoids(128);
        m->modes = modes;
        m->temps = temps;
        return new (&tas) SArbre(m, &tas);
    }
    Tas tas{1 << 20, 1 << 20};
};

void BM_ConcordanceDeDeuxPropositions(benchmark::State& etat)
{
    // "verb subject | verb": an imperfect then a simple past, in the
    // indicative, the second clause of category 469 at the sentence end
    // (true, weighed by 85 % then 75 %).
    Banc b;
    LexieEssaiMot verbe(&b.tas, 151);
    LexieEssaiMot nom(&b.tas, 45);
    SArbre* a = b.Noeud(verbe, 0, 1, 2);
    a->AjouteFilsEnTete(b.Noeud(nom, 1, 0, 0), 270, &b.tas, 2, 0);
    SArbre* c = b.Noeud(verbe, 2, 1, 8);
    c->MetsCategorie(469);
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    candidat->nbJetons = 3;
    if (!ConcordanceDesPropositions(a, c, true)) etat.SkipWithError("the concordance test fails");
    for (auto _ : etat) {
        candidat->facteurPoids = 128;
        benchmark::DoNotOptimize(ConcordanceDesPropositions(a, c, true));
    }
}
BENCHMARK(BM_ConcordanceDeDeuxPropositions);

}  // namespace

BENCHMARK_MAIN();
