// The shared node tests of the rule conditions on fixture nodes, with an
// analyser current so that the weightings are written; absolute goals (no
// peer exists): a known-lexeme row <= 5 ns, a pair or position test
// <= 20 ns, a weighting helper <= 50 ns (medians).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/PonderationsSurDecisions.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Each benchmark builds its own Noeuds fixture, makes small trees with N and Avec, and hands
// Mesure a lambda that calls one predicate or weighting helper on them. The fixture loads the
// known-lexeme table and makes its analyser current, so it has to exist before Mesure fetches the
// current candidate and must outlive the loop. Tree building stays outside the timed loop, and the
// same nodes serve every pass. Coordinations are also focused before the measurement and released
// after it.
constexpr int32_t L(int indice)
{
    return 20000 + indice;
}

// Nodes of fixture readings (known lexeme n is L(n)) in one pool, with the
// known-lexeme table loaded and an analyser current.
class Noeuds {
public:
    Noeuds()
    {
        // Index 0 keeps the number 0 because the loop starts at 1; index 272, for example,
        // receives 20272.
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = static_cast<uint32_t>(L(i));
        ChargeTableLexiesConnues(numeros);
    }
    // The table is loaded through a free function and is not a member, so it has to be dropped by
    // hand. This body runs before the members are destroyed.
    ~Noeuds() { OublieTableLexiesConnues(); }
    // A copy would drop the table a second time, and its nodes would still point into the first
    // fixture's pool and lexemes.
    Noeuds(const Noeuds&) = delete;
    Noeuds& operator=(const Noeuds&) = delete;

    // The benchmarks fill this with designated initialisers, which must follow the declaration
    // order; moving a field breaks calls such as {.categorie = 53, .debut = 2, .nombre = 2}.
    struct Tete {
        uint16_t categorie = 45;
        int lexie = 0;
        std::vector<TraitLexie> traits = {};
        int debut = 0;
        uint16_t genre = 0, nombre = 0, personnes = 0, modes = 0;
        uint16_t categorieArbre = 0;
    };
    // Builds a lexeme, then a one-position word on it, then a tree node on the word. Word and node
    // live in the pool and are not deleted one by one; the pointer is valid only as long as the
    // fixture.
    SArbre* N(const Tete& t)
    {
        // Lexeme 0 means "none of the known ones": it gets number 7, which lies below the loaded
        // range starting at 20001. The deque matters, since emplace_back leaves earlier elements
        // in place and words keep pointers to them.
        lexies.emplace_back(&tas, t.categorie, t.traits, std::vector<SememeLexie>{}, t.lexie != 0 ? L(t.lexie) : 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(t.debut, t.debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = t.genre;
        m->nombre = t.nombre;
        m->personnes = t.personnes;
        m->modes = t.modes;
        auto* n = new (&tas) SArbre(m, &tas);
        // Zero leaves the category the node got at construction; another value changes the node
        // but not its word's lexeme.
        if (t.categorieArbre != 0) n->MetsCategorie(t.categorieArbre);
        return n;
    }
    // Returns the head, so calls can be nested. In these fixtures sorte is 2 for a child placed
    // after its head and 1 otherwise.
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        noeud->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0);
        return noeud;
    }

    // The declaration order counts: the lexemes are built on the pool and courant holds the
    // analyser's address, so destruction in reverse releases courant first and the pool last.
    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

// One test on one node, the candidate fresh each time.
template <class Test>
void Mesure(benchmark::State& etat, Test test)
{
    CandidatArbre* candidat = DonneCandidatCourant();
    bool resultat = false;
    for (auto _ : etat) {
        // Without this reset a weighting would build on the previous pass; a helper that halved
        // the factor would see 128, then 64, then 32. Nothing else is restored between passes.
        candidat->facteurPoids = 128;
        resultat = test();
        benchmark::DoNotOptimize(resultat);
    }
    // Shows the last result, to check that the fixture took the intended branch. It says nothing
    // for lambdas that end in a plain "return true".
    etat.counters["vrai"] = resultat ? 1 : 0;
}

// ---- Known-lexeme rows ----

void BM_LigneLexieSeule(benchmark::State& etat)
{
    Noeuds n;
    SArbre* noeud = n.N({.lexie = 272});
    Mesure(etat, [&] {
        // Makes the compiler assume the pointer may have changed, so the call cannot be computed
        // once and moved out of the loop.
        benchmark::DoNotOptimize(noeud);
        return NoyauEstLexie272(noeud);
    });
}
BENCHMARK(BM_LigneLexieSeule);

void BM_LigneQuatreLexiesManquees(benchmark::State& etat)
{
    Noeuds n;
    // The node carries 21043, next to 1042 but equal to none of the four lexemes, so no comparison
    // can succeed early.
    SArbre* noeud = n.N({.lexie = 1043});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(noeud);
        return EstLexie185_922_1056_1042(noeud);
    });
}
BENCHMARK(BM_LigneQuatreLexiesManquees);

