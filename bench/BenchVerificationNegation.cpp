// The negation check of a complete tree, without a peer: VerifieNegation on
// a verb of mark 8 with «ne», «pas» and 6 other children (goal: at most
// 1 µs); and the validation of a «Je ne mange pas.» tree with the mark-8
// check in the fifth slot of the sentence checks and with a neutral check
// there, in the same run (goal: at most 10 % apart).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/VerificationNegation.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr uint64_t kMarque8 = 0x100;

struct Banc {
    Banc()
    {
        InstallePredicats();
        InitialiseReglesPhrase();
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    SArbre* Noeud(uint16_t categorie, int debut, int lexie = 0, uint16_t modes = 0)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{},
                            lexie != 0 ? 20000 + lexie : 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = 1;
        m->nombre = 1;
        m->personnes = 1;
        m->modes = modes;
        m->temps = 1;
        return new (&tas) SArbre(m, &tas);
    }
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction, uint8_t cote)
    {
        n->AjouteFilsEnTete(fils, fonction, &tas, cote, 0);
        return n;
    }
    // «Je ne mange pas.»: «mange» (mark 8) with «pas» (245) and the full
    // stop (219) on its right, «ne» (187) and «je» (270) on its left.
    SArbre* JeNeMangePas()
    {
        SArbre* v = Noeud(151, 2, 0, 1);
        Avec(v, Noeud(180, 4), 219, 2);
        Avec(v, Noeud(21, 3, 269), 245, 2);
        Avec(v, Noeud(21, 1, 242), 187, 1);
        Avec(v, Noeud(113, 0), 270, 1);
        v->MetsMarques(kMarque8);
        return v;
    }

    Tas tas{1 << 18, 1 << 18};
    std::deque<LexieEssaiMot> lexies;
};

bool VerifieMarque8(SArbre* n, const typCadreNoeud* cadre, uint8_t /*octet*/)
{
    return (n->DonneMarques() & kMarque8) == 0 || VerifieNegation(cadre);
}

bool Neutre(SArbre* /*n*/, const typCadreNoeud* /*cadre*/, uint8_t /*octet*/)
{
    return true;
}

void BM_VerifieNegation(benchmark::State& state)
{
    Banc banc;
    // «je ne lui mange jamais vraiment pas tout cela ici, vite.»: «ne»,
    // «pas» and 6 other children.
    SArbre* v = banc.Noeud(151, 4, 0, 1);
    banc.Avec(v, banc.Noeud(180, 12), 219, 2);
    banc.Avec(v, banc.Noeud(35, 11), 59, 2);
    banc.Avec(v, banc.Noeud(35, 10), 59, 2);
    banc.Avec(v, banc.Noeud(45, 8), 74, 2);
    banc.Avec(v, banc.Noeud(21, 7, 269), 245, 2);
    banc.Avec(v, banc.Noeud(35, 6), 59, 2);
    banc.Avec(v, banc.Noeud(35, 5), 59, 2);
    banc.Avec(v, banc.Noeud(21, 2, 242), 187, 1);
    banc.Avec(v, banc.Noeud(113, 0), 270, 1);
    v->MetsMarques(kMarque8);
    const typCadreNoeud cadre{nullptr, v, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(VerifieNegation(&cadre));
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = 1000;
}
BENCHMARK(BM_VerifieNegation);

// The sentence checks of the rules with the fifth one given.
void Valide(benchmark::State& state, bool (*cinquieme)(SArbre*, const typCadreNoeud*, uint8_t))
{
    Banc banc;
    SArbre* racine = banc.JeNeMangePas();
    const PassesPhrase* avant = &DonnePassesPhrase();
    PassesPhrase passes = *avant;
    passes.verificationsPhrase[4] = cinquieme;
    InstallePassesPhrase(&passes);
    if (!ValidePhrase(racine, true)) {
        InstallePassesPhrase(avant);
        state.SkipWithError("the fixture tree is refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValidePhrase(racine, true));
        benchmark::ClobberMemory();
    }
    InstallePassesPhrase(avant);
}

void BM_ValidationAvecVerificationNegation(benchmark::State& state)
{
    Valide(state, &VerifieMarque8);
    state.counters["ecart_objectif_pourcent"] = 10;
}
BENCHMARK(BM_ValidationAvecVerificationNegation);

void BM_ValidationSansVerificationNegation(benchmark::State& state)
{
    Valide(state, &Neutre);
}
BENCHMARK(BM_ValidationSansVerificationNegation);

}  // namespace

BENCHMARK_MAIN();
