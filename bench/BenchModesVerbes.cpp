// The mood checks of clause verbs on a fixture clause: «Je veux qu'il
// vient.» under the governor's alert asking for the subjunctive (the whole
// check, the message composed and handed to the word each time), the same
// clause already in the subjunctive (the checks alone), the reading still
// ambiguous between indicative and subjunctive settled without a message,
// and the clause dispatcher on a main clause and on a relative clause. The fixture verbs keep their masks (nothing
// imposed sticks) and their word drops the message it is handed, so every iteration takes the same path. Goals: the
// complement check <= 2 us, the settling <= 200 ns, the dispatcher <= 3 us.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "engine/diagnostics/ModeDeLaProposition.h"
#include "engine/diagnostics/ModesDesPropositions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A verb whose imposed moods and tenses leave it as it is, and which drops
// the messages it is handed.
class VerbeBanc : public MasquesEssai<Mot> {
public:
    uint16_t ImposeMode(uint16_t m) override { return m; }
    uint16_t ImposeTemps(uint16_t t) override { return t; }
    void SignaleDetection(uint16_t, uint8_t, uint16_t, typContexte* contexte, int32_t, uint16_t, uint16_t,
                          uint8_t) override
    {
        if (contexte != nullptr) contexte->Vide();
        ++signales;
    }
    long signales = 0;
};

struct Fixture {
    explicit Fixture(uint16_t modesComplement)
    {
        veux = Verbe("veux", 1, 1);
        vient = Verbe("vient", modesComplement, 3);
        gouverneur = new (&tas) SArbre(veux, &tas);
        complement = new (&tas) SArbre(vient, &tas);
        gouverneur->AjouteFilsEnTete(complement, 84, &tas, 2, 0);
        lien = typLien{nullptr, gouverneur, 0, 0};
    }
    VerbeBanc* Verbe(const char* forme, uint16_t modes, int32_t debut)
    {
        auto* m = new (&tas) VerbeBanc();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexie);
        m->MetsPoids(128);
        m->modes = modes;
        m->temps = 1;
        m->personnes = 4;
        m->nombre = 1;
        return m;
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot lexie{&tas, 151};
    VerbeBanc* veux = nullptr;
    VerbeBanc* vient = nullptr;
    SArbre* gouverneur = nullptr;
    SArbre* complement = nullptr;
    typLien lien{};
};

constexpr uint32_t kSubjonctifRequis = uint32_t{1} << (2339 - 2334);

void BM_VerifieModeDuVerbeComplement(benchmark::State& state)
{
    Fixture f(1);
    for (auto _ : state) VerifieModeDuVerbeComplement(f.gouverneur, &f.lien, f.complement, kSubjonctifRequis);
    state.counters["ns_objectif"] = 2000;
    state.counters["messages_par_appel"] =
        static_cast<double>(f.vient->signales) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieModeDuVerbeComplement);

void BM_VerifieModeDuVerbeComplementDejaAuSubjonctif(benchmark::State& state)
{
    Fixture f(2);
    for (auto _ : state) VerifieModeDuVerbeComplement(f.gouverneur, &f.lien, f.complement, kSubjonctifRequis);
    state.counters["ns_objectif"] = 2000;
}
BENCHMARK(BM_VerifieModeDuVerbeComplementDejaAuSubjonctif);

void BM_RegleModeEtTempsDuVerbe(benchmark::State& state)
{
    Fixture f(3);
    const typLien lien{&f.lien, f.complement, 84, 0};
    for (auto _ : state) RegleModeEtTempsDuVerbe(&lien);
    state.counters["ns_objectif"] = 200;
}
BENCHMARK(BM_RegleModeEtTempsDuVerbe);

// «Qu’il vient !»: a main clause of category 469 (the main-clause check and
// the construction steps, remark P3 each time).
void BM_VerifieModeDeLaPropositionPrincipale(benchmark::State& state)
{
    Fixture f(1);
    f.complement->MetsCategorie(469);
    const typLien lien{nullptr, f.complement, 0, 0};
    for (auto _ : state) VerifieModeDeLaProposition(&lien, true);
    state.counters["ns_objectif"] = 3000;
    state.counters["messages_par_appel"] =
        static_cast<double>(f.vient->signales) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieModeDeLaPropositionPrincipale);

// A relative clause of category 395 in the subjunctive under its
// antecedent (every step up to the relative check, remark R2 each time).
void BM_VerifieModeDeLaPropositionRelative(benchmark::State& state)
{
    Fixture f(2);
    f.complement->MetsCategorie(395);
    const typLien lien{&f.lien, f.complement, 137, 0};
    for (auto _ : state) VerifieModeDeLaProposition(&lien, true);
    state.counters["ns_objectif"] = 3000;
    state.counters["messages_par_appel"] =
        static_cast<double>(f.vient->signales) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieModeDeLaPropositionRelative);

}  // namespace

BENCHMARK_MAIN();
