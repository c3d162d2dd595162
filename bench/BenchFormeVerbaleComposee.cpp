// The verb of an expression written for a person with its pronouns, on a
// verb of the lexicon the build compiled ($ELVORIN_DATA, else the data
// folder beside the bench folder): «donne-le-toi» (an affirmative
// imperative with an object and a reflexive) and «ne l’aime pas» (a
// negation with an elided object). Goal: <= 2 us a text. Without the
// lexicon the runs are skipped.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/words/Analex.h"
#include "engine/words/FormeVerbaleComposee.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

using namespace forme_verbale;

struct Banc {
    std::unique_ptr<Analex> analex;
    Mot* donner = nullptr;
    Mot* aimer = nullptr;
    std::string erreur;

    Banc()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        ChargeTableLexiesConnuesInstallee();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyseur non prêt";
            return;
        }
        donner = Verbe("donner");
        aimer = Verbe("aimer");
        if (donner == nullptr || aimer == nullptr) erreur = "verbe absent du lexique";
    }
    Mot* Verbe(const char* forme)
    {
        Liste* l = analex->AnalyseForme(forme, static_cast<int>(std::char_traits<char>::length(forme)), false, false,
                                        true, false, false, false, 0, analex->DonneTasRequetes(), nullptr, 0);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            if (auto* m = static_cast<Mot*>(c->donnee); m != nullptr && m->EstRetenu() && m->DonneCategorie() == 151)
                return m;
        return nullptr;
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void Compose(benchmark::State& state, Mot* Banc::*verbe, const char* forme, int32_t personne, uint32_t drapeaux)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        state.SkipWithError(b.erreur.c_str());
        return;
    }
    char sortie[200];
    int32_t longueur = 0;
    for (auto _ : state) {
        ComposeFormeVerbale(personne, drapeaux, 0, 0, b.*verbe, forme,
                            static_cast<int32_t>(std::char_traits<char>::length(forme)), sortie, sizeof sortie,
                            &longueur, nullptr);
        benchmark::DoNotOptimize(sortie);
        benchmark::DoNotOptimize(longueur);
    }
}

void BM_ComposeFormeVerbaleImperatif(benchmark::State& state)
{
    Compose(state, &Banc::donner, "donner", 48, kLe | kReflechi);
}
BENCHMARK(BM_ComposeFormeVerbaleImperatif);

void BM_ComposeFormeVerbaleNegation(benchmark::State& state)
{
    Compose(state, &Banc::aimer, "aimer", 0, kNe | kPas | kLe);
}
BENCHMARK(BM_ComposeFormeVerbaleNegation);

}  // namespace

BENCHMARK_MAIN();
