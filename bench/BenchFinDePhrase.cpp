// The end-of-sentence rule on the final mark of a real sentence (the
// compiled lexicon's readings, the tree built by hand, the pass flag set):
// a declarative sentence closed by a period, which the rule leaves after
// finding it asks nothing (goal: at most 300 ns); a question closed by a
// period, whose mark is replaced by «?» and told with its message (goal: at
// most 3 µs). The sentence is read again, off the clock, every 1,000
// reports.

#include <benchmark/benchmark.h>

#include <memory>

#include "base/containers/Tas.h"
#include "bench/PhraseReelle.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"

namespace {

// The sentence's verb at the root with its final mark under function 219.
struct Fin {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};
    SArbre* verbe = nullptr;
    SArbre* point = nullptr;
    Mot* signe = nullptr;

    Fin(const char* texte, const char* forme, uint64_t marques)
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>(texte);
        if (!phrase->erreur.empty()) return;
        Mot* v = nullptr;
        for (Mot* m : phrase->LecturesJusquA(16)) {
            if (v == nullptr && m->EstForme(forme) && m->DonneCategorie() == 151) v = m;
            if (signe == nullptr && m->EstForme(".") && m->DonneCategorie() == 180) signe = m;
        }
        if (v == nullptr || signe == nullptr) return;
        verbe = new (&tas) SArbre(v, &tas);
        verbe->MetsMarques(marques);
        point = new (&tas) SArbre(signe, &tas);
        verbe->AjouteFilsEnTete(point, 219, &tas, 2, 0);
    }
    void Applique() const
    {
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, point, 219, 0};
        VerifieFinDePhrase(&lien, verbe, point, 1);
    }
};

void BM_PhraseDeclarativeLaissee(benchmark::State& state)
{
    const Fin fin("Le chat dort.", "dort", 0);
    if (fin.verbe == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    for (auto _ : state) {
        fin.Applique();
        benchmark::DoNotOptimize(fin.point->DonneNoyau());
    }
}
BENCHMARK(BM_PhraseDeclarativeLaissee);

void BM_QuestionSansPointDInterrogation(benchmark::State& state)
{
    // The clause marked interrogative (node mark 0x1000), as the analyser
    // marks an inverted subject.
    constexpr uint64_t kInterrogative = 0x1000;
    auto fin = std::make_unique<Fin>("Viens-tu.", "viens", kInterrogative);
    if (fin->verbe == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    // The mark must come out replaced by «?» and told.
    fin->Applique();
    if (fin->point->DonneNoyau() == fin->signe || fin->point->DonneNoyau()->DonneListe(1) == nullptr) {
        state.SkipWithError("the question was not told");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        if (++n == 1000) {
            state.PauseTiming();
            fin = std::make_unique<Fin>("Viens-tu.", "viens", kInterrogative);
            n = 0;
            state.ResumeTiming();
        }
        fin->point->MetsNoyau(fin->signe);
        fin->Applique();
        benchmark::DoNotOptimize(fin->point->DonneNoyau());
    }
}
BENCHMARK(BM_QuestionSansPointDInterrogation);

}  // namespace

BENCHMARK_MAIN();
