#pragma once
// The fixture pairs of the rule-condition benches: nodes described by their
// head word (category, known lexeme n numbered 20000 + n, traits, senses,
// token, masks, number value) and their own category and marks, built in
// one pool with the known-lexeme table loaded, and the measure of a
// condition over a list of pairs with an analyser current (the conditions
// write its candidate state), reported as the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace paires_conditions {

// A reading whose masks and number value the bench gives.
class MotBanc : public MasquesEssai<Mot> {
public:
    int64_t DonneValeurNombre() const override { return valeur; }
    int64_t valeur = 0;
};

struct Tete {
    uint16_t categorie = 45;
    int lexie = 0;
    std::vector<TraitLexie> traits = {};
    std::vector<SememeLexie> sens = {};
    int debut = 0;
    uint16_t genre = 0, nombre = 0, personnes = 0, modes = 0, temps = 0;
    uint16_t categorieArbre = 0;
    uint64_t marques = 0;
    int64_t valeur = 0;
};

using Condition = bool (*)(SArbre*, SArbre*);
struct Paire {
    SArbre* tete;
    SArbre* dependant;
};

// The pool, the records and the known-lexeme table (lexeme n numbered
// 20000 + n) of the pairs, and the analyser current while they run.
class Banc {
public:
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }

    SArbre* N(const Tete& t)
    {
        mesLexies.emplace_back(&monTas, t.categorie, t.traits, t.sens, t.lexie != 0 ? 20000 + t.lexie : 7);
        auto* m = new (&monTas) MotBanc();
        m->Initialise(t.debut, t.debut + 1, "mot", "mot", 3, 0, &mesLexies.back());
        m->MetsPoids(128);
        m->genre = t.genre;
        m->nombre = t.nombre;
        m->personnes = t.personnes;
        m->modes = t.modes;
        m->temps = t.temps;
        m->valeur = t.valeur;
        auto* n = new (&monTas) SArbre(m, &monTas);
        if (t.categorieArbre != 0) n->MetsCategorie(t.categorieArbre);
        n->MetsMarques(t.marques);
        return n;
    }
    // The head with the dependant under the function, spans widened.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&monTas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &monTas);
        c->Reinitialise();
        return n;
    }
    SArbre* F(uint16_t categorie, int debut = 0) { return N({.categorie = categorie, .debut = debut}); }

    Analyseur analyseur;

private:
    Tas monTas{65536, 65536};
    std::deque<LexieEssaiMot> mesLexies;
};

inline Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

// The measure of a condition over the pairs, `analyseur` current and its
// sentence `nbJetons` tokens long, the candidate reset before each pair.
inline void MesureAvec(benchmark::State& etat, Analyseur& analyseur, Condition condition,
                       const std::vector<Paire>& paires, int32_t nbJetons)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    c->nbJetons = nbJetons;
    for (auto _ : etat) {
        for (const Paire& p : paires) {
            c->Reinitialise();
            benchmark::DoNotOptimize(condition(p.tete, p.dependant));
        }
    }
    etat.counters["par_paire"] =
        benchmark::Counter(static_cast<double>(paires.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void Mesure(benchmark::State& etat, Condition condition, const std::vector<Paire>& paires)
{
    MesureAvec(etat, DonneBanc().analyseur, condition, paires, 3);
}

}  // namespace paires_conditions

// A benchmark BM_nom of the condition `nom` over the pairs that the function
// `paires` gives (in a file that uses namespace paires_conditions).
#define ELVORIN_BANC_CONDITION(nom, paires) \
    void BM_##nom(benchmark::State& etat)   \
    {                                       \
        Mesure(etat, &nom, paires());       \
    }                                       \
    BENCHMARK(BM_##nom)
