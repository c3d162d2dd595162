// The cooccurrence adjustment and the mother-record tests of the anaphora
// scoring, with an absolute goal (no peer exists): 100 candidates with nodes,
// each weighed against the pronoun's verb through fixture combination data
// of 50 pairs (AjusteCooccurrence), and the mother records of a link in a
// tree of 21 nodes compared with 100 candidates (PositionsCommunes) and
// found from the root (EstMemeMere).

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/DonneesCombiVerbeNoms.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using banc_combi::kNomCombi;
using banc_combi::kVerbeCombi;
constexpr uint32_t kVerbe = kVerbeCombi, kNom = kNomCombi;

// The fixture data, installed for the pair scoring.
struct Donnees : banc_combi::DonneesVerbeNoms {
    Donnees() : DonneesVerbeNoms("bench_scores_anaphore") { InstalleDonneesCombinaisons(donnees.get()); }
    ~Donnees() { InstalleDonneesCombinaisons(nullptr); }
};

// Readings of fixture records of a category and lexeme, and their leaves.
struct Feuilles {
    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
    SArbre* Feuille(uint16_t categorie, uint32_t lexie, int debut)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{},
                            static_cast<int32_t>(lexie));
        auto* m = new (&tas) Mot();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsCategorie(categorie);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
};

std::unique_ptr<Anaphore> Candidat(uint32_t noMot, SArbre* noeud, int32_t debut)
{
    auto* a = new Antecedent(0, 45, noMot, 2, 1, 4, nullptr, "le mot", noeud, nullptr, 0);
    a->debut = debut;
    a->fin = debut + 1;
    a->fonction = 74;
    a->AjoutePosition(static_cast<int32_t>(kVerbe), 0);
    auto c = std::make_unique<Anaphore>(a, true, 0);
    c->noeud = noeud;
    return c;
}

void BM_AjusteCooccurrence100Candidats(benchmark::State& etat)
{
    Donnees donnees;
    Feuilles f;
    SArbre* verbe = f.Feuille(151, kVerbe, 1);
    SArbre* pronom = f.Feuille(113, 9, 0);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, pronom, 74, 0};
    std::vector<std::unique_ptr<Anaphore>> candidats;
    // Half of them in the data, half not.
    for (uint32_t i = 0; i < 100; ++i)
        candidats.push_back(Candidat(kNom + i, f.Feuille(45, kNom + i, 2 + static_cast<int>(i % 30)), 2));
    for (auto _ : etat)
        for (auto& c : candidats) {
            c->score = 0;
            c->cooccurrence = 0;
            AjusteCooccurrence(&lien, c.get(), pronom, verbe);
            benchmark::DoNotOptimize(c->score);
        }
}
BENCHMARK(BM_AjusteCooccurrence100Candidats)->Unit(benchmark::kMicrosecond);

// A verb with a subject and 19 objects, each of them a real child (the
// span widened as the analyser builds it).
struct Arbre {
    Feuilles f;
    SArbre* racine = nullptr;
    SArbre* dernier = nullptr;
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&f.tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &f.tas);
        candidat->Reinitialise();
        return n;
    }
    Arbre()
    {
        racine = f.Feuille(151, kVerbe, 1);
        for (int i = 0; i < 19; ++i) {
            dernier = f.Feuille(45, kNom + static_cast<uint32_t>(i), 2 + i);
            racine = Attache(racine, dernier, 74);
        }
        racine = Attache(racine, f.Feuille(113, 9, 0), 270);
    }
};

void BM_PositionsCommunes100Candidats(benchmark::State& etat)
{
    Arbre arbre;
    const MaillonParcours racine{nullptr, arbre.racine, 0, 0};
    const MaillonParcours lien{&racine, arbre.dernier, 74, 0};
    std::vector<std::unique_ptr<Anaphore>> candidats;
    for (uint32_t i = 0; i < 100; ++i) candidats.push_back(Candidat(kNom + i, nullptr, 2 + static_cast<int>(i % 19)));
    for (auto _ : etat)
        for (auto& c : candidats) benchmark::DoNotOptimize(PositionsCommunes(c.get(), &lien, 1));
}
BENCHMARK(BM_PositionsCommunes100Candidats)->Unit(benchmark::kMicrosecond);

void BM_EstMemeMere(benchmark::State& etat)
{
    Arbre arbre;
    const MaillonParcours racine{nullptr, arbre.racine, 0, 0};
    std::unique_ptr<Anaphore> c = Candidat(kNom, nullptr, 2);
    for (auto _ : etat) benchmark::DoNotOptimize(EstMemeMere(arbre.dernier, &racine, c.get(), 1));
    if (!EstMemeMere(arbre.dernier, &racine, c.get(), 1)) etat.SkipWithError("the verb is not found a mother");
}
BENCHMARK(BM_EstMemeMere)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
