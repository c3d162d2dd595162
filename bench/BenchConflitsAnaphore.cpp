// The conflict test between a pronoun and a candidate antecedent, without a
// peer (goal: at most 1 µs). An object pronoun of both genders and numbers
// before a compound verb form (a verb and its auxiliary of known lexeme
// 110) against a feminine singular candidate: the gender and number tests,
// then the participle check, run twice (the second time on the pronoun
// settled from the candidate, its head word put back afterwards), then the
// attribute test. The participle check is a stand-in of the agreement rules
// that finds no error; a subject pronoun of another gender, which stops at
// the first test, is measured too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr uint32_t kLexie110 = 900110;
// The participle checks run, reported per question.
int64_t gVerifications = 0;

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[110] = kLexie110;
        ChargeTableLexiesConnues(numeros);
        services.accordParticipeFautif = [](SArbre*, SArbre*, SArbre*, SArbre*) {
            ++gVerifications;
            return false;
        };
        InstalleServicesReglesAccord(&services);
    }
    ~Banc()
    {
        InstalleServicesReglesAccord(nullptr);
        OublieTableLexiesConnues();
    }
    SArbre* Noeud(uint16_t categorie, int debut, uint8_t genre, uint8_t nombre, int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, noLexie);
        auto* m = new (&tas) Mot_AvecMorpho();
        m->InitialiseAvecMorpho(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back(), genre, nombre);
        m->ImposeGenreOctet(genre);
        m->ImposeNombreOctet(nombre);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;
    ServicesReglesAccord services;
};

void BM_AccordDiscordantAvantParticipe(benchmark::State& state)
{
    Banc banc;
    SArbre* pronom = banc.Noeud(148, 0, 3, 3);
    SArbre* auxiliaire = banc.Noeud(206, 1, 1, 1);
    auxiliaire->AjouteFilsEnTete(banc.Noeud(206, 1, 1, 1, static_cast<int32_t>(kLexie110)), 48, &banc.tas, 2, 0);
    SArbre* verbe = banc.Noeud(151, 2, 1, 1);
    verbe->AjouteFilsEnTete(auxiliaire, 47, &banc.tas, 1, 0);
    verbe->AjouteFilsEnTete(pronom, 74, &banc.tas, 1, 0);
    MaillonParcours racine{nullptr, verbe, 0, 0};
    MaillonParcours lien{&racine, pronom, 74, 0};
    Anaphore candidat(0, 45, 1, 2, 1, 4, nullptr, "la maison", nullptr, nullptr, 0);
    gVerifications = 0;
    for (auto _ : state) {
        bool genre = false, nombre = false;
        benchmark::DoNotOptimize(AccordDiscordant(pronom, &lien, verbe, &candidat, &genre, &nombre));
        benchmark::DoNotOptimize(genre);
    }
    state.counters["verifications"] =
        benchmark::Counter(static_cast<double>(gVerifications), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AccordDiscordantAvantParticipe);

void BM_AccordDiscordantSujet(benchmark::State& state)
{
    Banc banc;
    SArbre* pronom = banc.Noeud(113, 0, 1, 1);
    SArbre* verbe = banc.Noeud(151, 1, 1, 1);
    verbe->AjouteFilsEnTete(pronom, 270, &banc.tas, 1, 0);
    MaillonParcours racine{nullptr, verbe, 0, 0};
    MaillonParcours lien{&racine, pronom, 270, 0};
    Anaphore candidat(0, 45, 1, 2, 1, 4, nullptr, "la maison", nullptr, nullptr, 0);
    for (auto _ : state) {
        bool genre = false, nombre = false;
        benchmark::DoNotOptimize(AccordDiscordant(pronom, &lien, verbe, &candidat, &genre, &nombre));
        benchmark::DoNotOptimize(genre);
    }
}
BENCHMARK(BM_AccordDiscordantSujet);

}  // namespace

BENCHMARK_MAIN();
