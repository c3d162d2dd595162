// The two gates of the adverbial complements, the time complement before
// its verb and conditions that rest on them, on fixture pairs like those of
// their tests, with an analyser current. No peer: goal <= 1 us a call for
// each gate; each benchmark runs its test once on every pair of its list
// per iteration and reports the time a pair (par_paire).
// AccepteComplement59Postpose (goal <= 2 us) runs on pairs its tests take,
// so that a call goes through all its steps and the gate.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"

namespace {

using namespace paires_conditions;

// A head and a complement after it: a noun head, a verb of the infinitive,
// lexeme 256 of category 41 at the end, a marked complement.
const std::vector<Paire>& PairesApres()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.F(45, 0), b.N({.categorie = 45, .debut = 1, .categorieArbre = 437})},
        {b.N({.categorie = 151, .modes = 16}), b.N({.categorie = 35, .debut = 1, .categorieArbre = 35})},
        {b.F(45, 0), b.N({.categorie = 35, .lexie = 256, .debut = 2, .categorieArbre = 41})},
        {b.N({.categorie = 45, .traits = {T(2658)}}),
         b.N({.categorie = 45, .debut = 1, .categorieArbre = 437, .marques = 0x100000})},
    };
    return paires;
}

// A complement before its verb: with the subject before the verb, without
// a subject, before an infinitive, and a refused marked head.
const std::vector<Paire>& PairesAvant()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.Lie(b.N({.categorie = 151, .debut = 2, .modes = 1}), b.F(113, 1), 270),
         b.N({.categorie = 45, .debut = 0, .categorieArbre = 437})},
        {b.N({.categorie = 151, .debut = 1, .modes = 1}), b.N({.categorie = 35, .debut = 0, .categorieArbre = 35})},
        {b.N({.categorie = 151, .debut = 1, .modes = 16}), b.N({.categorie = 45, .debut = 0, .categorieArbre = 437})},
        {b.N({.categorie = 151, .debut = 1, .modes = 1, .marques = 0x10800}),
         b.N({.categorie = 45, .debut = 0, .categorieArbre = 437})},
    };
    return paires;
}

// A manner complement after its head, taken: after a noun head that has
// another adverb 59, after an infinitive of lexeme 110, after a verb of
// lexeme 185 with its subject, and a marked one.
const std::vector<Paire>& PairesManiere()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.Lie(b.F(45, 0), b.N({.categorie = 35, .lexie = 500, .debut = 1}), 59),
         b.N({.categorie = 35, .lexie = 501, .debut = 2})},
        {b.N({.categorie = 151, .lexie = 110, .modes = 16}), b.N({.categorie = 35, .lexie = 798, .debut = 1})},
        {b.Lie(b.N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 16}),
               b.N({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1}), 270),
         b.N({.categorie = 35, .traits = {T(2086)}, .debut = 2})},
        {b.F(45, 0), b.N({.categorie = 45, .debut = 1, .categorieArbre = 437, .marques = 0x100000})},
    };
    return paires;
}

bool Postpose(SArbre* h, SArbre* c)
{
    return VerifieComplementAdverbialPostpose(h, c, false);
}
bool DependantDeVerbe(SArbre* h, SArbre* c)
{
    return VerifieDependantDeVerbe(h, c, true);
}
bool ComplementDeVerbe(SArbre* h, SArbre* c)
{
    return VerifieComplementDeVerbe(h, c, true);
}
bool TempsAntepose(SArbre* h, SArbre* c)
{
    return VerifieComplementTempsAntepose(h, c, true);
}

void BM_GatePostpose(benchmark::State& etat)
{
    Mesure(etat, &Postpose, PairesApres());
}
void BM_GateDependantDeVerbe(benchmark::State& etat)
{
    Mesure(etat, &DependantDeVerbe, PairesAvant());
}
void BM_PlacementComplementDeVerbe(benchmark::State& etat)
{
    Mesure(etat, &ComplementDeVerbe, PairesAvant());
}
void BM_TempsAntepose(benchmark::State& etat)
{
    Mesure(etat, &TempsAntepose, PairesAvant());
}
void BM_AdverbeAntepose(benchmark::State& etat)
{
    Mesure(etat, &VerifieAdverbeAntepose, PairesAvant());
}
void BM_ComplementDeLieu(benchmark::State& etat)
{
    Mesure(etat, &AccepteComplementDeLieu, PairesApres());
}
void BM_Complement66Postpose(benchmark::State& etat)
{
    Mesure(etat, &AccepteComplement66Postpose, PairesApres());
}

void BM_Complement59Postpose(benchmark::State& etat)
{
    Mesure(etat, &AccepteComplement59Postpose, PairesManiere());
}

BENCHMARK(BM_GatePostpose);
BENCHMARK(BM_GateDependantDeVerbe);
BENCHMARK(BM_PlacementComplementDeVerbe);
BENCHMARK(BM_TempsAntepose);
BENCHMARK(BM_AdverbeAntepose);
BENCHMARK(BM_ComplementDeLieu);
BENCHMARK(BM_Complement66Postpose);
BENCHMARK(BM_Complement59Postpose);

}  // namespace

BENCHMARK_MAIN();
