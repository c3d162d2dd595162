// The subject and verb agreement rule on one link of a real sentence (the
// compiled lexicon's readings, the tree built by hand, the pass flag set):
// an agreeing subject and verb, stopped once the link is weighed (goal: at
// most 1 µs); a verb without the form its subject asks for, settled and
// reported with its message (goal: at most 4 µs). The sentence is read
// again, off the clock, every 1,000 reports.

#include <benchmark/benchmark.h>

#include <cstring>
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

// The verb, its subject and the subject's article, as leaves of the
// sentence's readings, linked: the verb at the root.
struct Lien {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};
    SArbre* verbe = nullptr;
    SArbre* sujet = nullptr;

    Lien(const char* texte, const char* article, const char* nom, const char* forme, const char* infinitif)
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>(texte);
        if (!phrase->erreur.empty()) return;
        Mot* a = Lecture(article, 53);
        Mot* n = Lecture(nom, 45);
        Mot* v = Lecture(forme, 151, infinitif);
        if (a == nullptr || n == nullptr || v == nullptr) return;
        sujet = new (&tas) SArbre(n, &tas);
        sujet->AjouteFilsEnTete(new (&tas) SArbre(a, &tas), 110, &tas, 1, 0);
        verbe = new (&tas) SArbre(v, &tas);
        verbe->AjouteFilsEnTete(sujet, 270, &tas, 1, 0);
        verbe->MetsPoids(128);
    }
    // The reading of that form and category (of that infinitive when one
    // is given).
    Mot* Lecture(const char* forme, uint16_t categorie, const char* infinitif = nullptr) const
    {
        char tampon[Mot::kTailleTamponTexte];
        for (Mot* m : phrase->LecturesJusquA(16))
            if (m->EstForme(forme) && m->DonneCategorie() == categorie &&
                (infinitif == nullptr || std::strcmp(m->DonneInfinitif(tampon), infinitif) == 0))
                return m;
        return nullptr;
    }
    void Applique() const
    {
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, sujet, 270, 0};
        VerifieAccordSujet(&lien, verbe, sujet, 1);
    }
};

void BM_SujetEtVerbeAccordes(benchmark::State& state)
{
    const Lien lien("Le chat dort.", "le", "chat", "dort", "dormir");
    if (lien.verbe == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    for (auto _ : state) {
        lien.Applique();
        benchmark::DoNotOptimize(lien.verbe->DonnePoids());
    }
}
BENCHMARK(BM_SujetEtVerbeAccordes);

void BM_FormeVerbaleAbsenteSignalee(benchmark::State& state)
{
    auto lien = std::make_unique<Lien>("Les enfants faut partir.", "les", "enfants", "faut", "falloir");
    if (lien->verbe == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        if (++n == 1000) {
            state.PauseTiming();
            lien = std::make_unique<Lien>("Les enfants faut partir.", "les", "enfants", "faut", "falloir");
            n = 0;
            state.ResumeTiming();
        }
        lien->verbe->MetsPoids(128);
        lien->Applique();
        benchmark::DoNotOptimize(lien->verbe->DonnePoids());
    }
}
BENCHMARK(BM_FormeVerbaleAbsenteSignalee);

}  // namespace

BENCHMARK_MAIN();
