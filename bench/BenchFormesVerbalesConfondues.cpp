// The variant readings of confusable verb forms over a sentence of twenty
// words on the lexicon the build compiled ($ELVORIN_DATA, else the data
// folder beside the bench folder), timed inside the lexical stage at the
// step that runs them, and the evaluation of a reading without detections
// that the analyser asks of every word of a node. Goals: the pass <= 50 us
// a sentence, the evaluation <= 100 ns a reading. Without the lexicon the
// runs are skipped.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/predicates/FormesVerbalesConfondues.h"
#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

// Twenty words with participles, infinitives and conjugated forms.
const char* const kPhrase =
    "Vous avez mang\x8E une pomme, puis il a fini son travail et elle voit les enfants qui vont jouer dehors "
    "avec leurs amis.";

// The predicates' services, timing the pass at its step.
class Chrono : public ServicesEtapesPredicats {
public:
    void VerifieParticipes(Analex& analex) override
    {
        const auto debut = std::chrono::steady_clock::now();
        VerifieFormesVerbalesConfondues(analex);
        duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    double duree = 0;
};

struct Banc {
    std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
    std::string erreur;

    Banc()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        ChargeTableLexiesConnuesInstallee();
        InstallePredicats();
        InstalleDiagnosticsMot();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyseur non prêt";
            return;
        }
        cellule = std::make_unique<CellulePhrase>(kPhrase, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
    }
};

bool SansDetection(const Mot* mot)
{
    for (uint16_t i = 0; i < 2; ++i)
        if (const Liste* l = mot->DonneListe(i); l != nullptr && l->Grandeur > 0) return false;
    return true;
}

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void BM_VerifieFormesVerbalesConfondues(benchmark::State& state)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        state.SkipWithError(b.erreur.c_str());
        return;
    }
    static Chrono chrono;
    ServicesEtapesAnalex* avant = DonneServicesEtapesAnalex();
    InstalleServicesEtapesAnalex(&chrono);
    for (auto _ : state) {
        b.analex->AnalysePhrase(b.cellule.get());
        b.analex->TerminePhrase();
        state.SetIterationTime(chrono.duree);
    }
    InstalleServicesEtapesAnalex(avant);
}
BENCHMARK(BM_VerifieFormesVerbalesConfondues)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EvalueLecture(benchmark::State& state)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        state.SkipWithError(b.erreur.c_str());
        return;
    }
    b.analex->AnalysePhrase(b.cellule.get());
    // The first retained verb reading that carries no detection.
    Mot* mot = nullptr;
    for (int32_t t = 0; t < b.analex->DonneNbJetons() && mot == nullptr; ++t)
        if (Liste* l = b.analex->DonneMotsParDebut(t))
            for (Cellule* c = l->Debut; c != nullptr && mot == nullptr; c = c->suivant) {
                auto* m = static_cast<Mot*>(c->donnee);
                if (m->EstRetenu() && m->EstVerbe() && SansDetection(m)) mot = m;
            }
    if (mot == nullptr) {
        b.analex->TerminePhrase();
        state.SkipWithError("aucune lecture sans détection");
        return;
    }
    for (auto _ : state) {
        uint8_t poids = 128;
        benchmark::DoNotOptimize(mot->EvalueLecture(&poids));
        benchmark::DoNotOptimize(poids);
    }
    b.analex->TerminePhrase();
}
BENCHMARK(BM_EvalueLecture);

}  // namespace

BENCHMARK_MAIN();
