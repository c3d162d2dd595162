// The conditions of a number before its noun, of a comma pause, of an
// address, of a word added before a clause, of an element set in relief and
// of an incident element, on fixture pairs like those of their tests, with
// an analyser current. No peer: goal <= 1 us a call for each condition,
// <= 500 ns for the choice of a paused node's category and <= 1 us for the
// refusal test of an incident element through its three parts; each
// benchmark runs its test once on every pair of its list per iteration and
// reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsElementsEnRelief.h"
#include "engine/rules/conditions/ConditionsElementsIncidents.h"
#include "engine/rules/conditions/ConditionsQuantifiantsPauses.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

// A noun after a number, a paused noun, a clause 469 and a verb.
const std::vector<Paire>& PairesNombresPauses()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 45, .debut = 1, .nombre = 2}), b.N({.categorie = 69, .debut = 0, .valeur = 3})},
        {b.N({.categorie = 45, .debut = 2}), b.N({.categorie = 71, .debut = 1, .valeur = 12})},
        {b.N({.categorie = 45, .debut = 0}), b.N({.categorie = 184, .debut = 1})},
        {b.N({.categorie = 151, .debut = 0, .categorieArbre = 469}), b.N({.categorie = 184, .debut = 1})},
        {b.N({.categorie = 36, .debut = 1}), b.N({.categorie = 184, .debut = 0})},
    };
    return paires;
}

// A noun head before an adverb of trait 1025, a clause 464 and an element
// 342 set off by commas; an adverb without the trait (part A's refusals).
const std::vector<Paire>& PairesIncidents()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 45, .debut = 0}), b.N({.categorie = 35, .traits = {T(1025)}, .debut = 1})},
        {b.N({.categorie = 45, .debut = 0}),
         b.N({.categorie = 151, .debut = 1, .categorieArbre = 464, .marques = 0x300000})},
        {b.N({.categorie = 45, .debut = 0, .categorieArbre = 299}),
         b.N({.categorie = 151, .debut = 1, .categorieArbre = 342, .marques = 0x300000})},
        {b.N({.categorie = 45, .debut = 0}), b.N({.categorie = 35, .debut = 1})},
    };
    return paires;
}

// A verb taking up an element before it (a pronoun of function 10), at the
// start and elsewhere.
const std::vector<Paire>& PairesRelief()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.Lie(b.N({.categorie = 151, .debut = 2}), b.N({.categorie = 122, .debut = 1}), 10),
         b.N({.categorie = 45, .debut = 0, .categorieArbre = 514, .marques = 0x100000})},
        {b.Lie(b.N({.categorie = 151, .debut = 3}), b.N({.categorie = 122, .debut = 2}), 10),
         b.N({.categorie = 45, .debut = 1, .categorieArbre = 514, .marques = 0x300000})},
        {b.N({.categorie = 151, .debut = 2}), b.N({.categorie = 45, .debut = 0, .marques = 0x800})},
    };
    return paires;
}

bool ChoisitCategoriePauseAppliquee(SArbre* noeud, SArbre* autre)
{
    return ChoisitCategoriePause(noeud, autre, true);
}

bool VerifieNombreAvecNomSansDrapeau(SArbre* nom, SArbre* nombre)
{
    return VerifieNombreAvecNom(nom, nombre, false);
}

ELVORIN_BANC_CONDITION(AccepteQuantifiant, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteQuantifiantVerifie, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteDeterminantNumeral, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteDeterminantNumeralVerifie, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteComplement193Majuscule, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AcceptePauseAvant, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AcceptePauseApres, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteNumeroDAdresse, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteVilleDAdresse, PairesNombresPauses);
ELVORIN_BANC_CONDITION(AccepteElementAjouteDevant, PairesNombresPauses);
ELVORIN_BANC_CONDITION(VerifieNombreAvecNomSansDrapeau, PairesNombresPauses);
ELVORIN_BANC_CONDITION(ChoisitCategoriePauseAppliquee, PairesNombresPauses);
ELVORIN_BANC_CONDITION(ConditionElementIncident, PairesIncidents);
ELVORIN_BANC_CONDITION(RefuseElementIncident, PairesIncidents);
ELVORIN_BANC_CONDITION(ConditionMiseEnEvidence514, PairesRelief);
ELVORIN_BANC_CONDITION(ConditionMiseEnEvidence633, PairesRelief);
ELVORIN_BANC_CONDITION(ConditionMiseEnEvidenceVerbale, PairesRelief);
ELVORIN_BANC_CONDITION(ConditionMiseEnEvidence634, PairesRelief);

}  // namespace

BENCHMARK_MAIN();
