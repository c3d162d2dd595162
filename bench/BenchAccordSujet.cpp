// The subject and verb agreement rule on one link of a real sentence (the
// compiled lexicon's readings, the tree built by hand, the pass flag set):
// an agreeing subject and verb, stopped once the link is weighed (goal: at
// most 1 µs); a verb in the wrong number put in its subject's and reported
// with its message, and a verb without the form its subject asks for,
// reported with its message (goal: at most 4 µs each), each pass on the
// sentence read again off the clock. The rule's share of a whole analysis:
// BenchPartAccordSujet.cpp.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/containers/Liste.h"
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
    Mot* motArticle = nullptr;
    Mot* motNom = nullptr;
    Mot* motVerbe = nullptr;

    Lien(const char* texte, const char* article, const char* nom, const char* forme, const char* infinitif)
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>(texte);
        if (!phrase->erreur.empty()) return;
        motArticle = Lecture(article, 53);
        motNom = Lecture(nom, 45);
        motVerbe = Lecture(forme, 151, infinitif);
        if (motArticle == nullptr || motNom == nullptr || motVerbe == nullptr) return;
        Relie();
    }
    // The subject with its article and the verb, nodes built on the
    // readings.
    void Relie()
    {
        sujet = new (&tas) SArbre(motNom, &tas);
        sujet->AjouteFilsEnTete(new (&tas) SArbre(motArticle, &tas), 110, &tas, 1, 0);
        verbe = new (&tas) SArbre(motVerbe, &tas);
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

// A correction timed alone, on readings fresh from the lexical stage: the
// rule settles the verb's word itself, and a second report of the same kind
// on a word is not filed, so the sentence is read again (off the clock)
// before every pass. Counted: the passes that raised a detection on the
// verb's word (1 a pass when every pass reported).
void MesureCorrection(benchmark::State& state, const char* texte, const char* article, const char* nom,
                      const char* forme, const char* infinitif)
{
    std::int64_t signalements = 0;
    for (auto _ : state) {
        const auto lien = std::make_unique<Lien>(texte, article, nom, forme, infinitif);
        if (lien->verbe == nullptr) {
            state.SkipWithError("no compiled lexicon or no reading of the sentence");
            return;
        }
        const auto debut = std::chrono::steady_clock::now();
        lien->Applique();
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
        const Liste* l = lien->motVerbe->DonneListe(1);
        if (l != nullptr && l->Debut != nullptr) ++signalements;
    }
    if (state.iterations() > 0)
        state.counters["signalements_par_passage"] =
            static_cast<double>(signalements) / static_cast<double>(state.iterations());
}

// The plural verb after a singular subject put in the singular, and the
// disagreement raised.
void BM_VerbeCorrigeSignale(benchmark::State& state)
{
    MesureCorrection(state, "Le chat dorment.", "le", "chat", "dorment", "dormir");
}
BENCHMARK(BM_VerbeCorrigeSignale)->Iterations(400)->UseManualTime()->Unit(benchmark::kNanosecond);

// A verb without the form its subject asks for: the missing form reported.
void BM_FormeVerbaleAbsenteSignalee(benchmark::State& state)
{
    MesureCorrection(state, "Les enfants faut partir.", "les", "enfants", "faut", "falloir");
}
BENCHMARK(BM_FormeVerbaleAbsenteSignalee)->Iterations(400)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
