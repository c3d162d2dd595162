// The apposed noun's rule and the commas of an explanatory relative on
// words of real sentences (the compiled lexicon's readings, the trees built
// by hand): «une femme médecin», an apposed noun that agrees with its noun
// (the last case, full agreement; goal: at most 500 ns); «Pierre qui
// travaille est là.», a relative on a proper noun without determiner at the
// comma setting 2, both commas asked and filed (goal: at most 4 µs). The
// sentence is read again, off the clock, every 100,000 calls.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "bench/PhraseReelle.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"

namespace {

// The analyser whose settings the rules read.
Analex* gAnalexBanc = nullptr;

struct Arbres {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};

    explicit Arbres(const char* texte, uint8_t alerteVirgules = 1)
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>(texte);
        if (!phrase->erreur.empty()) return;
        phrase->reglages.ponctuation.alerterVirgulesManquantes = alerteVirgules;
        gAnalexBanc = phrase->analex.get();
        InstalleDonneurAnalexCourant([] { return gAnalexBanc; });
    }
    ~Arbres()
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexBanc = nullptr;
    }
    // A leaf of the reading of that form and category (null without one).
    SArbre* Feuille(const char* forme, uint16_t categorie, int jetons = 16)
    {
        if (!phrase->erreur.empty()) return nullptr;
        for (Mot* m : phrase->LecturesJusquA(jetons))
            if (m->EstForme(forme) && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
};

void BM_AppositionAccordee(benchmark::State& state)
{
    Arbres a("Une femme médecin est venue."_mr);
    SArbre* femme = a.Feuille("femme", 45);
    SArbre* medecin = a.Feuille("médecin"_mr, 45);
    if (femme == nullptr || medecin == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    medecin->MetsCategorie(45);
    // The last case is reached: the apposed noun has none of the traits of
    // the cases before it and keeps its number.
    state.counters["nombre"] = medecin->DonneNombre();
    const typCadreNoeud racine{nullptr, femme, 0, 0};
    const typCadreNoeud lien{&racine, medecin, 36, 0};
    for (auto _ : state) {
        VerifieApposition(&lien, femme, medecin, 1);
        benchmark::DoNotOptimize(medecin->DonneNoyau());
    }
}
BENCHMARK(BM_AppositionAccordee);

struct Relative {
    std::unique_ptr<Arbres> arbres;
    SArbre* pierre = nullptr;
    SArbre* verbe = nullptr;

    Relative()
    {
        arbres = std::make_unique<Arbres>("Pierre qui travaille est là.", 2);
        pierre = arbres->Feuille("pierre", 68);
        SArbre* qui = arbres->Feuille("qui", 128);
        verbe = arbres->Feuille("travaille", 151);
        if (pierre == nullptr || qui == nullptr || verbe == nullptr) {
            verbe = nullptr;
            return;
        }
        verbe->AjouteFilsEnTete(qui, 270, &arbres->tas, 1, 0);
        verbe->MetsCategorie(481);
    }
};

void BM_VirgulesRelativeDeuxVirgules(benchmark::State& state)
{
    auto r = std::make_unique<Relative>();
    if (r->verbe == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    {
        // Both commas asked: the before side filed in list 2 of «qui», the
        // after side in list 1 of «travaille».
        const typCadreNoeud racine{nullptr, r->pierre, 0, 0};
        const typCadreNoeud lien{&racine, r->verbe, 248, 0};
        VerifieVirgulesRelative(&lien, r->pierre, r->verbe, 1);
        SArbre* qui = r->verbe->DonneFilsGaucheDeFonction(270);
        state.counters["avant"] = qui->DonneNoyau()->DonneListe(2) != nullptr;
        state.counters["apres"] = r->verbe->DonneNoyau()->DonneListe(1) != nullptr;
    }
    int n = 0;
    for (auto _ : state) {
        const typCadreNoeud racine{nullptr, r->pierre, 0, 0};
        const typCadreNoeud lien{&racine, r->verbe, 248, 0};
        VerifieVirgulesRelative(&lien, r->pierre, r->verbe, 1);
        benchmark::ClobberMemory();
        if (++n == 100000) {
            state.PauseTiming();
            r.reset();
            r = std::make_unique<Relative>();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_VirgulesRelativeDeuxVirgules);

}  // namespace

BENCHMARK_MAIN();
