// The personal dictionary: opening a file of 5,000 words written by the
// tests' writer (goal: 20 ms at most), and the exact path search of the
// personal level (goal: 200 ns at most), with the reader lock held around a
// run of searches as a lookup holds it, and taken for each search.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"

namespace {

constexpr char kNom[] = "Dico perso v2";
constexpr int kNbMots = 5000;

// 5,000 distinct words of two to five syllables.
const std::vector<dico_perso_essai::MotEssai>& Mots()
{
    static const std::vector<dico_perso_essai::MotEssai> mots = [] {
        const char* syllabes[] = {"ba", "ce", "di", "fo", "gu", "la", "me", "ni",  "po",  "ru",  "sa",  "te",
                                  "vi", "zo", "an", "er", "is", "on", "ou", "ain", "eau", "che", "gne", "tre"};
        std::vector<dico_perso_essai::MotEssai> liste;
        uint32_t graine = 12345;
        std::vector<std::string> vus;
        while (static_cast<int>(liste.size()) < kNbMots) {
            graine = graine * 1103515245u + 12345u;
            int nb = 2 + static_cast<int>((graine >> 16) % 4);
            std::string mot;
            for (int i = 0; i < nb; ++i) {
                graine = graine * 1103515245u + 12345u;
                mot += syllabes[(graine >> 16) % (sizeof syllabes / sizeof syllabes[0])];
            }
            mot += std::to_string(liste.size() % 7);
            bool nouveau = true;
            for (const auto& m : liste) nouveau = nouveau && m.graphie != mot;
            if (nouveau) liste.push_back({mot, static_cast<uint32_t>(liste.size()), 1});
        }
        return liste;
    }();
    return mots;
}

const outils_fichiers::DossierTemporaire& Dossier()
{
    static const outils_fichiers::DossierTemporaire dossier;
    static const bool ecrit = dico_perso_essai::EcrisDicoPerso(dossier.Chemin(), kNom, Mots()).ecrit;
    if (!ecrit) std::fprintf(stderr, "the file could not be written\n");
    return dossier;
}

void BM_OuvertureDicoPerso(benchmark::State& state)
{
    plat::URLFichier url = plat::URLFichier::DepuisChemin(Dossier().Chemin());
    for (auto _ : state) {
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(url, kNom);
        if (dico.DonneNbMots() != kNbMots) state.SkipWithError("file not loaded");
        benchmark::DoNotOptimize(dico.DonneRacine());
    }
}
BENCHMARK(BM_OuvertureDicoPerso)->Unit(benchmark::kMillisecond);

void CheminExact(benchmark::State& state, bool verrouParRecherche)
{
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(Dossier().Chemin()), kNom);
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    const auto& mots = Mots();
    size_t i = 0;
    int trouves = 0;
    {
        Niveau12DeTRIE::VerrouLecture verrou(niveau);
        if (verrouParRecherche) niveau.DeverrouilleLecture();
        for (auto _ : state) {
            const std::string& mot = mots[i].graphie;
            if (++i == mots.size()) i = 0;
            int noeud = 0;
            bool fins = false;
            trouves += niveau.ChercheChemin(reinterpret_cast<const unsigned char*>(mot.data()),
                                            static_cast<int>(mot.size()), &noeud, &fins);
            benchmark::DoNotOptimize(noeud);
        }
        if (verrouParRecherche) niveau.VerrouilleLecture();
    }
    if (trouves != static_cast<int>(state.iterations())) state.SkipWithError("a word was not found");
    dico.RetireNiveau(&niveau);
}

void BM_CheminExact(benchmark::State& state)
{
    CheminExact(state, false);
}
BENCHMARK(BM_CheminExact);

void BM_CheminExactVerrouParRecherche(benchmark::State& state)
{
    CheminExact(state, true);
}
BENCHMARK(BM_CheminExactVerrouParRecherche);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (auto t = rapporteur.TempsFonction("BM_OuvertureDicoPerso")) {
        std::printf("Opening a %d-word file: %.2f ms (goal: 20 ms at most)\n", kNbMots, *t);
    }
    if (auto t = rapporteur.TempsFonction("BM_CheminExact")) {
        std::printf("Exact path search: %.1f ns (goal: 200 ns at most)\n", *t);
    }
    return 0;
}
