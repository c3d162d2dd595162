// Raising one message of the rules' catalogue on a node: the message
// composed in a context (its text and a designated node), then filed into
// the head word's detections with the catalogue's values (the element
// presented by «Objet» in a letter's subject line). The detections go to
// the fixture pool, emptied outside the timing every 4,096 raises. Goal:
// <= 1 us a raise.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/containers/Tas.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/donnees/MajusculesPresentatif.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Fixture {
    Fixture() { Refais(); }
    void Refais()
    {
        tas.Vide();
        presentatif = Noeud("Objet", 0);
        element = Noeud("demande", 2);
    }
    SArbre* Noeud(const char* forme, int32_t debut)
    {
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexie);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    Tas tas{1 << 20, 1 << 20};
    LexieEssaiMot lexie{&tas, 45};
    SArbre* presentatif = nullptr;
    SArbre* element = nullptr;
};

void BM_SignaleMessageDuCatalogue(benchmark::State& state)
{
    Fixture f;
    int n = 0;
    for (auto _ : state) {
        typContexte contexte;
        ComposeElementPresenteSansMajuscule(contexte, f.presentatif->DonneNoeudDesFils());
        SignaleAvecValeurs(f.element, kElementPresenteSansMajuscule, contexte);
        if (++n == 4096) {
            state.PauseTiming();
            f.Refais();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SignaleMessageDuCatalogue);

}  // namespace

BENCHMARK_MAIN();
