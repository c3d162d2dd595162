// The hand-out of an earlier sentence's antecedents, with an absolute goal
// (no peer exists): the 50 descriptions an earlier cell keeps, each with its
// node, copied into the current analyser's pool under the cell's mutex and
// wrapped in candidates (CtrlCorr::AjouteAntecedentsPrecedents) in 5 µs or
// less. The candidates are deleted outside the timing, with the sentence.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/corrector/CtrlCorr.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"

namespace {

constexpr int kNbDescriptions = 50;

void CopieDesAntecedentsPrecedents(benchmark::State& state)
{
    CtrlCorr ctrl;
    ctrl.NouvelleListeDelimiteurs();
    auto* precedente = new CellulePhrase("Le chat et la souris dorment.", 0, nullptr, 1, 0, false, &ctrl);
    auto* courante = new CellulePhrase("Ils rêvent.", 31, precedente, 1, 0, false, &ctrl);
    ctrl.AjoutePhrase(precedente);
    ctrl.AjoutePhrase(courante);
    {
        // Descriptions with nodes made in a sentence's pool: the cell keeps
        // copies of its own.
        Tas tas(65536, 65536);
        for (int i = 0; i < kNbDescriptions; ++i) {
            Mot* mot = new (&tas) Mot();
            mot->MetsCategorie(45);
            mot->MetsDebut(i);
            mot->MetsFin(i + 1);
            auto* a =
                new Antecedent(0, 45, static_cast<std::uint32_t>(100 + i), 1, 1, 4, nullptr,
                               ("groupe " + std::to_string(i)).c_str(), new (&tas) SArbre(mot, &tas), precedente, 1);
            a->debut = i;
            precedente->AjouteAntecedent(a);
        }
    }
    precedente->SignaleAnalyseFinie();
    ctrl.RecommenceDistribution();
    CellulePhrase* c = nullptr;
    IterListe curseur(nullptr);
    while (ctrl.DonneProchainePhrase(&c, &curseur) && c != courante) {
    }

    Analyseur analyseur;
    Analyseur::Courant garde(&analyseur);
    for (auto _ : state) {
        analyseur.PreparePhrase(&ctrl, courante, curseur, 2);
        Liste liste;
        const auto debut = std::chrono::steady_clock::now();
        ctrl.AjouteAntecedentsPrecedents(&analyseur, &curseur, 1, &liste);
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
        if (liste.Grandeur != kNbDescriptions) state.SkipWithError("every description is handed out");
        liste.Vide();
        analyseur.TerminePhrase();
    }
    state.counters["descriptions"] = kNbDescriptions;
}
BENCHMARK(CopieDesAntecedentsPrecedents)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
