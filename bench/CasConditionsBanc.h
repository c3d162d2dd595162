#pragma once
// The condition benches that list their fixture pairs by condition: a pair
// of fixture nodes with the head's children by function, the pairs built
// for a benchmark, and one benchmark registered a condition, named after it
// (BM_<name>), each running its condition once on every pair of its list per
// iteration.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"

namespace cas_conditions {

using paires_conditions::Condition;
using paires_conditions::Paire;
using paires_conditions::Tete;

// A pair of fixture nodes; the children of the head given by function (a
// child at a token before the head goes on its left).
struct Cas {
    Tete tete;
    Tete dependant;
    std::vector<std::pair<uint16_t, Tete>> fils = {};
};

struct Mesuree {
    const char* nom;
    Condition condition;
    std::vector<Cas> cas;
};

inline SArbre* Construit(paires_conditions::Banc& b, const Cas& k, bool tete)
{
    if (!tete) return b.N(k.dependant);
    SArbre* n = b.N(k.tete);
    for (const auto& [fonction, t] : k.fils) n = b.Lie(n, b.N(t), fonction);
    return n;
}

inline std::vector<Paire> Paires(const std::vector<Cas>& cas)
{
    paires_conditions::Banc& b = paires_conditions::DonneBanc();
    std::vector<Paire> paires;
    for (const Cas& k : cas) paires.push_back({Construit(b, k, true), Construit(b, k, false)});
    return paires;
}

// One benchmark a condition of the list (which must outlive the run).
inline bool Enregistre(const std::vector<Mesuree>& conditions)
{
    for (const Mesuree& m : conditions) {
        benchmark::RegisterBenchmark((std::string("BM_") + m.nom).c_str(), [&m](benchmark::State& etat) {
            static thread_local std::vector<Paire> paires;
            paires = Paires(m.cas);
            paires_conditions::Mesure(etat, m.condition, paires);
        });
    }
    return true;
}

}  // namespace cas_conditions
