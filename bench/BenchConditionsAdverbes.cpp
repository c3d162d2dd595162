// The conditions of the sentence end and of the adverbial and comparative
// rules on fixture pairs like those of their tests, with an analyser
// current. No peer: goal <= 1 us a call for each condition; each benchmark
// runs its condition once on every pair of its list per iteration and
// reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsAdverbes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

// An adverb head before an adverb, a group introduced by lexeme 166, a
// marked adverb and a clause.
const std::vector<Paire>& PairesAdverbes()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 35, .debut = 0}), b.N({.categorie = 35, .traits = {T(375)}, .debut = 1})},
        {b.N({.categorie = 35, .traits = {T(2537)}, .debut = 0}),
         b.Lie(b.N({.categorie = 45, .debut = 2, .categorieArbre = 404}),
               b.N({.categorie = 4, .lexie = 166, .debut = 1}), 227)},
        {b.N({.categorie = 35, .debut = 0}), b.N({.categorie = 35, .debut = 1, .marques = 0x100000})},
        {b.N({.categorie = 35, .debut = 0, .marques = 0x20000}),
         b.N({.categorie = 151, .debut = 1, .categorieArbre = 469})},
    };
    return paires;
}

// A statement before its final sign, a noun before a colon, a head with
// its ellipsis before a noun.
const std::vector<Paire>& PairesFins()
{
    Banc& b = DonneBanc();
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 45, .categorieArbre = 506}), b.N({.categorie = 180, .debut = 1})},
        {b.N({.categorie = 45, .debut = 1}), b.N({.categorie = 185, .debut = 2})},
        {b.N({.categorie = 151, .modes = 2, .categorieArbre = 469}), b.N({.categorie = 180, .debut = 1})},
    };
    return paires;
}

ELVORIN_BANC_CONDITION(ConditionFonction238A, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction238B, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction98, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction91, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction143A, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction143B, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction23A, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction23B, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction32, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction23Et18, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction27, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction123, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction19A, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction19B, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction86, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction169, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction25, PairesAdverbes);
ELVORIN_BANC_CONDITION(ConditionFonction69, PairesAdverbes);
ELVORIN_BANC_CONDITION(AdverbesSEnchainent, PairesAdverbes);
ELVORIN_BANC_CONDITION(VerifieFinDePhrase, PairesFins);
ELVORIN_BANC_CONDITION(VerifieSuiteDePointsDeSuspension, PairesFins);
ELVORIN_BANC_CONDITION(VerifieSuiteDePonctuation, PairesFins);

}  // namespace

BENCHMARK_MAIN();
