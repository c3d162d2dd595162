// The conditions of the complements of nouns, noun groups and adjectives
// (functions 84 to 87), each on a pair of fixture nodes like those of its
// tests, with an analyser current so that the weights and marks are written
// (goal: each at most 500 ns median). The rule table's analysis of whole
// sentences, generated table beside the analyser's own, is
// bench_reglesbinaires (BM_AnalyseTableEssai, BM_AnalyseTableGeneree).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Times rule conditions one at a time: each registration at the end hands Mesure a condition and a
// builder of the node pair it runs on. Mesure sets up a fresh pool and a current analyser, builds
// the pair once outside the timed loop, then calls the condition on the same two nodes at every
// iteration. The builders give small lexeme indices, which become lexicon numbers through the same
// offset that fills the table of known lexemes, so both sides agree. The last answer goes out as a
// counter.
constexpr int32_t L(int indice)
{
    // Index 1112 gives 21112. The offset keeps known numbers, from 20001 up, apart from the 7 that
    // N gives a node without a known lexeme.
    return 20000 + indice;
}

// Nodes of fixture readings (known lexeme n is L(n)), in one pool.
class Paires {
public:
    // The table must be loaded before a condition runs. Index 0 keeps number 0, since it stands
    // for no lexeme here.
    Paires()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = static_cast<uint32_t>(L(i));
        ChargeTableLexiesConnues(numeros);
    }
    // The table lives outside the object, so destroying one Paires clears it for any other still
    // alive: keep one at a time.
    ~Paires() { OublieTableLexiesConnues(); }
    Paires(const Paires&) = delete;
    Paires& operator=(const Paires&) = delete;

    // Zero means "not set" in two fields: lexie 0 gives the number 7, and categorieArbre 0 leaves
    // the node the category it was built with.
    struct Tete {
        uint16_t categorie = 45;
        int lexie = 0;
        std::vector<TraitLexie> traits = {};
        std::vector<SememeLexie> sens = {};
        int debut = 0;
        uint16_t modes = 0;
        uint16_t categorieArbre = 0;
        uint64_t marques = 0;
    };
    SArbre* N(const Tete& t)
    {
        // The reading keeps the address of this element, so the container must not move its
        // elements when it grows; a deque's emplace_back leaves them in place, a vector's might
        // not.
        lexies.emplace_back(&tas, t.categorie, t.traits, t.sens, t.lexie != 0 ? L(t.lexie) : 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(t.debut, t.debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->modes = t.modes;
        auto* n = new (&tas) SArbre(m, &tas);
        if (t.categorieArbre != 0) n->MetsCategorie(t.categorieArbre);
        n->MetsMarques(t.marques);
        return n;
    }
    // A child kept at its own span, left (sorte 1) or right (2) of the head.
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        noeud->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0);
        return noeud;
    }
    // A group of category `categorie` over [1, 3) introduced by lexeme
    // `introducteur` (function 223).
    SArbre* Introduit(uint16_t categorie, int introducteur)
    {
        SArbre* groupe = N({.categorie = 45, .debut = 2, .categorieArbre = categorie});
        groupe = Avec(groupe, N({.categorie = 5, .lexie = introducteur, .debut = 1}), 223, 1);
        // Covers tokens 1 and 2, the introducing word and the noun, so the group directly follows
        // a head at token 0.
        groupe->MetsEtendue(1, 3);
        return groupe;
    }

    // Declared before lexies, so it is destroyed after them; they are built on this pool.
    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
};

using Condition = bool (*)(SArbre*, SArbre*);
using Construit = std::pair<SArbre*, SArbre*> (*)(Paires&);

void Mesure(benchmark::State& etat, Condition condition, Construit construit)
{
    Paires paires;
    Analyseur analyseur;
    // Must come before DonneCandidatCourant, which takes the candidate of the current analyser.
    Analyseur::Courant courant(&analyseur);
    auto [tete, dependant] = construit(paires);
    CandidatArbre* candidat = DonneCandidatCourant();
    bool accepte = false;
    for (auto _ : etat) {
        // The condition writes to the candidate, so without this reset each call would start from
        // the previous call's weights and marks. The reset is part of the measured time.
        candidat->Reinitialise();
        // Makes the compiler treat both pointers as used and possibly changed, so it can't compute
        // the call once ahead of the loop.
        benchmark::DoNotOptimize(tete);
        benchmark::DoNotOptimize(dependant);
        accepte = condition(tete, dependant);
        benchmark::DoNotOptimize(accepte);
    }
    // Holds the last iteration's answer. A refusal shows as 0 and doesn't fail the run, so check
    // it when a time drops: a refused pair may have ended early.
    etat.counters["accepte"] = accepte ? 1 : 0;
}

