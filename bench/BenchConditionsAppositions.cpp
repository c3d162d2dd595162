// The conditions of the appositions, noun complements, adverbial
// complements, comma pauses, apostrophes and the subject taken up, each on a
// pair of fixture nodes like those of its tests, with an analyser current so
// that the weights and marks are written (goal: each at most 1 us median;
// the comma-pause test of a head, VerifiePauseVirgule, at most 100 ns). No
// peer runs these conditions.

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
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/conditions/ComplementsIntroduits57.h"
#include "engine/rules/conditions/ConditionsAppositions.h"
#include "engine/rules/conditions/PausesVirgules.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int32_t L(int indice)
{
    return 20000 + indice;
}

// Nodes of fixture readings (known lexeme n is L(n)), in one pool.
class Paires {
public:
    Paires()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = static_cast<uint32_t>(L(i));
        ChargeTableLexiesConnues(numeros);
    }
    ~Paires() { OublieTableLexiesConnues(); }
    Paires(const Paires&) = delete;
    Paires& operator=(const Paires&) = delete;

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
        groupe->MetsEtendue(1, 3);
        return groupe;
    }

    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
};

using Condition = bool (*)(SArbre*, SArbre*);
using Construit = std::pair<SArbre*, SArbre*> (*)(Paires&);

void Mesure(benchmark::State& etat, Condition condition, Construit construit)
{
    Paires paires;
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    auto [tete, dependant] = construit(paires);
    CandidatArbre* candidat = DonneCandidatCourant();
    bool accepte = false;
    for (auto _ : etat) {
        candidat->Reinitialise();
        benchmark::DoNotOptimize(tete);
        benchmark::DoNotOptimize(dependant);
        accepte = condition(tete, dependant);
        benchmark::DoNotOptimize(accepte);
    }
    etat.counters["accepte"] = accepte ? 1 : 0;
}

std::pair<SArbre*, SArbre*> Conjonction155(Paires& p)
{
    return {p.N({.categorie = 155, .debut = 1}), p.N({.categorie = 184})};
}
std::pair<SArbre*, SArbre*> Conjonction167(Paires& p)
{
    return {p.N({.categorie = 167}), p.N({.categorie = 184, .debut = 1})};
}
std::pair<SArbre*, SArbre*> Lexie1128(Paires& p)
{
    SArbre* nom = p.N({.categorie = 45, .lexie = 1128, .debut = 1, .categorieArbre = 511});
    return {p.Avec(nom, p.N({.categorie = 53, .traits = {T(1066)}}), 110, 1), p.N({.categorie = 184, .debut = 2})};
}
std::pair<SArbre*, SArbre*> Verbe404(Paires& p)
{
    return {p.N({.categorie = 151, .modes = 1}), p.Introduit(404, 263)};
}
std::pair<SArbre*, SArbre*> Verbe437(Paires& p)
{
    return {p.N({.categorie = 151, .modes = 1}), p.Introduit(437, 284)};
}
std::pair<SArbre*, SArbre*> NomGroupe437(Paires& p)
{
    return {p.N({.categorie = 45, .traits = {T(2553)}}), p.Introduit(437, 642)};
}
std::pair<SArbre*, SArbre*> Nom1202(Paires& p)
{
    return {p.N({.categorie = 45, .traits = {T(1202)}}), p.Introduit(437, 263)};
}
std::pair<SArbre*, SArbre*> Pronom131(Paires& p)
{
    return {p.N({.categorie = 131}), p.N({.categorie = 45, .debut = 1, .categorieArbre = 250})};
}
std::pair<SArbre*, SArbre*> Verbe391(Paires& p)
{
    return {p.N({.categorie = 151, .debut = 1, .modes = 1}),
            p.N({.categorie = 45, .sens = {S(0, 1645)}, .categorieArbre = 391})};
}
std::pair<SArbre*, SArbre*> Falloir79(Paires& p)
{
    return {p.N({.categorie = 151, .lexie = 191, .modes = 1}), p.N({.categorie = 113, .lexie = 79, .debut = 1})};
}
std::pair<SArbre*, SArbre*> Noms511Et514(Paires& p)
{
    return {p.N({.categorie = 45, .categorieArbre = 511}),
            p.N({.categorie = 45, .lexie = 600, .debut = 2, .categorieArbre = 514})};
}
std::pair<SArbre*, SArbre*> Nom1511(Paires& p)
{
    return {p.N({.categorie = 45, .traits = {T(1130)}, .categorieArbre = 511}),
            p.N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 511, .marques = 0x200000})};
}

// The comma-pause test of a head alone.
void MesurePause(benchmark::State& etat, Construit construit, bool apres)
{
    Paires paires;
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    SArbre* tete = construit(paires).first;
    CandidatArbre* candidat = DonneCandidatCourant();
    bool accepte = false;
    for (auto _ : etat) {
        candidat->Reinitialise();
        benchmark::DoNotOptimize(tete);
        accepte = VerifiePauseVirgule(tete, apres);
        benchmark::DoNotOptimize(accepte);
    }
    etat.counters["accepte"] = accepte ? 1 : 0;
}

BENCHMARK_CAPTURE(MesurePause, Conjonction155Avant, &Conjonction155, false);
BENCHMARK_CAPTURE(MesurePause, Conjonction167Apres, &Conjonction167, true);
BENCHMARK_CAPTURE(MesurePause, Lexie1128Apres, &Lexie1128, true);
BENCHMARK_CAPTURE(Mesure, ConditionPauseAvant, &ConditionPauseAvant, &Conjonction155);
BENCHMARK_CAPTURE(Mesure, ConditionPauseApres, &ConditionPauseApres, &Lexie1128);
BENCHMARK_CAPTURE(Mesure, ConditionComplementIntroduit57, &ConditionComplementIntroduit57, &Verbe404);
BENCHMARK_CAPTURE(Mesure, ConditionComplementIntroduit57Lexie284, &ConditionComplementIntroduit57, &Verbe437);
BENCHMARK_CAPTURE(Mesure, ConditionComplementDuNom, &ConditionComplementDuNom, &NomGroupe437);
BENCHMARK_CAPTURE(Mesure, ConditionComplementDuNomCategorise, &ConditionComplementDuNomCategorise, &Nom1202);
BENCHMARK_CAPTURE(Mesure, ConditionPronomIndefini91, &ConditionPronomIndefini91, &Pronom131);
BENCHMARK_CAPTURE(Mesure, ConditionApostrophe, &ConditionApostrophe, &Verbe391);
BENCHMARK_CAPTURE(Mesure, ConditionRepriseDuSujet, &ConditionRepriseDuSujet, &Falloir79);
BENCHMARK_CAPTURE(Mesure, ConditionApostropheNominale, &ConditionApostropheNominale, &Noms511Et514);
BENCHMARK_CAPTURE(Mesure, ExclutApostropheNominale, &ExclutApostropheNominale, &Noms511Et514);
BENCHMARK_CAPTURE(Mesure, AccepteApposition, &AccepteApposition, &Noms511Et514);
BENCHMARK_CAPTURE(Mesure, AccepteApposition122, &AccepteApposition122, &Nom1511);

}  // namespace

BENCHMARK_MAIN();
