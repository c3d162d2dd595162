// The general filter of a cooccurrence attachment on fixture pairs, with
// the candidate state of a current analyser (its weight steps run): a
// subject before its verb, and its longest path, a dependant after a head
// that has a trailing verbal child of nine words under relation 0; and a
// word test of the cooccurrence searches as a search calls it, through a
// pointer. No peer.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Paires {
    SArbre* Noeud(LexieEssaiMot& lexie, const char* forme, int32_t debut, uint16_t modes)
    {
        return NoeudMasques(tas, lexie, forme, debut, modes);
    }
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        DonneCandidatCourant()->Reinitialise();
        DonneCandidatCourant()->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        DonneCandidatCourant()->Reinitialise();
        return n;
    }
    // The head «dit» with a trailing verb of nine words on its right.
    SArbre* TeteAvecVerbeFinal()
    {
        SArbre* v = Noeud(verbe, "fait", 2, 1);
        for (int i = 1; i < 9; ++i) v = Attache(v, Noeud(nom, "chose", 2 + i, 0), 85);
        SArbre* tete = Noeud(verbe, "dit", 1, 1);
        return Attache(tete, v, 57);
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot verbe{&tas, 151};
    LexieEssaiMot nom{&tas, 45};
    LexieEssaiMot relatif{&tas, 126};
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    SArbre* dort = Noeud(verbe, "dort", 1, 1);
    SArbre* paul = Noeud(nom, "Paul", 0, 0);
    SArbre* longue = TeteAvecVerbeFinal();
    SArbre* apres = Noeud(nom, "Marie", 20, 0);
    Mot* que = Noeud(relatif, "que", 3, 0)->DonneNoyau();
};

Paires& Fixture()
{
    static Paires p;
    return p;
}

// The filter under relation 0 on the pair the member pointers give.
template <SArbre* Paires::*kTete, SArbre* Paires::*kDependant>
void BM_Filtre(benchmark::State& state)
{
    Paires& p = Fixture();
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        c->facteurPoids = 128;
        benchmark::DoNotOptimize(FiltreRattachementCooccurrence(0, p.*kTete, p.*kDependant));
    }
}
// A subject before its verb.
BENCHMARK(BM_Filtre<&Paires::dort, &Paires::paul>)->Name("BM_FiltreSujetAvant");
// The worst path: the dependant after the head, the trailing verbal child
// weighed four times.
BENCHMARK(BM_Filtre<&Paires::longue, &Paires::apres>)->Name("BM_FiltreApresVerbeFinal");

void BM_MotEstLexie1133(benchmark::State& state)
{
    Paires& p = Fixture();
    bool (*test)(Mot*, void*) = &MotEstLexie1133;
    benchmark::DoNotOptimize(test);
    for (auto _ : state) benchmark::DoNotOptimize(test(p.que, nullptr));
}
BENCHMARK(BM_MotEstLexie1133);

}  // namespace

BENCHMARK_MAIN();
