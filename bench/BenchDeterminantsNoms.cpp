// The central noun-determiner condition on fixture pairs whose readings are
// filed in the lists of an analyser on the compiled lexicon (so that its
// searches of other and neighbouring readings run), with an analyser current
// so that the weights and marks are written (goal: at most 1 µs per call):
// a determiner before a noun of one reading, and before each of the two
// readings (masculine, refused; feminine, taken) of a noun of two genders.
// The rule table's analysis of whole sentences, generated table beside the
// analyser's own, is bench_reglesbinaires (BM_AnalyseTableEssai,
// BM_AnalyseTableGeneree).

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
    SArbre* le = nullptr;
    SArbre* nomChat = nullptr;
    SArbre* la = nullptr;
    SArbre* voileMasculin = nullptr;
    SArbre* voileFeminin = nullptr;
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
        le = Lu(*chat, 53, {{0, 1066, 0}}, 0, 1, "le");
        nomChat = Lu(*chat, 45, {}, 1, 1, "chat");
        la = Lu(*voile, 53, {{0, 1066, 0}}, 0, 2, "la");
        voileMasculin = Lu(*voile, 45, {}, 1, 1, "voile");
        voileFeminin = Lu(*voile, 45, {}, 1, 2, "voile");
    }
};

Paires& DonnePaires()
{
    static Paires p;
    return p;
}

void Mesure(benchmark::State& etat, SArbre* Paires::*tete, SArbre* Paires::*determinant, bool attendu)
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
    SArbre* d = p.*determinant;
    candidat->Reinitialise();
    if (Cond110DeterminantNom(h, d) != attendu) {
        etat.SkipWithError("the pair does not give the expected answer");
        return;
    }
    for (auto _ : etat) {
        candidat->Reinitialise();
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(Cond110DeterminantNom(h, d));
    }
    etat.SetItemsProcessed(etat.iterations());
}

void BM_DeterminantNomUneLecture(benchmark::State& etat)
{
    Mesure(etat, &Paires::nomChat, &Paires::le, true);
}
BENCHMARK(BM_DeterminantNomUneLecture);

void BM_DeterminantNomLectureMasculineRefusee(benchmark::State& etat)
{
    Mesure(etat, &Paires::voileMasculin, &Paires::la, false);
}
BENCHMARK(BM_DeterminantNomLectureMasculineRefusee);

void BM_DeterminantNomLectureFeminineAdmise(benchmark::State& etat)
{
    Mesure(etat, &Paires::voileFeminin, &Paires::la, true);
}
BENCHMARK(BM_DeterminantNomLectureFeminineAdmise);

}  // namespace

BENCHMARK_MAIN();
