// The last cooccurrence conditions and the attachment predicates of
// attributes, of the pronoun 113 and of a noun phrase before its verb, on
// fixture pairs with the candidate state of a current analyser (their weight
// steps run): the clitic before its verb, a direct object, a relative
// pronoun, the pronoun after its verb, an attribute under relation 9 and a
// subject before its verb under relation 0 through all its steps. No peer.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/rattachement/RattachementsAttributsEtSujets.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Paires {
    SArbre* Noeud(LexieEssaiMot& lexie, const char* forme, int32_t debut, uint16_t modes)
    {
        return NoeudMasques(tas, lexie, forme, debut, modes);
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot verbe{&tas, 151};
    LexieEssaiMot nom{&tas, 45};
    LexieEssaiMot clitique{&tas, 108};
    LexieEssaiMot pronom{&tas, 113};
    LexieEssaiMot relatif{&tas, 126};
    LexieEssaiMot adjectif{&tas, 51};
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    SArbre* lave = Noeud(verbe, "lave", 1, 1);
    SArbre* se = Noeud(clitique, "me", 0, 0);
    SArbre* mange = Noeud(verbe, "mange", 0, 1);
    SArbre* souris = Noeud(nom, "souris", 1, 0);
    SArbre* qui = Noeud(relatif, "qui", 0, 0);
    SArbre* dort = Noeud(verbe, "dort", 1, 1);
    SArbre* il = Noeud(pronom, "il", 2, 0);
    SArbre* content = Noeud(adjectif, "content", 2, 0);
    SArbre* chat = Noeud(nom, "chat", 0, 0);
};

Paires& Fixture()
{
    static Paires p;
    return p;
}

template <bool (*kCondition)(SArbre*, SArbre*), SArbre* Paires::*kTete, SArbre* Paires::*kDependant>
void BM_Condition(benchmark::State& state)
{
    Paires& p = Fixture();
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        c->Reinitialise();
        benchmark::DoNotOptimize(kCondition(p.*kTete, p.*kDependant));
    }
}
BENCHMARK(BM_Condition<&ConditionCoocPronom108, &Paires::lave, &Paires::se>)->Name("BM_ConditionClitique108");
BENCHMARK(BM_Condition<&ConditionCoocObjetDirect, &Paires::mange, &Paires::souris>)->Name("BM_ConditionObjetDirect");
BENCHMARK(BM_Condition<&ConditionCoocPronomRelatif, &Paires::dort, &Paires::qui>)->Name("BM_ConditionPronomRelatif");

template <bool (*kPredicat)(SArbre*, SArbre*, int), SArbre* Paires::*kTete, SArbre* Paires::*kDependant, int kRelation>
void BM_Predicat(benchmark::State& state)
{
    Paires& p = Fixture();
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        c->Reinitialise();
        benchmark::DoNotOptimize(kPredicat(p.*kTete, p.*kDependant, kRelation));
    }
}
BENCHMARK(BM_Predicat<&Rattache113, &Paires::dort, &Paires::il, 0>)->Name("BM_Rattache113");
BENCHMARK(BM_Predicat<&RattacheADroite354, &Paires::dort, &Paires::content, 9>)->Name("BM_RattacheADroite354Attribut");
// A subject before its verb: relation 0 runs every step to the agreement.
BENCHMARK(BM_Predicat<&RattacheAGauche427, &Paires::dort, &Paires::chat, 0>)->Name("BM_RattacheAGauche427Sujet");

}  // namespace

BENCHMARK_MAIN();
