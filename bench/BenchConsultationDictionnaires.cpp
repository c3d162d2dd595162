// The dictionaries window without a display, on the compiled lexicon: a
// consultation typed in the search field, from the window controller's
// search to the active work's tab told of its new word, «maisons» and «chat»
// in turn (goal: at most 20 ms), beside the library controller's own search
// and choice of the same words in the same run. Without the compiled lexicon
// the benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "settings/PrefsEnMemoire.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

struct Banc {
    std::unique_ptr<IndexAnalogies> index;
    PrefsEnMemoire prefs;
    bool pret = false;
};

Banc& LeBanc()
{
    static Banc* banc = [] {
        auto* b = new Banc();
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
        Prefs::MetsInstance(&b->prefs);
        if (!lexique_banc::InstalleLexique(b->index)) return b;
        InterfaceAnalex essai;
        b->pret = essai.DonneAnalex() != nullptr;
        return b;
    }();
    return *banc;
}

constexpr const char* kMots[] = {"maisons", "chat"};

void BM_ConsultationFenetre(benchmark::State& etat)
{
    if (!LeBanc().pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    FenBibliotheque fen;
    FenDictionnairesCocoa& cocoa = *fen.DonneFenCocoa();
    std::size_t n = 0;
    for (auto _ : etat) {
        cocoa.lanceNouvelleRecherche(kMots[n++ % 2], nullptr);
        if (cocoa.listeResultatsModele().empty()) {
            etat.SkipWithError("no near word");
            return;
        }
    }
    etat.counters["etats"] =
        static_cast<double>(fen.DonneCtrlBibliotheque()->DonneOuvrages().DonneCtrlEtats().DonneNbEtats());
}
BENCHMARK(BM_ConsultationFenetre)->Unit(benchmark::kMicrosecond);

void BM_RechercheEtChoixBibliotheque(benchmark::State& etat)
{
    if (!LeBanc().pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    CtrlBibliotheque bibliotheque(nullptr);
    std::size_t n = 0;
    for (auto _ : etat) {
        bibliotheque.LanceRechercheTexte(U(kMots[n++ % 2]), 0);
        const auto& lignes = bibliotheque.DonneMotsProches();
        if (lignes.empty()) {
            etat.SkipWithError("no near word");
            return;
        }
        const std::int32_t i = bibliotheque.DonneIndexChoisi();
        bibliotheque.ChoisisMotProche(lignes[i > 0 ? static_cast<std::size_t>(i) : 0]);
    }
}
BENCHMARK(BM_RechercheEtChoixBibliotheque)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto fenetre = rapporteur.TempsFonction("BM_ConsultationFenetre");
    const auto bibliotheque = rapporteur.TempsFonction("BM_RechercheEtChoixBibliotheque");
    if (fenetre && bibliotheque && *bibliotheque > 0)
        std::printf(
            "a consultation of the window, search to the active work's tab: %.3f ms (goal: at most 20 ms); the "
            "library controller's search and choice %.3f ms, ratio %.1f\n",
            *fenetre / 1000.0, *bibliotheque / 1000.0, *fenetre / *bibliotheque);
    return 0;
}
