// The conditions of a relative clause after its antecedent or its verb, and
// of the introducers before the group they introduce, on fixture pairs like
// those of their tests, with an analyser current (the conditions write its
// candidate state) and the participle admission installed. No peer: goal
// <= 500 ns a call for each condition; each benchmark runs its condition
// once on every pair of its list per iteration and reports the time a pair
// (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "base/containers/Tas.h"
#include "bench/PairesConditionsBanc.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

bool ParticipeAdmis(SArbre*)
{
    return true;
}

void MesureRelative(benchmark::State& etat, Condition condition, const std::vector<Paire>& paires)
{
    InstalleEstVerbeParticipeAdmis(&ParticipeAdmis);
    Mesure(etat, condition, paires);
}

// Two conjuncts joined by the coordinator `et`, in a pool of their own.
SArbre* Coordination(SArbre* a, SArbre* et, SArbre* b)
{
    static Tas tas{65536, 65536};
    auto* premier = new (&tas) Coordonnant(a, et, &tas);
    return new (&tas) Coordonnant(premier, b, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
}

// ---- The pairs of each family. ----

// Antecedents at token 0 (a noun of sense 1677, a noun group with its
// epithet, a demonstrative, an indefinite of traits 1432-1436, a proper
// noun of sense 1645, a personal pronoun) and a clause of the category at
// token 1 or 2, neutral or marked.
std::vector<Paire> PairesAntecedents(uint16_t categorie)
{
    Banc& b = DonneBanc();
    const auto relative = [&b, categorie](int debut, uint64_t marques) {
        return b.N({.categorie = 151, .debut = debut, .modes = 1, .categorieArbre = categorie, .marques = marques});
    };
    const std::vector<SArbre*> tetes = {
        b.N({.categorie = 45, .sens = {S(0, 1677)}}),
        b.N({.categorie = 45, .sens = {S(0, 1862)}, .categorieArbre = 511}),
        b.N({.categorie = 121, .lexie = 502, .categorieArbre = 120}),
        b.N({.categorie = 121, .traits = {T(1432), T(1434), T(1436)}, .categorieArbre = 129}),
        b.N({.categorie = 68, .sens = {S(0, 1645)}}),
        b.N({.categorie = 109, .traits = {T(1434)}}),
    };
    std::vector<Paire> paires;
    for (SArbre* t : tetes) {
        paires.push_back({t, relative(1, 0)});
        paires.push_back({t, relative(1, 0x100080)});
        paires.push_back({t, relative(2, 0)});
    }
    return paires;
}

// Verbs at token 1: with a subject on the left, an object on the right, a
// pronoun of category 146; and the clause of the category after them.
std::vector<Paire> PairesVerbes(uint16_t categorie)
{
    Banc& b = DonneBanc();
    SArbre* sujet =
        b.Lie(b.N({.categorie = 151, .debut = 1, .modes = 1}), b.N({.categorie = 45, .categorieArbre = 511}), 270);
    SArbre* objet = b.Lie(b.N({.categorie = 151, .debut = 1, .modes = 16}),
                          b.N({.categorie = 45, .debut = 2, .categorieArbre = 511}), 74);
    SArbre* pronom = b.Lie(objet, b.N({.categorie = 146}), 163);
    SArbre* attribut =
        b.Lie(b.N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1}), b.N({.categorie = 45, .debut = 2}), 45);
    std::vector<Paire> paires;
    for (SArbre* v : {sujet, objet, pronom, attribut}) {
        for (int debut : {3, 4})
            paires.push_back({v, b.N({.categorie = 151, .debut = debut, .modes = 1, .categorieArbre = categorie})});
    }
    return paires;
}

// Introduced groups at token 1-2 of the head category (a bare word, with a
// determiner, with a complement 87 of category 424, marked) and the
// introducer of the category and lexeme at token 0, or after the head at
// token 3 when `apres`.
std::vector<Paire> PairesIntroduits(uint16_t categorie, uint16_t introducteur, int lexie, bool apres = false)
{
    Banc& b = DonneBanc();
    const auto tete = [&b, categorie](int lexieTete, uint64_t marques) {
        return b.N({.categorie = categorie, .lexie = lexieTete, .debut = 2, .nombre = 1, .marques = marques});
    };
    SArbre* determine = b.Lie(tete(776, 0), b.N({.categorie = 53, .debut = 1, .nombre = 2}), 110);
    SArbre* complete = b.Lie(tete(0, 0), b.N({.categorie = 45, .debut = 3, .categorieArbre = 424}), 87);
    const std::vector<SArbre*> tetes = {tete(0, 0), determine, complete, tete(658, 0x100000)};
    std::vector<Paire> paires;
    for (SArbre* t : tetes) {
        const int debut = apres ? t->DonneFin() : 0;
        paires.push_back({t, b.N({.categorie = introducteur, .lexie = lexie, .debut = debut})});
    }
    return paires;
}

