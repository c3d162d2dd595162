// The hand-written conditions of the addresses, fronted and incidental
// elements, detached elements, coordination links, approximations, framing
// quotes and determiners of other heads, called as the analyser calls them
// (through the generated rule table) on fixture pairs made from the
// categories of their first rules, plain and with a child on each side.
// No peer: goal <= 500 ns a call for each condition (par_paire).

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/words/ClassesCategories.h"

namespace {

using paires_conditions::Banc;
using paires_conditions::DonneBanc;

// Each name is compared as text with the condition names of the generated rules, so the compiler
// does not catch a misspelt or renamed entry: its benchmark is still registered, then reports an
// error when it runs.
constexpr const char* kConditions[] = {
    "Cond5Ville218_219_269",
    "Cond5NomDevantAdresse",
    "Cond5VilleEnFinDAdresse",
    "Cond6AdverbeDevantPossessif",
    "Cond7GroupeApresComplement391",
    "Cond8DeterminantApresGroupeIntroduit",
    "Cond10ElementAntepose",
    "Cond13NomOuAdjectifApresVerbe",
    "Cond16AdverbeDevantIntroducteur1151",
    "Cond17AdverbeComparatifDevantVerbe",
    "Cond18AdverbeCorrelatifDevantAdverbe468",
    "Cond19IncidentDevantAdjectif",
    "Cond19ElementIncident",
    "Cond19ElementIncidentQuantite",
    "Cond110ArticlePronomPossessif",
    "Cond110DeterminantMasculinSingulier",
    "Cond110DeterminantNoeud298",
    "Cond110AdjectifIndefiniParticipe545",
    "Cond110DeterminantCardinal255",
    "Cond110DeterminantCoordination",
    "Cond111DeterminantTrait1072Ou1068",
    "Cond112AdjectifLexie716ApresNegation",
    "Cond114DeterminantPronomIndefini",
    "Cond115DeterminantPartitif",
    "Cond119DeterminantDegre",
    "Cond120DeterminantNoeud257",
    "Cond139AdjectifDetache",
    "Cond139GroupeNominalDetache",
    "Cond139ParticipeDetache",
    "Cond155ParticipeDetache",
    "Cond141AdverbeInterrogatif",
    "Cond142Coordination599",
    "Cond147ConjonctionEnFin",
    "Cond147ConjonctionSansComplement28",
    "Cond147PronomLexie200Pluriel",
    "Cond147Ensemble591Nominal",
    "Cond148AdverbeCoordonne",
    "Cond149Lexie117Coordonne",
    "Cond150ConjonctionApres287",
    "Cond150NumeralCoordonne",
    "Cond151DeterminantCoordonne",
    "Cond153Lexie1137Coordonne",
    "Cond145ApproximationNom",
    "Cond145ApproximationNombre",
    "Cond154ComplementExclamatif",
    "Cond156Ordinal186",
    "Cond156DeterminantAccole",
    "Cond156DeterminantExclamatif",
    "Cond156PronomOuAdverbeQue",
    "Cond156ConjonctionSansLexie373",
    "Cond156ConjonctionLexie373",
    "Cond156AdverbePreposition",
    "Cond156Lexie976",
    "Cond156AdjectifNomInterjection",
    "Cond156Noeud391",
    "Cond157AdjectifAppose",
    "Cond159Encadre",
    "Cond159GuillemetOuvrant",
    "Cond159GuillemetsAppaires",
    "Cond160GuillemetFermant",
    "Cond160GuillemetsAppaires",
    "Cond147ConjonctionEnDebut",
};

// The rule travels with its two nodes because the condition takes it as an argument. It points
// into the generated table and is not owned here.
struct PaireRegle {
    const RegleBinaire* regle;
    SArbre* tete;
    SArbre* dependant;
};

// A leaf needs a definite category, so a rule open to all categories gets 45; any other value
// passes through unchanged.
uint16_t CategorieFeuille(uint16_t c)
{
    return c == RegleBinaire::kToutesCategories ? 45 : c;
}

// Up to three rules of the condition, each with a plain pair and one whose
// head has a child on the dependant's side and another on the far side.
std::vector<PaireRegle> Paires(const char* condition)
{
    Banc& b = DonneBanc();
    std::size_t nb = 0;
    // The rules and their names are parallel arrays read with the same index, and nb, the number
    // of rules, bounds both.
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    std::vector<PaireRegle> paires;
    int vues = 0;
    for (std::size_t i = 0; i < nb && vues < 3; ++i) {
        // A rule may have no condition name, so null is ruled out before strcmp reads it.
        if (noms[i].condition == nullptr || std::strcmp(noms[i].condition, condition) != 0) continue;
        ++vues;
        const RegleBinaire* r = &regles[i];
        const uint16_t ct = CategorieFeuille(r->DonneCategorieTete());
        const uint16_t cd = CategorieFeuille(r->DonneCategorieDependant());
        // The lower position goes to whichever node the rule puts on the left. With the head on
        // the left, the head is at token 1 and the dependant at token 3, which leaves token 2 for
        // a child between them.
        const int debutTete = r->teteAGauche ? 1 : 3;
        const int debutDependant = r->teteAGauche ? 3 : 1;
        paires.push_back({r, b.N({.categorie = ct, .debut = debutTete, .modes = 1}),
                          b.N({.categorie = cd, .debut = debutDependant})});
        // A new head is built so that the one in the plain pair stays without children. With the
        // head on the left, this pair fills tokens 0 to 4: the 53 at 0, the head at 1, the 35 at
        // 2, the dependant at 3 and its own child at 4.
        SArbre* tete = b.Lie(b.N({.categorie = ct, .debut = debutTete, .modes = 1}), b.F(35, r->teteAGauche ? 2 : 4),
                             r->teteAGauche ? 74 : 23);
        tete = b.Lie(tete, b.F(53, r->teteAGauche ? 0 : 2), 110);
        paires.push_back(
            {r, tete, b.Lie(b.N({.categorie = cd, .debut = debutDependant}), b.F(45, debutDependant + 1), 137)});
    }
    return paires;
}

void MesureCondition(benchmark::State& etat, const char* condition)
{
    InitialiseClassesCategories();
    // This list must not be static: one function serves all the conditions, and a static list
    // would keep the rules of the first one measured. It is rebuilt on each call, before the timed
    // loop.
    const std::vector<PaireRegle> paires = Paires(condition);
    if (paires.empty()) {
        etat.SkipWithError("no rule names the condition");
        return;
    }
    Banc& banc = DonneBanc();
    // The analyser is made current before the current candidate is asked for, and this object
    // stays alive until the loop has ended.
    Analyseur::Courant courant(&banc.analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    // The fixtures use positions up to 4, hence five tokens.
    c->nbJetons = 5;
    for (auto _ : etat) {
        for (const PaireRegle& p : paires) {
            // Clears what the previous condition wrote in the candidate, so that each call starts
            // from the same state. The reset is inside the timed loop and counts in par_paire.
            c->Reinitialise();
            // The condition is called through the pointer in the rule without a null test, so a
            // rule that names a condition must also carry its function.
            benchmark::DoNotOptimize(p.regle->condition(p.tete, p.regle, p.dependant));
        }
    }
    // The library multiplies the number of pairs by the iterations, divides by the time and
    // inverts the result. Six pairs over 1,000,000 iterations in 1.2 s make 5,000,000 pairs a
    // second, shown as 200 ns.
    etat.counters["par_paire"] =
        benchmark::Counter(static_cast<double>(paires.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Registration happens while this constant is initialised, before the main supplied by
// BENCHMARK_MAIN looks for benchmarks to run.
const bool kInscrits = [] {
    for (const char* condition : kConditions)
        benchmark::RegisterBenchmark((std::string("BM_") + condition).c_str(), &MesureCondition, condition);
    return true;
}();

}  // namespace
BENCHMARK_MAIN();
