// The general conjunct decision of a coordination on fixture pairs like
// those of its tests (categories that join only themselves, two adjectives,
// two verbs, two noun groups, a determiner refused, a proper noun after a
// noun), with an analyser current (the decision writes its candidate
// state): goal <= 1 us a call. Each iteration runs the decision on every
// pair of the list and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/PairesConditionsBanc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConjointGeneral.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using paires_conditions::Paire;

class Banc {
public:
    // A reading at token `debut` of the category, with the traits, as a leaf
    // of node category `noeud` (0: the word's).
    SArbre* F(uint16_t categorie, int debut, uint16_t noeud = 0, std::vector<TraitLexie> traits = {})
    {
        mesLexies.emplace_back(&monTas, categorie, std::move(traits));
        auto* m = new (&monTas) Mot();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &mesLexies.back());
        m->MetsPoids(128);
        auto* n = new (&monTas) SArbre(m, &monTas);
        if (noeud != 0) n->MetsCategorie(noeud);
        return n;
    }
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t categorie)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = categorie;
        c->categorieTete = tete->DonneCategorieAnterieure();
        RegleBinaire r{};
        r.fonction = fonction;
        SArbre* n = tete->CombineSelonRegle(dependant, &r, &monTas, nullptr, 0, 0);
        n->MetsCategorie(categorie);
        c->Reinitialise();
        return n;
    }
    // «A k B»: the coordination of a with the coordinating word k at token 1.
    Paire Coordonnes(SArbre* a, uint16_t k, SArbre* b) { return {Lie(a, F(k, 1), 3, k == 184 ? 571 : 563), b}; }

    Analyseur analyseur;

private:
    Tas monTas{65536, 65536};
    std::deque<LexieEssaiMot> mesLexies;
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

std::vector<Paire> Paires(Banc& b)
{
    Analyseur::Courant courant(&b.analyseur);
    std::vector<Paire> p;
    p.push_back(b.Coordonnes(b.F(35, 0, 427), 157, b.F(35, 2, 427)));
    p.push_back(b.Coordonnes(b.F(51, 0), 157, b.F(51, 2)));
    p.push_back(b.Coordonnes(b.F(151, 0), 157, b.F(151, 2)));
    p.push_back(b.Coordonnes(b.F(45, 0, 511), 157, b.F(45, 2, 511)));
    p.push_back(b.Coordonnes(b.F(53, 0, 511), 157, b.F(53, 2)));
    p.push_back(b.Coordonnes(b.F(45, 0, 0, {T(1180)}), 157, b.F(68, 2)));
    p.push_back(b.Coordonnes(b.F(1, 0), 184, b.F(1, 2)));
    return p;
}

bool Decision(SArbre* tete, SArbre* dependant)
{
    bool ponderer = true;
    return AccepteConjointGeneral(tete, dependant, ponderer);
}

void Mesure(benchmark::State& etat, bool (*test)(SArbre*, SArbre*))
{
    Banc& banc = DonneBanc();
    static const std::vector<Paire> paires = Paires(banc);
    paires_conditions::MesureAvec(etat, banc.analyseur, test, paires, 3);
}

void BM_AccepteConjointGeneral(benchmark::State& etat)
{
    Mesure(etat, &Decision);
}
BENCHMARK(BM_AccepteConjointGeneral);

// With the balance of the two conjuncts' lengths.
void BM_Cond2ConjointGeneral(benchmark::State& etat)
{
    Mesure(etat, &Cond2ConjointGeneral);
}
BENCHMARK(BM_Cond2ConjointGeneral);

}  // namespace

BENCHMARK_MAIN();