// A coordination of two conjuncts of the kinds given, introduced.
std::vector<Paire> PairesCoordinations()
{
    Banc& b = DonneBanc();
    const auto a = [&b](int debut) { return b.N({.categorie = 45, .sens = {S(0, 1677)}, .debut = debut}); };
    const auto c = [&b](int debut) { return b.N({.categorie = 35, .traits = {T(1363)}, .debut = debut}); };
    std::vector<Paire> paires;
    SArbre* prep = b.N({.categorie = 4, .lexie = 642});
    paires.push_back({Coordination(a(1), b.F(155, 2), a(3)), prep});
    paires.push_back({Coordination(a(1), b.F(155, 2), c(3)), prep});
    paires.push_back({Coordination(c(1), b.F(155, 2), c(3)), prep});
    return paires;
}

#define BANC_RELATIVE(condition, paires)                \
    void BM_##condition(benchmark::State& etat)         \
    {                                                   \
        static const std::vector<Paire> liste = paires; \
        MesureRelative(etat, &condition, liste);        \
    }                                                   \
    BENCHMARK(BM_##condition)

BANC_RELATIVE(Cond248Relative482, PairesAntecedents(482));
BANC_RELATIVE(Cond248DemonstratifRelative, PairesAntecedents(454));
BANC_RELATIVE(Cond248Relative487, PairesAntecedents(487));
BANC_RELATIVE(Cond248Relative453, PairesAntecedents(453));
BANC_RELATIVE(Cond248Relative454, PairesAntecedents(454));
BANC_RELATIVE(Cond248Tete286Relative, PairesAntecedents(477));
BANC_RELATIVE(Cond248Classe616Relative487, PairesAntecedents(487));
BANC_RELATIVE(Cond248Pronom129Relative486, PairesAntecedents(486));
BANC_RELATIVE(Cond248Relative480, PairesAntecedents(480));
BANC_RELATIVE(Cond248NomPropreRelative, PairesAntecedents(453));
BANC_RELATIVE(Cond248Relative484, PairesAntecedents(485));
BANC_RELATIVE(Cond248Relative486, PairesAntecedents(486));
BANC_RELATIVE(Cond248Relative, PairesAntecedents(489));
BANC_RELATIVE(Cond248Relative493, PairesAntecedents(493));
BANC_RELATIVE(Cond248Relative624, PairesAntecedents(479));
BANC_RELATIVE(Cond248Relative490, PairesAntecedents(490));
BANC_RELATIVE(Cond248Tete407Relative, PairesAntecedents(455));
BANC_RELATIVE(Cond248PronomRelative, PairesAntecedents(455));
BANC_RELATIVE(Cond249RelativeDuSujet, PairesVerbes(455));
BANC_RELATIVE(Cond250VerbeRelative, PairesVerbes(455));
BANC_RELATIVE(Cond251Relative, PairesAntecedents(489));
BANC_RELATIVE(Cond252SujetMisEnRelief, PairesVerbes(455));

BANC_RELATIVE(Cond224ComplementDeNom, PairesIntroduits(45, 5, 0));
BANC_RELATIVE(Cond224ComplementDeNomTrait1127, PairesIntroduits(45, 5, 0));
BANC_RELATIVE(Cond224PronomOuDeterminant, PairesIntroduits(45, 5, 0));
BANC_RELATIVE(Cond225PrepositionApresNom, PairesIntroduits(45, 43, 0, true));
BANC_RELATIVE(Cond225Preposition4ApresNom, PairesIntroduits(45, 4, 623, true));
BANC_RELATIVE(Cond226InfinitifIntroduit, PairesIntroduits(151, 6, 0));
BANC_RELATIVE(Cond226InfinitifIntroduitPreposition4, PairesIntroduits(151, 4, 0));
BANC_RELATIVE(Cond227PronomRelatifSansFils, PairesIntroduits(145, 6, 0));
BANC_RELATIVE(Cond227Preposition9Accord, PairesIntroduits(45, 9, 0));
BANC_RELATIVE(Cond227Tete556, PairesIntroduits(45, 6, 0));
BANC_RELATIVE(Cond227NomPropre, PairesIntroduits(68, 6, 0));
BANC_RELATIVE(Cond227PronomIndefini133, PairesIntroduits(133, 6, 0));
BANC_RELATIVE(Cond227Nom76, PairesIntroduits(76, 6, 0));
BANC_RELATIVE(Cond227Tete338, PairesIntroduits(45, 6, 0));
BANC_RELATIVE(Cond227Tete386, PairesIntroduits(35, 6, 0));
BANC_RELATIVE(Cond227AdverbeComparatif, PairesIntroduits(36, 6, 0));
BANC_RELATIVE(Cond227PronomIndefini, PairesIntroduits(133, 6, 0));
BANC_RELATIVE(Cond227Cardinal389, PairesIntroduits(69, 6, 0));
BANC_RELATIVE(Cond227ComplementDeNom, PairesIntroduits(45, 6, 0));
BANC_RELATIVE(Cond227ComplementNominal276, PairesIntroduits(45, 6, 0));
BANC_RELATIVE(Cond228Enumeration, PairesIntroduits(45, 4, 0, true));
BANC_RELATIVE(Cond229GroupePrepositionnel, PairesIntroduits(45, 6, 0));
BANC_RELATIVE(Cond230CoordinationIntroduite, PairesCoordinations());
BANC_RELATIVE(Cond231Presentatif, PairesIntroduits(45, 49, 0));

}  // namespace

BENCHMARK_MAIN();
