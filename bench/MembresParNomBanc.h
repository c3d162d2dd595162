#pragma once
// A word member found by its name in the registry and called through its
// function pointer, as the searches call it, over every reading of a
// bench's fixture (a type with a `mots` vector built by its default
// constructor). The items are the calls.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/predicates/mots/RegistrePredicats.h"

template <class Banc>
void MesureMotParNom(benchmark::State& etat, const char* nom)
{
    Banc b;
    TestMot test = ChercheMembreMot(nom);
    if (test == nullptr) {
        etat.SkipWithError("member not found");
        return;
    }
    for (auto _ : etat)
        for (Mot* m : b.mots) benchmark::DoNotOptimize(test(m));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.mots.size()));
}
