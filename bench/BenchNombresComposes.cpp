// The compound numeral checks on fixture numerals: the agreement of «cent»
// in «deux cents ans» (multiplied, ending the number: the plural imposed and
// its remark each time) and the hyphen of «deux» in «vingt deux» (the hyphen
// asked and its remark each time), under the traditional spelling (the
// defaults of the code, no analyser). The fixture words keep their masks and
// drop the messages they are handed, so every iteration takes the same
// path. Goals: each check <= 1 us.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/containers/Tas.h"
#include "engine/diagnostics/NombresComposes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class NumeralBanc : public MasquesEssai<Mot> {
public:
    int64_t DonneValeurNombre() const override { return valeur; }
    uint16_t ImposeNombre(uint16_t n) override { return n; }
    void SignaleDetection(uint16_t, uint8_t, uint16_t, typContexte* contexte, int32_t, uint16_t, uint16_t,
                          uint8_t) override
    {
        if (contexte != nullptr) contexte->Vide();
        ++signales;
    }
    int64_t valeur = 0;
    long signales = 0;
};

struct Fixture {
    SArbre* Nombre(const char* forme, int64_t valeur, int32_t debut)
    {
        auto* m = new (&tas) NumeralBanc();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexie);
        m->MetsPoids(128);
        m->valeur = valeur;
        return new (&tas) SArbre(m, &tas);
    }
    static long Signales(SArbre* n) { return static_cast<NumeralBanc*>(n->DonneNoyau())->signales; }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot lexie{&tas, 69};
};

void BM_VerifieAccordNumeral(benchmark::State& state)
{
    Fixture f;
    SArbre* cents = f.Nombre("cents", 100, 1);
    cents->AjouteFilsEnTete(f.Nombre("deux", 2, 0), 186, &f.tas, 1, 0);
    const typLien ans{nullptr, f.Nombre("ans", 0, 2), 0, 0};
    const typLien lien{&ans, cents, 110, 0};
    for (auto _ : state) VerifieAccordNumeral(&lien);
    state.counters["ns_objectif"] = 1000;
    state.counters["messages_par_appel"] =
        static_cast<double>(Fixture::Signales(cents)) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieAccordNumeral);

void BM_VerifieTraitDUnionNumeral(benchmark::State& state)
{
    Fixture f;
    const typLien vingt{nullptr, f.Nombre("vingt", 20, 0), 0, 0};
    SArbre* deux = f.Nombre("deux", 2, 1);
    const typLien lien{&vingt, deux, 14, 0};
    for (auto _ : state) VerifieTraitDUnionNumeral(&lien, deux, deux->DonneNoyau());
    state.counters["ns_objectif"] = 1000;
    state.counters["messages_par_appel"] =
        static_cast<double>(Fixture::Signales(deux)) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieTraitDUnionNumeral);

}  // namespace

BENCHMARK_MAIN();
