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

// The governor and its dependant under the function, from the readings of
// the sentence (forms and categories), the dependant right of its head;
// `intro` (optional) is put left of the dependant under function 223.
struct Lien {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};
    SArbre* gouverneur = nullptr;
    SArbre* dependant = nullptr;
    typCadreNoeud racine{};
    typCadreNoeud lien{};

    Lien(const char* texte, const char* formeG, uint16_t catG, const char* formeD, uint16_t catD, uint16_t fonction,
         const char* intro = nullptr)
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>(texte);
        if (!phrase->erreur.empty()) return;
        Mot* g = Lecture(*phrase, formeG, catG);
        Mot* d = Lecture(*phrase, formeD, catD);
        Mot* i = intro != nullptr ? Lecture(*phrase, intro, 6) : nullptr;
        if (g == nullptr || d == nullptr || (intro != nullptr && i == nullptr)) return;
        SArbre* n = new (&tas) SArbre(d, &tas);
        if (i != nullptr) n->AjouteFilsEnTete(new (&tas) SArbre(i, &tas), 223, &tas, 1, 0);
        gouverneur = new (&tas) SArbre(g, &tas);
        gouverneur->AjouteFilsEnTete(n, fonction, &tas, 2, 0);
        dependant = n;
        racine = {nullptr, gouverneur, 0, 0};
        lien = {&racine, dependant, fonction, 0};
    }
};

template <class Regle>
void Mesure(benchmark::State& state, const Lien& l, Regle regle)
{
    if (l.dependant == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    for (auto _ : state) {
        regle(&l.lien, l.gouverneur, l.dependant, 1);
        benchmark::DoNotOptimize(l.dependant->DonneNoyau());
    }
}

void BM_AdverbeApresSonMot(benchmark::State& state)
{
    const Lien l("Il court vite.", "court", 151, "vite", 35, 18);
    Mesure(state, l, VerifieAdverbeModificateur);
}
BENCHMARK(BM_AdverbeApresSonMot);

void BM_ComplementDeNomSimple(benchmark::State& state)
{
    const Lien l("Le livre de cuisine.", "livre", 45, "cuisine", 45, 85, "de");
    Mesure(state, l, VerifieComplementDe);
}
BENCHMARK(BM_ComplementDeNomSimple);

}  // namespace

BENCHMARK_MAIN();
