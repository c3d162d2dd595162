// The library controller of the dictionaries window on the compiled lexicon
// and its thesaurus. Prints at the end:
//   - a search of «maisons» then the choice of its suggested line, every
//     work counting (goal: at most 15 ms), beside the query interface's own
//     list of the forms of the same text in the same run;
//   - the making of the set of the fifteen works (goal: at most 5 ms).
// Without the compiled lexicon the benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/window/CtrlBibliotheque.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

struct Banc {
    std::unique_ptr<IndexAnalogies> index;
    bool pret = false;
};

Banc& LeBanc()
{
    static Banc* banc = [] {
        auto* b = new Banc();
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
        if (!lexique_banc::InstalleLexique(b->index)) return b;
        InterfaceAnalex essai;
        b->pret = essai.DonneAnalex() != nullptr;
        return b;
    }();
    return *banc;
}

void BM_RechercheEtChoixMaisons(benchmark::State& etat)
{
    if (!LeBanc().pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    CtrlBibliotheque bibliotheque(nullptr);
    const UniChaine maisons = U("maisons");
    std::int32_t definitions = 0;
    for (auto _ : etat) {
        bibliotheque.LanceRechercheTexte(maisons, 0);
        const auto& lignes = bibliotheque.DonneMotsProches();
        if (lignes.empty()) {
            etat.SkipWithError("no near word");
            return;
        }
        const std::int32_t i = bibliotheque.DonneIndexChoisi();
        bibliotheque.ChoisisMotProche(lignes[i > 0 ? static_cast<std::size_t>(i) : 0]);
        // Every work counts its results.
        CtrlOuvragesDictionnaires& ouvrages = bibliotheque.DonneOuvrages();
        for (CtrlDictionnaires* c : ouvrages.DonneOuvrages()) benchmark::DoNotOptimize(c->DonneNbResultats());
        definitions = ouvrages.DonneNbResultatsOuvrage(TexoDefs::kDefinitions);
    }
    etat.counters["definitions"] = definitions;
}
BENCHMARK(BM_RechercheEtChoixMaisons)->Unit(benchmark::kMicrosecond);

void BM_ListeFormesMaisons(benchmark::State& etat)
{
    if (!LeBanc().pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    InterfaceAnalex interface;
    const UniChaine maisons = U("maisons");
    for (auto _ : etat) {
        int general = 0, verbe = 0;
        InterfaceAnalex::ListeMotsResultat formes = interface.DonneListeFormes(maisons, &general, &verbe, true, false);
        benchmark::DoNotOptimize(formes.size());
        for (InterfaceAnalex::MotResultat* r : formes) delete r;
    }
}
BENCHMARK(BM_ListeFormesMaisons)->Unit(benchmark::kMicrosecond);

void BM_EnsembleDesOuvrages(benchmark::State& etat)
{
    if (!LeBanc().pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    for (auto _ : etat) {
        CtrlOuvragesDictionnaires ouvrages(nullptr, nullptr);
        benchmark::DoNotOptimize(ouvrages.DonneOuvrages().size());
    }
}
BENCHMARK(BM_EnsembleDesOuvrages)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto recherche = rapporteur.TempsFonction("BM_RechercheEtChoixMaisons");
    const auto formes = rapporteur.TempsFonction("BM_ListeFormesMaisons");
    if (recherche && formes && *formes > 0)
        std::printf(
            "search and choice of «maisons», every work counting: %.3f ms (goal: at most 15 ms); the forms of "
            "the query interface %.3f ms, ratio %.1f\n",
            *recherche / 1000.0, *formes / 1000.0, *recherche / *formes);
    if (const auto ensemble = rapporteur.TempsFonction("BM_EnsembleDesOuvrages"))
        std::printf("set of the fifteen works: %.3f ms (goal: at most 5 ms)\n", *ensemble / 1000.0);
    return 0;
}
