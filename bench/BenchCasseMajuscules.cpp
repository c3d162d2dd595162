// The capitalisation rules and their selection tests, with absolute goals
// (no peer exists): a selection test on a fixture node <= 100 ns; a rule that
// reports, with its message context, <= 2 us; the dispatcher on a lower-case
// common noun <= 150 ns.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/rules/CasseMajuscules.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/rules/VerificationMajuscule.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Known lexeme 758 («juillet») of the fixture, numbered 20758.
struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[758] = 20758;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(Tas& tas, uint16_t categorie, std::vector<TraitLexie> traits, int debut, const char* forme,
                  int32_t lexie = 7, uint16_t nombre = 1, uint16_t genre = 1)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, lexie);
        lexies.back().MetsCasse(1);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsPoids(128);
        m->nombre = nombre;
        m->genre = genre;
        return new (&tas) SArbre(m, &tas);
    }
    std::deque<LexieEssaiMot> lexies;
};

// «le 14 Juillet», its three words in order.
void BM_EstDateDeFete(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    SArbre* n = banc.Noeud(tas, 45, {}, 2, "Juillet", 20758);
    SArbre* q = banc.Noeud(tas, 71, {}, 1, "14");
    q->MetsCategorie(71);
    n->AjouteFilsEnTete(q, 197, &tas, 1, 0);
    n->AjouteFilsEnTete(banc.Noeud(tas, 53, {T(1066)}, 0, "le"), 110, &tas, 1, 0);
    for (auto _ : state) benchmark::DoNotOptimize(EstDateDeFete(n));
}
BENCHMARK(BM_EstDateDeFete);

// A determiner right before its noun.
void BM_DeterminantDeNombreAvant(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    SArbre* n = banc.Noeud(tas, 45, {}, 1, "ministère");
    n->AjouteFilsEnTete(banc.Noeud(tas, 53, {T(1066)}, 0, "le"), 110, &tas, 1, 0);
    for (auto _ : state) benchmark::DoNotOptimize(DeterminantDeNombreAvant(n, 1));
}
BENCHMARK(BM_DeterminantDeNombreAvant);

// A capitalised month: the message built and raised, the word marked; the
// word is made anew every 1,000 runs so that its list stays short.
void BM_SignaleMinusculeSelonTrait(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 20, 1 << 20};
    SArbre* n = banc.Noeud(tas, 45, {}, 2, "Juillet");
    int k = 0;
    for (auto _ : state) {
        SignaleMinusculeSelonTrait(n, 1664);
        if (++k == 1000) {
            state.PauseTiming();
            n = banc.Noeud(tas, 45, {}, 2, "Juillet");
            k = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SignaleMinusculeSelonTrait);

// The dispatcher on a lower-case common noun under a verb: the common path,
// through every noun test to the end (no capital that counts).
void BM_VerifieMajusculeNomCommun(benchmark::State& state)
{
    Banc banc;
    Tas tas{1 << 16, 1 << 16};
    SArbre* verbe = banc.Noeud(tas, 151, {}, 1, "mange");
    SArbre* pomme = banc.Noeud(tas, 45, {}, 3, "pomme");
    pomme->AjouteFilsEnTete(banc.Noeud(tas, 53, {T(1066)}, 2, "une"), 110, &tas, 1, 0);
    const typLien racine{nullptr, verbe, 0, 0};
    const typLien lien{&racine, pomme, 74, 0};
    for (auto _ : state) {
        VerifieMajuscule(pomme, &lien, false);
        benchmark::DoNotOptimize(pomme->DonneNoyau()->AIndicateurs(16));
    }
}
BENCHMARK(BM_VerifieMajusculeNomCommun);

}  // namespace

BENCHMARK_MAIN();
