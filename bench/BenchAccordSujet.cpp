// The subject and verb agreement rule on one link of a real sentence (the
// compiled lexicon's readings, the tree built by hand, the pass flag set):
// an agreeing subject and verb, stopped once the link is weighed (goal: at
// most 1 µs); a verb in the wrong number put in its subject's and reported
// with its message, and a verb without the form its subject asks for,
// reported with its message (goal: at most 4 µs each), each link checked
// once on readings fresh from the lexical stage. The rule's share of a whole
// analysis: BenchPartAccordSujet.cpp.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

// Corrections timed in batches on readings fresh from the lexical stage:
// the rule settles the verb's word itself, and a second report of the same
// kind on a word is not filed, so each link is checked once. The clause is
// written kClauses times in one sentence, joined by commas («le chat
// dorment, le chat dorment, …»), each occurrence linked on its own
// readings; the sentence is read again off the clock before each batch, and
// the batch's time divided by its links is the iteration's. Counted: the
// links whose verb got a detection (1 a link when each reported).
constexpr int kClauses = 16;

struct Liens {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};
    std::vector<SArbre*> verbes;
    std::vector<SArbre*> sujets;

    // `mots` words a clause (the article, the noun and the verb first),
    // and its comma.
    Liens(const char* clause, int mots, const char* article, const char* nom, const char* forme, const char* infinitif)
    {
        std::string texte;
        for (int k = 0; k < kClauses; ++k) texte += std::string(k == 0 ? "" : ", ") + clause;
        texte += ".";
        phrase = std::make_unique<PhraseReelle>(texte.c_str());
        if (!phrase->erreur.empty()) return;
        for (int k = 0; k < kClauses; ++k) {
            const int debut = k * (mots + 1);
            Mot* a = Lecture(debut, article, 53);
            Mot* n = Lecture(debut + 1, nom, 45);
            Mot* v = Lecture(debut + 2, forme, 151, infinitif);
            if (a == nullptr || n == nullptr || v == nullptr) {
                verbes.clear();
                return;
            }
            SArbre* sujet = new (&tas) SArbre(n, &tas);
            sujet->AjouteFilsEnTete(new (&tas) SArbre(a, &tas), 110, &tas, 1, 0);
            SArbre* verbe = new (&tas) SArbre(v, &tas);
            verbe->AjouteFilsEnTete(sujet, 270, &tas, 1, 0);
            verbe->MetsPoids(128);
            verbes.push_back(verbe);
            sujets.push_back(sujet);
        }
    }
    Mot* Lecture(int jeton, const char* forme, uint16_t categorie, const char* infinitif = nullptr) const
    {
        char tampon[Mot::kTailleTamponTexte];
        for (Mot* m : phrase->Lectures(jeton))
            if (m->EstForme(forme) && m->DonneCategorie() == categorie &&
                (infinitif == nullptr || std::strcmp(m->DonneInfinitif(tampon), infinitif) == 0))
                return m;
        return nullptr;
    }
};

void MesureCorrections(benchmark::State& state, const char* clause, int mots, const char* article, const char* nom,
                       const char* forme, const char* infinitif)
{
    std::int64_t signalements = 0;
    std::int64_t liens = 0;
    for (auto _ : state) {
        const auto l = std::make_unique<Liens>(clause, mots, article, nom, forme, infinitif);
        if (l->verbes.empty()) {
            state.SkipWithError("no compiled lexicon or no reading of the sentence");
            return;
        }
        const auto debut = std::chrono::steady_clock::now();
        for (std::size_t k = 0; k < l->verbes.size(); ++k) {
            const typCadreNoeud racine{nullptr, l->verbes[k], 0, 0};
            const typCadreNoeud lien{&racine, l->sujets[k], 270, 0};
            VerifieAccordSujet(&lien, l->verbes[k], l->sujets[k], 1);
        }
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count() /
                               static_cast<double>(l->verbes.size()));
        for (SArbre* v : l->verbes) {
            const Liste* d = v->DonneNoyau()->DonneListe(1);
            if (d != nullptr && d->Debut != nullptr) ++signalements;
        }
        liens += static_cast<std::int64_t>(l->verbes.size());
    }
    if (liens > 0)
        state.counters["signalements_par_lien"] = static_cast<double>(signalements) / static_cast<double>(liens);
}

// The plural verb after a singular subject put in the singular, and the
// disagreement raised.
void BM_VerbeCorrigeSignale(benchmark::State& state)
{
    MesureCorrections(state, "le chat dorment", 3, "le", "chat", "dorment", "dormir");
}
BENCHMARK(BM_VerbeCorrigeSignale)->Iterations(200)->UseManualTime()->Unit(benchmark::kNanosecond);

// A verb without the form its subject asks for: the missing form reported.
void BM_FormeVerbaleAbsenteSignalee(benchmark::State& state)
{
    MesureCorrections(state, "les enfants faut partir", 4, "les", "enfants", "faut", "falloir");
}
BENCHMARK(BM_FormeVerbaleAbsenteSignalee)->Iterations(200)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
