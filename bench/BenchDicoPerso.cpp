// The personal dictionary: looking up 1,000 of the person's words as the
// check does (the personal level's walk under its reader lock) beside
// Hunspell's spell of the same words after add (goal: no slower), and
// adding 1,000 words quietly, each a save of the file (goal: 1 s in all).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/base/io/OutilsFichiersTest.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

constexpr char kNom[] = "Dico perso v2";
constexpr int kNbMots = 1000;

// 1,000 words no lexicon knows: "zib" and four letters.
std::vector<std::string> Mots()
{
    std::vector<std::string> mots;
    for (int i = 0; i < kNbMots; ++i) {
        std::string m = "zib";
        for (int n = i, k = 0; k < 4; ++k, n /= 26) m += static_cast<char>('a' + n % 26);
        mots.push_back(m);
    }
    return mots;
}

MotDicoUsager Interjection(const std::string& graphie)
{
    MotDicoUsager mot;
    std::strncpy(mot.maGraphie, graphie.c_str(), MotDicoUsager::kTailleForme - 1);
    mot.MetsSorte(MotDicoUsager::kInterjection);
    return mot;
}

bool Remplis(DicoUsagerDisque& dico, const std::string& dossier, const std::vector<std::string>& mots)
{
    dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier), kNom);
    MotDicoUsager rien;
    for (const std::string& m : mots) {
        MotDicoUsager mot = Interjection(m);
        if (!dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true)) return false;
    }
    return true;
}

void BM_AjouteMilleMotsDiscrets(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots();
    for (auto _ : state) {
        outils_fichiers::DossierTemporaire dossier;
        DicoUsagerDisque dico;
        if (!Remplis(dico, dossier.Chemin(), mots)) {
            state.SkipWithError("a word could not be written");
            return;
        }
        benchmark::DoNotOptimize(dico.DonneNbMots());
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
}
BENCHMARK(BM_AjouteMilleMotsDiscrets)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CherchePerso(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots();
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    if (!Remplis(dico, dossier.Chemin(), mots)) {
        state.SkipWithError("a word could not be written");
        return;
    }
    for (auto _ : state) {
        int trouves = 0;
        for (const std::string& m : mots) {
            Niveau12DeTRIE::VerrouLecture verrou(niveau);
            int noeud = 0;
            bool fins = false;
            if (niveau.ChercheChemin(reinterpret_cast<const unsigned char*>(m.data()), static_cast<int>(m.size()),
                                     &noeud, &fins)) {
                unsigned char codes[4];
                int32_t numeros[4];
                trouves += niveau.LisFins(noeud, codes, numeros, 4) > 0 ? 1 : 0;
            }
        }
        if (trouves != kNbMots) state.SkipWithError("a word was not found");
        benchmark::DoNotOptimize(trouves);
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
    dico.RetireNiveau(&niveau);
}
BENCHMARK(BM_CherchePerso)->Unit(benchmark::kMicrosecond);

#ifdef ELVORIN_BANC_HUNSPELL
void BM_HunspellAjoutes(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots();
    const std::string d = ELVORIN_HUNSPELL_BANC;
    Hunhandle* h = Hunspell_create((d + "/fr.aff").c_str(), (d + "/fr.dic").c_str());
    if (h == nullptr) {
        state.SkipWithError("Hunspell's French dictionary is not installed");
        return;
    }
    for (const std::string& m : mots) Hunspell_add(h, m.c_str());
    for (auto _ : state) {
        int trouves = 0;
        for (const std::string& m : mots) trouves += Hunspell_spell(h, m.c_str()) != 0 ? 1 : 0;
        if (trouves != kNbMots) state.SkipWithError("a word was not found");
        benchmark::DoNotOptimize(trouves);
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
    Hunspell_destroy(h);
}
BENCHMARK(BM_HunspellAjoutes)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
