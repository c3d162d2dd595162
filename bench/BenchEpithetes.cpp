// The test of an adjective placed before its noun (the agreement of the
// anteposed epithet, run first by the epithet condition before a noun) on
// fixture pairs whose readings are filed in the lists of an analyser on the
// compiled lexicon, so that the searches of other and neighbouring readings
// run, with an analyser current so that the weights and marks are written
// (goal: at most 500 ns per call). The adjective has trait 1003, which the
// condition accepts as soon as the agreement passes: the call measures the
// agreement test. Pairs: «joli chat» (one reading), «jolie voile» before the
// masculine reading of a noun of two genders (the conflict marked, the pair
// kept). The rule table's analysis of whole sentences, generated table
// beside the analyser's own, is bench_reglesbinaires (BM_AnalyseTableEssai, BM_AnalyseTableGeneree).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Paires {
    std::unique_ptr<Analex> chat;
    std::unique_ptr<Analex> voile;
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    SArbre* joli = nullptr;
    SArbre* nomChat = nullptr;
    SArbre* jolie = nullptr;
    SArbre* voileMasculin = nullptr;
    std::string erreur;

    SArbre* Lu(Analex& analex, uint16_t categorie, std::vector<TraitLexie> traits, int32_t debut, uint16_t genre,
               const char* forme)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) MasquesEssai<Mot>();
        const auto n = static_cast<int32_t>(std::char_traits<char>::length(forme));
        m->Initialise(debut, debut + 1, forme, forme, n, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = genre;
        m->nombre = 1;
        analex.AjouteMotAuxListes(m);
        return new (&tas) SArbre(m, &tas);
    }

    Paires()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "no compiled lexicon";
            return;
        }
        chat = std::make_unique<Analex>();
        voile = std::make_unique<Analex>();
        if (!chat->Initialise() || !chat->PreparePhrase(nullptr, 2) || !voile->Initialise() ||
            !voile->PreparePhrase(nullptr, 2)) {
            erreur = "the analyser is not ready";
            return;
        }
        joli = Lu(*chat, 51, {{0, 1003, 0}}, 0, 1, "joli");
        nomChat = Lu(*chat, 45, {}, 1, 1, "chat");
        jolie = Lu(*voile, 51, {{0, 1003, 0}}, 0, 2, "jolie");
        voileMasculin = Lu(*voile, 45, {}, 1, 1, "voile");
        Lu(*voile, 45, {}, 1, 2, "voile");
    }
};

Paires& DonnePaires()
{
    static Paires p;
    return p;
}

void Mesure(benchmark::State& etat, SArbre* Paires::*tete, SArbre* Paires::*adjectif, bool attendu)
{
    Paires& p = DonnePaires();
    if (!p.erreur.empty()) {
        etat.SkipWithError(p.erreur.c_str());
        return;
    }
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    SArbre* h = p.*tete;
    SArbre* d = p.*adjectif;
    candidat->Reinitialise();
    if (Cond138EpitheteAvantNom(h, d) != attendu) {
        etat.SkipWithError("the pair does not give the expected answer");
        return;
    }
    for (auto _ : etat) {
        candidat->Reinitialise();
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(Cond138EpitheteAvantNom(h, d));
    }
    etat.SetItemsProcessed(etat.iterations());
}

void BM_EpitheteAnteposeeUneLecture(benchmark::State& etat)
{
    Mesure(etat, &Paires::nomChat, &Paires::joli, true);
}
BENCHMARK(BM_EpitheteAnteposeeUneLecture);

void BM_EpitheteAnteposeeGenreMarque(benchmark::State& etat)
{
    Mesure(etat, &Paires::voileMasculin, &Paires::jolie, true);
}
BENCHMARK(BM_EpitheteAnteposeeGenreMarque);

}  // namespace

BENCHMARK_MAIN();