void BM_LigneLexieEtComplement(benchmark::State& etat)
{
    Noeuds n;
    // The complement uses function 193, the second of the two alternatives, so a test on 36 alone
    // would not match.
    SArbre* noeud = n.Avec(n.N({.lexie = 673}), n.N({.debut = 1}), 193, 2);
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(noeud);
        return EstLexie673AvecComplement36Ou193(noeud);
    });
}
BENCHMARK(BM_LigneLexieEtComplement);

// ---- Pair and position tests ----

void BM_GenresIncompatibles(benchmark::State& etat)
{
    Noeuds n;
    SArbre* a = n.N({.genre = 1});
    SArbre* b = n.N({.debut = 1, .genre = 2});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(a);
        return GenresIncompatibles(a, b);
    });
}
BENCHMARK(BM_GenresIncompatibles);

void BM_MemeLexie(benchmark::State& etat)
{
    Noeuds n;
    // Each N call creates its own lexeme object, so the two nodes share the number 20300 but not
    // the lexeme's address.
    SArbre* a = n.N({.lexie = 300});
    SArbre* b = n.N({.lexie = 300, .debut = 1});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(a);
        return MemeLexie(a, b);
    });
}
BENCHMARK(BM_MemeLexie);

void BM_DelimiteursAssortis(benchmark::State& etat)
{
    Noeuds n;
    SArbre* a = n.N({.categorie = 189});
    SArbre* b = n.N({.categorie = 189, .debut = 2});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(a);
        return DelimiteursAssortis(a, b);
    });
}
BENCHMARK(BM_DelimiteursAssortis);

void BM_VerifiePersonneAuPresent(benchmark::State& etat)
{
    Noeuds n;
    SArbre* verbe = n.N({.categorie = 151});
    SArbre* sujet = n.N({.categorie = 108});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(verbe);
        return VerifiePersonneAuPresent(verbe, sujet, 1, 1, 2, 4, 2, 4);
    });
}
BENCHMARK(BM_VerifiePersonneAuPresent);

void BM_VerifieSujetOuAjouteMarque64(benchmark::State& etat)
{
    Noeuds n;
    SArbre* verbe = n.N({.categorie = 151, .modes = 1});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(verbe);
        return VerifieSujetOuAjouteMarque64(verbe);
    });
}
BENCHMARK(BM_VerifieSujetOuAjouteMarque64);

void BM_DernierCoordonneASujetNonMarque(benchmark::State& etat)
{
    Noeuds n;
    // A coordination is built in two steps: the first conjunct with its conjunction (positions 0
    // and 1), then that whole with the second conjunct at position 2.
    auto* premier = new (&n.tas) Coordonnant(n.N({.categorie = 151}), n.N({.categorie = 157, .debut = 1}), &n.tas);
    auto* k = new (&n.tas) Coordonnant(premier, n.N({.categorie = 151, .debut = 2}), Coordonnant::kFonctionConjoint, 2,
                                       false, false, false, false, 2, &n.tas);
    k->Focalise(1);
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(k);
        return DernierCoordonneASujetNonMarque(k);
    });
    // Undoes Focalise while the fixture, whose pool holds k, is still alive.
    k->Relache();
}
BENCHMARK(BM_DernierCoordonneASujetNonMarque);

// ---- Weightings ----

void BM_PondereSelonSujet270(benchmark::State& etat)
{
    Noeuds n;
    SArbre* verbe = n.Avec(n.N({.categorie = 151, .debut = 1}), n.N({.categorie = 45, .personnes = 2}), 270, 1);
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(verbe);
        PondereSelonSujet270(verbe);
        return true;
    });
}
BENCHMARK(BM_PondereSelonSujet270);

