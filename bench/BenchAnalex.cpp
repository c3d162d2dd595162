// The lexical analyser object, without a peer (absolute goals):
// - category class membership: at most 1 ns;
// - ChercheMotSuivant over a start list of 10 readings: at most 30 ns;
// - SauveEtat followed by RetablitEtat: at most 50 ns;
// - Analex::Initialise on the compiled lexicon (the build's data folder, or
//   $ELVORIN_DATA): at most 50 ms, timed for a later analyser (the data
//   already loaded) and for the first one of the process (loading it).
#include <benchmark/benchmark.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "base/containers/Tas.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"

namespace {

class LexieBanc : public Lexie {
public:
    LexieBanc(Tas* tas, uint16_t categorie, int32_t noLexie)
    {
        monTas = tas;
        maCategorie = categorie;
        monNoLexie = noLexie;
    }
};

Mot* NouvelleLecture(Tas* tas, Lexie* lexie, int debut, int fin)
{
    Mot* mot = new (tas) Mot();
    mot->Initialise(debut, fin, "mot", "mot", 3, 0, lexie);
    return mot;
}

// The build's data folder sits beside the folder of the benchmarks.
std::string DossierDonnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    if (v != nullptr && *v != 0) return v;
    char chemin[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    std::string exe = n > 0 ? std::string(chemin, static_cast<std::size_t>(n)) : std::string();
    const std::size_t barre = exe.rfind('/');
    return (barre == std::string::npos ? std::string(".") : exe.substr(0, barre)) + "/../data";
}

// The compiled lexicon, and fixed readings built from records of the
// benchmark (the single-form analysis that builds the real ones is not
// needed to time the analyser itself).
bool Prepare()
{
    static const bool pret = [] {
        MetsDossierLexique(DossierDonnees());
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            Tas* tas = table.DonneTas();
            table.Mets(251, NouvelleLecture(tas, new (tas) LexieBanc(tas, 45, 251), 0, 1));
        });
        Analex a;
        return a.Initialise();
    }();
    return pret;
}

void BM_EstCategorieDeClasse(benchmark::State& state)
{
    int categorie = 0;
    int classe = 576;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EstCategorieDeClasse(categorie, classe));
        categorie = (categorie + 7) & 255;
        classe = classe == 671 ? 576 : classe + 1;
    }
}
BENCHMARK(BM_EstCategorieDeClasse);

bool DeCategorie151(Mot* m, void*)
{
    return m->DonneCategorie() == 151;
}

void BM_ChercheMotSuivant10(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    Analex analex;
    analex.Initialise();
    analex.PreparePhrase(nullptr, 4);
    Tas tas(65536, 65536);
    LexieBanc nom(&tas, 45, 1);
    LexieBanc verbe(&tas, 151, 2);
    Mot* premier = NouvelleLecture(&tas, &nom, 0, 1);
    analex.AjouteMotAuxListes(premier);
    // Ten readings start after the first word; the last one is the answer.
    for (int i = 0; i < 10; ++i) analex.AjouteMotAuxListes(NouvelleLecture(&tas, i == 9 ? &verbe : &nom, 1, 2));
    for (auto _ : state) benchmark::DoNotOptimize(analex.ChercheMotSuivant(premier, DeCategorie151, nullptr, false));
}
BENCHMARK(BM_ChercheMotSuivant10);

void BM_SauveEtRetablitEtat(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    Analex analex;
    analex.Initialise();
    for (auto _ : state) {
        analex.SauveEtat(false, 9, nullptr);
        analex.RetablitEtat();
    }
}
BENCHMARK(BM_SauveEtRetablitEtat);

// A query of client 6 that empties the request pool each time.
void BM_SauveEtRetablitEtatRequete(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    Analex analex;
    analex.Initialise();
    for (auto _ : state) {
        analex.SauveEtat(true, 6, nullptr);
        analex.RetablitEtat();
    }
}
BENCHMARK(BM_SauveEtRetablitEtatRequete);

// The first analyser of the process: loading the compiled lexicon too.
void BM_InitialisePremier(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        LibereDonneesLexique();
        state.ResumeTiming();
        Analex analex;
        benchmark::DoNotOptimize(analex.Initialise());
    }
}
BENCHMARK(BM_InitialisePremier)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Initialise(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("no compiled lexicon");
        return;
    }
    for (auto _ : state) {
        Analex analex;
        benchmark::DoNotOptimize(analex.Initialise());
    }
}
BENCHMARK(BM_Initialise)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
