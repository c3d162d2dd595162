// The required commas. The service that raises them, on a construction of
// three words of a real sentence: both sides, each message composed and
// filed (goal: at most 3 µs); a number whose kind is not a required comma,
// refused (goal: at most 20 ns). The sentence is read again, off the clock,
// every 100,000 calls.
// The whole analysis of the French Debian Reference sentences with the rule
// base, each once, the comma setting at 2 (every context) against 0 (none),
// twice each, alternated, in the same run (the last of each kept): the comma
// rules may add at most 2 % (the ratio is printed at the end). Without the
// lexicon or the text the runs are skipped.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "base/containers/IterListe.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PhraseReelle.h"
#include "bench/RapportRatio.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/BaseRegles.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"

namespace {

// «le chat noir» of a real sentence: the noun at the head, its article left
// and its epithet right.
struct Construction {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};
    SArbre* noeud = nullptr;
    Mot* premier = nullptr;
    Mot* dernier = nullptr;

    Construction()
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>("Le chat noir dort.");
        if (!phrase->erreur.empty()) return;
        premier = Lecture("le", 53);
        Mot* n = Lecture("chat", 45);
        dernier = Lecture("noir", 51);
        if (premier == nullptr || n == nullptr || dernier == nullptr) return;
        noeud = new (&tas) SArbre(n, &tas);
        noeud->AjouteFilsEnTete(new (&tas) SArbre(dernier, &tas), 137, &tas, 2, 0);
        noeud->AjouteFilsEnTete(new (&tas) SArbre(premier, &tas), 110, &tas, 1, 0);
    }
    Mot* Lecture(const char* forme, uint16_t categorie) const
    {
        for (Mot* m : phrase->LecturesJusquA(16))
            if (m->EstForme(forme) && m->DonneCategorie() == categorie) return m;
        return nullptr;
    }
};

void BM_VirgulesRequisesDeuxCotes(benchmark::State& etat)
{
    auto c = std::make_unique<Construction>();
    if (c->noeud == nullptr) {
        etat.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    int n = 0;
    for (auto _ : etat) {
        s.SignaleVirgulesRequises(c->noeud, true, true, 342, 593, 16, 2);
        if (++n == 100000) {
            etat.PauseTiming();
            c = std::make_unique<Construction>();
            n = 0;
            etat.ResumeTiming();
        }
    }
}
BENCHMARK(BM_VirgulesRequisesDeuxCotes);

void BM_VirgulesRequisesNumeroRefuse(benchmark::State& etat)
{
    const Construction c;
    if (c.noeud == nullptr) {
        etat.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    for (auto _ : etat) {
        s.SignaleVirgulesRequises(c.noeud, true, true, 338, 593, 16, 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_VirgulesRequisesNumeroRefuse);

// The analysis of every sentence once, the comma setting at the argument.
void BM_AnalyseSelonReglageVirgules(benchmark::State& etat)
{
    cellules_reference::Banc& banc = cellules_reference::DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    Analyseur::InitialiseTables();
    InitialiseReglesPhrase();
    InstalleBaseRegles();
    ConstruisListesReglesParPaire();
    _Reglages reglages{};
    MetsReglagesParDefaut(reglages);
    reglages.ponctuation.alerterVirgulesManquantes = static_cast<uint8_t>(etat.range(0));
    Analyseur a;
    a.Initialise();
    if (a.DonneAnalex() != nullptr) a.DonneAnalex()->MetsReglages(&reglages);
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        for (const auto& cellule : banc.cellules) {
            a.CorrigePhrase(nullptr, cellule.get(), IterListe(nullptr));
            a.TerminePhrase();
        }
        etat.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    if (a.DonneAnalex() != nullptr) a.DonneAnalex()->MetsReglages(nullptr);
    etat.counters["phrases"] = static_cast<double>(banc.cellules.size());
}
BENCHMARK(BM_AnalyseSelonReglageVirgules)
    ->Arg(0)
    ->Arg(2)
    ->Arg(0)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const std::optional<double> ratio =
        rapport_ratio::Ratio(rapporteur.Temps("BM_AnalyseSelonReglageVirgules/2/iterations:1/manual_time"),
                             rapporteur.Temps("BM_AnalyseSelonReglageVirgules/0/iterations:1/manual_time"));
    if (ratio) std::printf("analysis time, comma setting 2 / setting 0: %.3f (goal: at most 1.02)\n", *ratio);
    return 0;
}