void BM_PondereDeterminantsDiscordants(benchmark::State& etat)
{
    Noeuds n;
    // Only the determiners carry a number, 1 against 2, with no bit in common; the heads keep 0,
    // so the discord can come only from the children.
    SArbre* a = n.Avec(n.N({.debut = 1}), n.N({.categorie = 53, .nombre = 1}), 110, 1);
    SArbre* b = n.Avec(n.N({.debut = 3}), n.N({.categorie = 53, .debut = 2, .nombre = 2}), 110, 1);
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(a);
        return PondereDeterminantsDiscordants(a, b);
    });
}
BENCHMARK(BM_PondereDeterminantsDiscordants);

void BM_PondereSiNominal583Ou292(benchmark::State& etat)
{
    Noeuds n;
    // The node's category becomes 456 while its lexeme keeps the default 45.
    SArbre* a = n.N({.categorieArbre = 456});
    SArbre* b = n.N({.debut = 1});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(a);
        return PondereSiNominal583Ou292(a, b);
    });
}
BENCHMARK(BM_PondereSiNominal583Ou292);

void BM_PondereSelonComplements248_206_87(benchmark::State& etat)
{
    Noeuds n;
    SArbre* a = n.Avec(n.N({.categorie = 151}), n.N({.categorie = 151, .debut = 1, .modes = 16}), 206, 2);
    SArbre* b = n.N({.debut = 3});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(a);
        return PondereSelonComplements248_206_87(a, b);
    });
}
BENCHMARK(BM_PondereSelonComplements248_206_87);

void BM_PondereSelonDeterminantCoordonne(benchmark::State& etat)
{
    Noeuds n;
    // Head and determiner share the same start position here; the calls with 0 and 2 leave
    // position 1 to the conjunction.
    auto determine = [&](int debut) {
        return n.Avec(n.N({.debut = debut}), n.N({.categorie = 53, .traits = {T(1066)}, .debut = debut}), 110, 1);
    };
    auto* premier = new (&n.tas) Coordonnant(determine(0), n.N({.categorie = 157, .debut = 1}), &n.tas);
    auto* k = new (&n.tas)
        Coordonnant(premier, determine(2), Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &n.tas);
    SArbre* autre = n.N({.categorie = 51, .debut = 4});
    k->Focalise(1);
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(k);
        return PondereSelonDeterminantCoordonne(k, autre, false);
    });
    k->Relache();
}
BENCHMARK(BM_PondereSelonDeterminantCoordonne);

void BM_PondereAccordDeCoordination(benchmark::State& etat)
{
    Noeuds n;
    // Both conjuncts and the dependant have gender 1 and number 1, so the whole coordination
    // agrees.
    auto* premier =
        new (&n.tas) Coordonnant(n.N({.genre = 1, .nombre = 1}), n.N({.categorie = 157, .debut = 1}), &n.tas);
    auto* k = new (&n.tas) Coordonnant(premier, n.N({.debut = 2, .genre = 1, .nombre = 1}),
                                       Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &n.tas);
    SArbre* dependant = n.N({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1});
    k->Focalise(1);
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(k);
        PondereAccordDeCoordination(k, dependant);
        return true;
    });
    k->Relache();
}
BENCHMARK(BM_PondereAccordDeCoordination);

void BM_PondereSiDescendantDroitAccorde(benchmark::State& etat)
{
    Noeuds n;
    // Gender 2 and number 1 sit on the right-hand child and on autre, not on the verb, so the
    // agreement has to be found by going down from the verb.
    SArbre* complement = n.N({.debut = 1, .genre = 2, .nombre = 1});
    SArbre* verbe = n.Avec(n.N({.categorie = 151}), complement, 52, 2);
    SArbre* autre = n.N({.categorie = 51, .debut = 3, .genre = 2, .nombre = 1});
    Mesure(etat, [&] {
        benchmark::DoNotOptimize(verbe);
        PondereSiDescendantDroitAccorde(verbe, autre);
        return true;
    });
}
BENCHMARK(BM_PondereSiDescendantDroitAccorde);

}  // namespace

// Defines main, so it must stay outside the anonymous namespace; it runs the benchmarks registered
// above.
BENCHMARK_MAIN();
