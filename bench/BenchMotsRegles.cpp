// The word tests of the rule conditions, without a peer: generated rows
// called through the function pointers of their registry entries (goal: at most
// 5 ns per call), a test of the reading before a comma (at most 30 ns), and
// a self-calling test along a 40-token sentence whose 39 first tokens have
// three pronoun readings each (at most 2 µs per call).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/words/Analex.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Readings filed in the lists of an analyser on the compiled lexicon: a
// word of trait 1367 and a comma; then a sentence of 39 tokens of three
// pronoun readings (146, 147, 148) and a last token read as a conjugated
// verb, so that every path of the run fails at its end.
struct Phrases {
    static constexpr int kJetons = 40;
    std::unique_ptr<Analex> virgules;
    std::unique_ptr<Analex> pronoms;
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::vector<Mot*> seuls;
    Mot* virgule = nullptr;
    Mot* premierPronom = nullptr;
    std::string erreur;

    Mot* Lu(Analex& analex, uint16_t categorie, std::vector<TraitLexie> traits, int32_t debut)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "le", "le", 2, 0, &lexies.back());
        m->MetsPoids(128);
        m->modes = 1;
        analex.AjouteMotAuxListes(m);
        return m;
    }

    Phrases()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "no compiled lexicon";
            return;
        }
        virgules = std::make_unique<Analex>();
        pronoms = std::make_unique<Analex>();
        if (!virgules->Initialise() || !virgules->PreparePhrase(nullptr, 2) || !pronoms->Initialise() ||
            !pronoms->PreparePhrase(nullptr, kJetons)) {
            erreur = "the analyser is not ready";
            return;
        }
        Lu(*virgules, 45, {{0, 1367, 0}}, 0);
        virgule = Lu(*virgules, 184, {}, 1);
        for (int32_t j = 0; j + 1 < kJetons; ++j)
            for (uint16_t c : {146, 147, 148}) {
                Mot* m = Lu(*pronoms, c, {}, j);
                if (premierPronom == nullptr) premierPronom = m;
            }
        Lu(*pronoms, 151, {}, kJetons - 1);
        // Words of several categories for the rows that read one word.
        for (uint16_t c : {45, 53, 155, 164, 170, 62, 51, 35}) {
            lexies.emplace_back(&tas, c, std::vector<TraitLexie>{{0, 1066, 0}});
            auto* m = new (&tas) MasquesEssai<Mot>();
            m->Initialise(0, 1, "mot", "mot", 3, 0, &lexies.back());
            seuls.push_back(m);
        }
    }
};

Phrases& DonnePhrases()
{
    static Phrases p;
    return p;
}

void MesureRangee(benchmark::State& etat, const char* nom)
{
    Phrases& p = DonnePhrases();
    InscritMembresPredicats(kMembresReglesMots, kNbMembresReglesMots);
    TestMot test = ChercheMembreMot(nom);
    if (test == nullptr) {
        etat.SkipWithError("member not found");
        return;
    }
    for (auto _ : etat)
        for (Mot* m : p.seuls) benchmark::DoNotOptimize(test(m));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(p.seuls.size()));
}

// One category test.
void BM_RangeePonctuation180(benchmark::State& etat)
{
    MesureRangee(etat, "MotEstPonctuation180");
}
BENCHMARK(BM_RangeePonctuation180);

// Lexemes first, then a range of categories.
void BM_RangeeConjonctionHorsLexies(benchmark::State& etat)
{
    MesureRangee(etat, "MotEstConjonctionHorsLexies");
}
BENCHMARK(BM_RangeeConjonctionHorsLexies);

// Five tests of category and trait, joined by "ou".
void BM_RangeeDeterminantDefini(benchmark::State& etat)
{
    MesureRangee(etat, "MotEstDeterminantDefini");
}
BENCHMARK(BM_RangeeDeterminantDefini);

void BM_VirguleApresTrait1367(benchmark::State& etat)
{
    Phrases& p = DonnePhrases();
    if (!p.erreur.empty()) {
        etat.SkipWithError(p.erreur.c_str());
        return;
    }
    if (!MotEstVirguleApresTrait1204Ou1367(p.virgule)) {
        etat.SkipWithError("the comma does not pass");
        return;
    }
    for (auto _ : etat) benchmark::DoNotOptimize(MotEstVirguleApresTrait1204Ou1367(p.virgule));
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_VirguleApresTrait1367);

void BM_InfinitifApresTrenteNeufPronoms(benchmark::State& etat)
{
    Phrases& p = DonnePhrases();
    if (!p.erreur.empty()) {
        etat.SkipWithError(p.erreur.c_str());
        return;
    }
    for (auto _ : etat) benchmark::DoNotOptimize(MotEstInfinitifApresPronomsOuNegation(p.premierPronom));
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_InfinitifApresTrenteNeufPronoms);

}  // namespace

BENCHMARK_MAIN();
