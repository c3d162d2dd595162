// The redundancy check's search of an existing combination in a start list
// of the chart: the list's walk (ChercheDansDebuts) against the search through
// the start lists' last-child index (ChercheCombinaisonDansDebuts), in the
// same run, on a start list of 400 nodes that holds the combination sought
// for one frame in eight (the others find nothing, as most searches of the
// check do). Goal: the index's search at least 5 times as fast as the walk.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "bench/RapportRatio.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

constexpr int kNbNoeuds = 400;

// A sentence of 12 tokens whose start list 1 holds kNbNoeuds nodes: heads at
// 1-2 each joined to a dependant of its own at 2-k, and the frames that seek
// them or, seven in eight, another dependant.
struct Banc {
    Banc() : courant(&analyseur)
    {
        Analyseur::InitialiseTables();
        analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12);
        for (int i = 0; i < kNbNoeuds; ++i) {
            SArbre* tete = Feuille(45, 1, 2);
            SArbre* dependant = Feuille(51, 2, 3 + i % 9);
            SArbre* n = tete->AttacheAvecFonction(dependant, 41, analyseur.DonneTas());
            analyseur.InsereNoeud(n, nullptr, false, 0, dependant, nullptr);
            SArbre* cherche = i % 8 == 0 ? dependant : Feuille(51, 2, 3 + i % 9);
            CadreCombinaison cadre;
            cadre.dependant = cherche;
            cadre.fin = 3 + i % 9;
            cadre.droite = true;
            cadres.push_back(cadre);
        }
    }
    ~Banc() { analyseur.TerminePhrase(); }
    SArbre* Feuille(uint16_t categorie, int debut, int fin)
    {
        Mot* m = new (analyseur.DonneTas()) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return new (analyseur.DonneTas()) SArbre(m, analyseur.DonneTas());
    }

    Analyseur analyseur;
    ControleurMuet controleur;
    Analyseur::Courant courant;
    std::vector<CadreCombinaison> cadres;
};

bool Predicat(SArbre* n, void* cadre)
{
    return CompareCombinaison(n, static_cast<const CadreCombinaison*>(cadre));
}

void Mesure(benchmark::State& etat, bool index)
{
    Banc banc;
    int trouves = 0;
    for (auto _ : etat)
        for (CadreCombinaison& c : banc.cadres) {
            SArbre* n = index ? banc.analyseur.ChercheCombinaisonDansDebuts(1, Predicat, &c, false)
                              : banc.analyseur.ChercheDansDebuts(1, Predicat, &c, false);
            trouves += n != nullptr ? 1 : 0;
            benchmark::DoNotOptimize(n);
        }
    etat.counters["trouvees"] = benchmark::Counter(trouves, benchmark::Counter::kAvgIterations);
}

void BM_CombinaisonParcours(benchmark::State& etat)
{
    Mesure(etat, false);
}
BENCHMARK(BM_CombinaisonParcours)->Unit(benchmark::kMicrosecond);

void BM_CombinaisonIndex(benchmark::State& etat)
{
    Mesure(etat, true);
}
BENCHMARK(BM_CombinaisonIndex)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto parcours = rapporteur.TempsFonction("BM_CombinaisonParcours");
    const auto index = rapporteur.TempsFonction("BM_CombinaisonIndex");
    if (const auto r = rapport_ratio::Ratio(parcours, index))
        std::printf(
            "Existing combination through the last-child index %.1f times as fast as the walk of a start list "
            "of %d nodes (goal: at least 5)\n",
            *r, kNbNoeuds);
    return 0;
}