std::pair<SArbre*, SArbre*> Adjectif1112(Paires& p)
{
    return {p.N({.categorie = 51, .lexie = 1112}), p.N({.categorie = 151, .debut = 1, .categorieArbre = 469})};
}
std::pair<SArbre*, SArbre*> AdjectifTrait2481(Paires& p)
{
    return {p.N({.categorie = 51, .traits = {T(2481)}, .debut = 1}),
            p.N({.categorie = 151, .debut = 2, .modes = 1, .categorieArbre = 343})};
}
std::pair<SArbre*, SArbre*> NomSens1645(Paires& p)
{
    return {p.N({.categorie = 45, .sens = {S(0, 1645)}}), p.Introduit(469, 5)};
}
std::pair<SArbre*, SArbre*> NomProposition284(Paires& p)
{
    return {p.N({.categorie = 45, .debut = 0}), p.Introduit(436, 284)};
}
std::pair<SArbre*, SArbre*> NomTrait2532(Paires& p)
{
    return {p.N({.categorie = 45, .traits = {T(2532)}}),
            p.N({.categorie = 151, .debut = 3, .modes = 16, .categorieArbre = 424})};
}
std::pair<SArbre*, SArbre*> Lexie696Nombre(Paires& p)
{
    // The head spans two words, the number at token 0 on the left of the noun at token 1; the
    // dependent follows with its introducer at token 2 and its number at token 3.
    SArbre* tete =
        p.Avec(p.N({.categorie = 45, .lexie = 696, .debut = 1, .categorieArbre = 511}), p.N({.categorie = 71}), 110, 1);
    SArbre* nombre = p.Avec(p.N({.categorie = 71, .debut = 3, .categorieArbre = 437}),
                            p.N({.categorie = 5, .lexie = 335, .debut = 2}), 223, 1);
    return {tete, nombre};
}
std::pair<SArbre*, SArbre*> NomPropre1677(Paires& p)
{
    return {p.N({.categorie = 68, .sens = {S(0, 1677)}}), p.N({.categorie = 45, .debut = 2, .categorieArbre = 437})};
}
std::pair<SArbre*, SArbre*> NomTrait1185(Paires& p)
{
    SArbre* groupe = p.Avec(p.N({.categorie = 45, .debut = 3, .categorieArbre = 407}),
                            p.N({.categorie = 53, .traits = {T(1066)}, .debut = 2}), 110, 1);
    return {p.N({.categorie = 45, .traits = {T(1185)}}), groupe};
}

std::pair<SArbre*, SArbre*> NomGroupe407(Paires& p)
{
    // The same dependent serves the next two builders, so only the head differs: a plain noun
    // here, then one with sense 1711, then a node of category 68.
    return {p.N({.categorie = 45}), p.Introduit(407, 5)};
}
std::pair<SArbre*, SArbre*> NomSemantique1711(Paires& p)
{
    return {p.N({.categorie = 45, .sens = {S(0, 1711)}}), p.Introduit(407, 5)};
}
std::pair<SArbre*, SArbre*> NomPropreGroupe(Paires& p)
{
    return {p.N({.categorie = 68}), p.Introduit(407, 5)};
}
std::pair<SArbre*, SArbre*> NomGroupe390(Paires& p)
{
    return {p.N({.categorie = 45, .traits = {T(1202)}}), p.Introduit(390, 5)};
}

// The second argument only names the case, reported as Mesure/Cond85ComplementDuNom; the last two
// are passed to Mesure after the state.
BENCHMARK_CAPTURE(Mesure, Cond85ComplementDuNom, &Cond85ComplementDuNom, &NomGroupe407);
BENCHMARK_CAPTURE(Mesure, Cond85ComplementSelonTraitsTete, &Cond85ComplementSelonTraitsTete, &NomSemantique1711);
BENCHMARK_CAPTURE(Mesure, Cond85NomPropre636, &Cond85NomPropre636, &NomPropreGroupe);
BENCHMARK_CAPTURE(Mesure, Cond85Nom390Trait1202, &Cond85Nom390Trait1202, &NomGroupe390);
BENCHMARK_CAPTURE(Mesure, Cond84Lexie1112, &Cond84Lexie1112, &Adjectif1112);
BENCHMARK_CAPTURE(Mesure, Cond84AdjectifProposition, &Cond84AdjectifProposition, &AdjectifTrait2481);
BENCHMARK_CAPTURE(Mesure, Cond86NomPropositionIntroduite, &Cond86NomPropositionIntroduite, &NomSens1645);
BENCHMARK_CAPTURE(Mesure, Cond87NomProposition436, &Cond87NomProposition436, &NomProposition284);
BENCHMARK_CAPTURE(Mesure, Cond87NomTrait2532, &Cond87NomTrait2532, &NomTrait2532);
BENCHMARK_CAPTURE(Mesure, Cond85Lexie696Nombre, &Cond85Lexie696Nombre, &Lexie696Nombre);
BENCHMARK_CAPTURE(Mesure, Cond85NomPropre437, &Cond85NomPropre437, &NomPropre1677);
BENCHMARK_CAPTURE(Mesure, Cond85NomTrait1185, &Cond85NomTrait1185, &NomTrait1185);

}  // namespace

BENCHMARK_MAIN();
