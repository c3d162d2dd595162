// The scored search of an antecedent, with an absolute goal (no peer
// exists): 100 candidates of the current sentence for a subject pronoun,
// each scored (EvalueCandidat) then the choice among them
// (ChoisitAntecedent) <= 2 ms; the collection of the antecedents of a tree
// of 21 nodes is measured too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/anaphore/ChoixAntecedent.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"

namespace {

// A verb whose subject is a pronoun, and under it ten objects, each a noun
// with its determiner: the links of the pronoun and of each object kept.
struct Arbre {
    explicit Arbre(Tas& tas)
    {
        InstallePredicatsLexicauxGrammaire();
        pronom = Feuille(tas, 113, 0);
        SArbre* verbe = Feuille(tas, 151, 1);
        std::vector<SArbre*> objets;
        for (int i = 0; i < 10; ++i) {
            SArbre* nom = Feuille(tas, 45, 3 + 2 * i);
            nom->AjouteFilsEnTete(Feuille(tas, 37, 2 + 2 * i), 110, &tas, 1, 0);
            objets.push_back(nom);
        }
        for (int i = 9; i >= 0; --i) verbe->AjouteFilsEnTete(objets[static_cast<std::size_t>(i)], 74, &tas, 2, 0);
        verbe->AjouteFilsEnTete(pronom, 270, &tas, 1, 0);
        liens.reserve(12);
        liens.push_back({nullptr, verbe, 0, 0});
        liens.push_back({&liens.front(), pronom, 270, 0});
        for (SArbre* o : objets) liens.push_back({&liens.front(), o, 74, 0});
    }
    const MaillonParcours* LienPronom() const { return &liens[1]; }

    std::vector<MaillonParcours> liens;
    SArbre* pronom = nullptr;
};

void BM_Choix100Candidats(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    std::vector<std::unique_ptr<Anaphore>> candidats;
    for (int i = 0; i < 100; ++i) {
        auto* a = new Antecedent(0, 45, static_cast<uint32_t>(1000 + i), static_cast<uint8_t>(1 + i % 3),
                                 static_cast<uint8_t>(1 + i % 2), 4, nullptr, "le mot", nullptr, nullptr, 0);
        a->scoreBase = static_cast<uint32_t>(i % 17);
        a->debut = i % 40;
        a->fin = a->debut + 1;
        a->fonction = i % 2 == 0 ? 74 : 270;
        candidats.push_back(std::make_unique<Anaphore>(a, true, i % 3));
    }
    Liste liste;
    for (auto& c : candidats) liste.AjouteFin(c.get());
    for (auto _ : etat) {
        for (auto& c : candidats) {
            c->score = 0;
            c->marques = 0;
            c->exclue = c->rejetee = c->accordGenreVu = c->accordNombreVu = 0;
            EvalueCandidat(arbre.LienPronom(), c.get(), false, nullptr);
        }
        benchmark::DoNotOptimize(ChoisitAntecedent(&liste, 0, arbre.LienPronom(), false, nullptr, true, false));
    }
}
BENCHMARK(BM_Choix100Candidats)->Unit(benchmark::kMicrosecond);

void BM_CollecteArbre(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    for (auto _ : etat) {
        Liste liste;
        for (const MaillonParcours& l : arbre.liens) CollecteAntecedent(&l, &liste, nullptr);
        for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) delete static_cast<Antecedent*>(c->donnee);
        benchmark::DoNotOptimize(liste.Debut);
    }
}
BENCHMARK(BM_CollecteArbre)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
