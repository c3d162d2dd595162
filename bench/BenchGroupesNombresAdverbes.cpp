// The rule of an adverb modifying an adjective or an adverb on an adverb
// placed after its word (real readings of «Il court vite.», the tree built
// by hand), which it leaves at its first step (goal: at most 30 ns); the
// rule of the complement functions on a plain noun complement (real
// readings of «Le livre de cuisine.», «de cuisine» under «livre» by function 85),
// which runs every step for every function code and raises nothing (goal:
// at most 500 ns).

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

// The first reading of the form in the category given, or null.
Mot* Lecture(PhraseReelle& phrase, const char* forme, uint16_t categorie)
{
    for (Mot* m : phrase.LecturesJusquA(16))
        if (m->EstForme(forme) && m->DonneCategorie() == categorie) return m;
    return nullptr;
}

struct Lien {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};
    SArbre* gouverneur = nullptr;
    SArbre* dependant = nullptr;
    uint16_t fonction = 0;
};

void BM_AdverbeApresSonMot(benchmark::State& state)
{
    InstallePredicats();
    InstalleServicesRegles();
    Lien l;
    l.phrase = std::make_unique<PhraseReelle>("Il court vite.");
    Mot* court = l.phrase->erreur.empty() ? Lecture(*l.phrase, "court", 151) : nullptr;
    Mot* vite = l.phrase->erreur.empty() ? Lecture(*l.phrase, "vite", 35) : nullptr;
    if (court == nullptr || vite == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    l.gouverneur = new (&l.tas) SArbre(court, &l.tas);
    l.dependant = new (&l.tas) SArbre(vite, &l.tas);
    l.gouverneur->AjouteFilsEnTete(l.dependant, 18, &l.tas, 2, 0);
    const typCadreNoeud racine{nullptr, l.gouverneur, 0, 0};
    const typCadreNoeud lien{&racine, l.dependant, 18, 0};
    for (auto _ : state) {
        VerifieAdverbeModificateur(&lien, l.gouverneur, l.dependant, 1);
        benchmark::DoNotOptimize(l.dependant->DonneNoyau());
    }
}
BENCHMARK(BM_AdverbeApresSonMot);

void BM_ComplementDeNomSimple(benchmark::State& state)
{
    InstallePredicats();
    InstalleServicesRegles();
    Lien l;
    l.phrase = std::make_unique<PhraseReelle>("Le livre de cuisine.");
    Mot* livre = l.phrase->erreur.empty() ? Lecture(*l.phrase, "livre", 45) : nullptr;
    Mot* de = l.phrase->erreur.empty() ? Lecture(*l.phrase, "de", 6) : nullptr;
    Mot* cuisine = l.phrase->erreur.empty() ? Lecture(*l.phrase, "cuisine", 45) : nullptr;
    if (livre == nullptr || de == nullptr || cuisine == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    l.gouverneur = new (&l.tas) SArbre(livre, &l.tas);
    l.dependant = new (&l.tas) SArbre(cuisine, &l.tas);
    l.dependant->AjouteFilsEnTete(new (&l.tas) SArbre(de, &l.tas), 223, &l.tas, 1, 0);
    l.gouverneur->AjouteFilsEnTete(l.dependant, 85, &l.tas, 2, 0);
    const typCadreNoeud racine{nullptr, l.gouverneur, 0, 0};
    const typCadreNoeud lien{&racine, l.dependant, 85, 0};
    for (auto _ : state) {
        VerifieComplementDe(&lien, l.gouverneur, l.dependant, 1);
        benchmark::DoNotOptimize(l.dependant->DonneNoyau());
    }
}
BENCHMARK(BM_ComplementDeNomSimple);

}  // namespace

BENCHMARK_MAIN();
