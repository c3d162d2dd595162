// Cooccurrence candidates on a scripted parse tree, against absolute goals:
// three dependants attached to a 64-entry candidate set and the best
// entries chosen (goal: median 10 us), a 20-condition list evaluated on
// a node (goal: 2 us), and a cooccurrence attachment rule (function 9) run
// through the analyser on a head with three open relations, one node built
// for each (goal: 5 us), the same with the object rule of the generated
// table (62, goal: 5 us), and the conditions of the clitic, subject and
// object rules on fixture pairs (goal: 1 us a condition).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CodesCompatibles.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/words/Mot.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"
#include "tests/engine/parse/DependantCoocAdmis.h"

namespace {

using T = TablesCooc;
using E = EcrivainTablesCooc;

void BM_RattacheEtChoisis64Entrees(benchmark::State& state)
{
    E e;
    const uint32_t cond2 = e.ListeSorte4({{2105, 0}, {2536, 0}});
    const uint32_t cond4 = e.ListeSorte4({{2538, 0}});
    e.Remplis(T::kRelations, 40);
    const uint32_t rel = e.ListeRelations({{3, cond2}, {5, cond4}});
    std::vector<E::Record> records;
    for (int i = 0; i < 64; ++i) records.push_back(E::Entree(rel, static_cast<uint8_t>(i % 9)));
    const uint32_t liste = e.ListeRecords(records);
    TablesCoocInstallees installees(e);
    Tas tas{1 << 20, 1 << 20};
    CoocDico* dico = CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 0, 0, 0);
    ArbreScripte arbre;
    NoeudScripte* tete = arbre.Noeud(151);
    NoeudScripte* objet = arbre.Noeud(405);
    NoeudScripte* autre = arbre.Noeud(390);
    NoeudScripte* sujet = arbre.Noeud(117);
    Tas local{1 << 20, 1 << 20};
    for (auto _ : state) {
        // The analyser empties its pool between sentences; a pool that only
        // grew would time the first touch of ever new memory.
        local.Vide();
        SCoocs s(dico, &local);
        SCoocs* r = s.Rattache(S(objet), S(tete), 2, 0, 0, &local, true, true, nullptr);
        if (r != nullptr) r = r->Rattache(S(autre), S(tete), 4, 0, 0, &local, true, true, nullptr);
        if (r != nullptr) r = r->Rattache(S(sujet), S(tete), 0, 0, 0, &local, true, true, nullptr);
        int ratio = 0;
        if (r != nullptr) r->ChoisisMeilleurs(&ratio, false);
        benchmark::DoNotOptimize(ratio);
        if (r == nullptr) state.SkipWithError("attachment refused");
    }
}
BENCHMARK(BM_RattacheEtChoisis64Entrees)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Evalue20Conditions(benchmark::State& state)
{
    E e;
    std::vector<std::pair<uint16_t, uint32_t>> conditions;
    for (int i = 0; i < 20; ++i) conditions.push_back({static_cast<uint16_t>(i % 2 == 0 ? 2312 : 2385), 127});
    const uint32_t liste = e.ListeSorte5(conditions);
    TablesCoocInstallees installees(e);
    ArbreScripte arbre;
    NoeudScripte* tete = arbre.Noeud(151);
    NoeudScripte* n = arbre.Noeud(405);
    LstCondCooc l(liste, 4);
    for (auto _ : state) {
        PoidsCond poids;
        uint16_t code = 0;
        benchmark::DoNotOptimize(l.Evalue(S(n), S(tete), nullptr, &code, 2, &poids));
        benchmark::DoNotOptimize(poids);
    }
}
BENCHMARK(BM_Evalue20Conditions)->Repetitions(9)->ReportAggregatesOnly(true);

// The code compatibility on a mix of the table's lines (goal: 5 ns a call).
void BM_CodeCoocCompatible(benchmark::State& state)
{
    static constexpr uint16_t kCodes[][2] = {{2616, 2626}, {2616, 2452}, {2532, 2534}, {2616, 2627},
                                             {2539, 2459}, {2525, 2455}, {2626, 2627}, {2000, 2001}};
    int i = 0;
    for (auto _ : state) {
        const auto& c = kCodes[i & 7];
        const int k = i & 15;
        benchmark::DoNotOptimize(CodesCompatibles(c[0], c[1], k, (i >> 4) & 1));
        ++i;
    }
}
BENCHMARK(BM_CodeCoocCompatible)->Repetitions(9)->ReportAggregatesOnly(true);

bool ConditionToujours(SArbre* tete, const RegleBinaire*, SArbre* dependant)
{
    return ConditionCoocToujours(tete, dependant);
}

// A verb at the sentence start and a noun after it, leaves of plain
// readings in the analyser's pool; the verb's set has relations 0, 1 and 5
// open.
struct PaireFixe {
    SArbre* tete = nullptr;
    SArbre* dependant = nullptr;
};

PaireFixe PrepareFixe(Analyseur& a, ControleurSansAnalyse& controleur)
{
    a.TerminePhrase();
    PaireFixe p;
    if (!a.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 8)) return p;
    Tas* tas = a.DonneTas();
    auto mot = [tas](uint16_t categorie, int debut) {
        Mot* m = new (tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->MetsPoids(128);
        return m;
    };
    p.tete = new (tas) SArbre(mot(151, 0), tas);
    auto* modele = new (tas) SCoocs(nullptr, tas);
    p.tete->MetsCoocs(new (tas) SCoocs(*modele, 1, 0, 0x23, 0, 0, nullptr));
    p.dependant = new (tas) DependantCoocAdmis(mot(45, 1), tas);
    return p;
}

void BM_RegleCoocTroisRelations(benchmark::State& state)
{
    Analyseur::InitialiseTables();
    Analyseur a;
    Analyseur::Courant courant(&a);
    ControleurSansAnalyse controleur;
    const RegleBinaire regle = {RegleBinaire::Categories(151, 45, 0), 9, 0, 115, 0, 0, &ConditionToujours};
    if (!a.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 8)) state.SkipWithError("no sentence");
    // A fresh sentence now and then: the nodes built pile up in the chart.
    PaireFixe p = PrepareFixe(a, controleur);
    if (p.tete == nullptr) state.SkipWithError("no sentence");
    int n = 0;
    for (auto _ : state) {
        if (++n % 256 == 0) {
            state.PauseTiming();
            p = PrepareFixe(a, controleur);
            state.ResumeTiming();
        }
        DonneCandidatCourant()->Reinitialise();
        const int construits = EssaieCooccurrences(p.tete, p.dependant, &regle, a.DonneTas(), 0, nullptr);
        if (construits != 3) state.SkipWithError("three nodes expected");
        benchmark::DoNotOptimize(construits);
    }
    a.TerminePhrase();
}
BENCHMARK(BM_RegleCoocTroisRelations)->Repetitions(9)->ReportAggregatesOnly(true);

// The record of the generated table with that number (null when absent).
const RegleBinaire* RegleGeneree(uint16_t numero)
{
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    for (std::size_t i = 0; i < nb; ++i)
        if (noms[i].numero == numero) return &regles[i];
    return nullptr;
}

// Rule 62 (the object before its verb, ConditionCoocObjet633) through the
// analyser: its condition, then the relations the set offers.
void BM_RegleCoocObjet633(benchmark::State& state)
{
    Analyseur::InitialiseTables();
    Analyseur a;
    Analyseur::Courant courant(&a);
    ControleurSansAnalyse controleur;
    const RegleBinaire* regle = RegleGeneree(62);
    if (regle == nullptr) {
        state.SkipWithError("no rule 62");
        return;
    }
    PaireFixe p = PrepareFixe(a, controleur);
    int n = 0;
    int construits = 0;
    for (auto _ : state) {
        if (++n % 256 == 0) {
            state.PauseTiming();
            p = PrepareFixe(a, controleur);
            state.ResumeTiming();
        }
        DonneCandidatCourant()->Reinitialise();
        construits = EssaieCooccurrences(p.tete, p.dependant, regle, a.DonneTas(), 0, nullptr);
        benchmark::DoNotOptimize(construits);
    }
    state.counters["noeuds"] = construits;
    a.TerminePhrase();
}
BENCHMARK(BM_RegleCoocObjet633)->Repetitions(9)->ReportAggregatesOnly(true);

// The 39 conditions of the clitic, subject, object, adverb and
// interrogative rules, each once on the fixture pair; the counter gives the
// time of one condition.
void BM_ConditionsSujetsEtClitiques(benchmark::State& state)
{
    Analyseur::InitialiseTables();
    Analyseur a;
    Analyseur::Courant courant(&a);
    ControleurSansAnalyse controleur;
    using Condition = bool (*)(SArbre*, SArbre*);
    static constexpr Condition kConditions[] = {
        &ConditionCoocDependant74Ou75,
        &ConditionCoocSans74Ni75,
        &ConditionCoocDependant367,
        &ConditionCoocSansMarques300000,
        &ConditionCoocSansMarque10000,
        &ConditionCoocSansMarque1000,
        &ConditionCoocParticipeOuVerbe634,
        &ConditionCoocSansBlocageDroit,
        &ConditionCoocDependant117,
        &ConditionCoocGauche150,
        &ConditionCoocImperatif148,
        &ConditionCoocDependant420,
        &ConditionCoocDependantVerbal151,
        &ConditionCoocSansSujetInverse,
        &ConditionCoocSansSujetInverseLibre,
        &ConditionCoocAccordSujet,
        &ConditionCoocGauche149,
        &ConditionCoocImperatif149,
        &ConditionCoocSansTrait1003,
        &ConditionCoocDependant125,
        &ConditionCoocDependantsPronominaux,
        &ConditionCoocGauche148,
        &ConditionCoocLexie117,
        &ConditionCoocObjet633,
        &ConditionCoocAdverbe36,
        &ConditionCoocAdverbe35,
        &ConditionCoocLexie185Marque64,
        &ConditionCoocLexie185Dependant60,
        &ConditionCoocNominal636,
        &ConditionCoocImperatif108,
        &ConditionCoocDependant436,
        &ConditionCoocComplementIntroduit,
        &ConditionCoocNom45,
        &ConditionCoocDependant64,
        &ConditionCoocSujet642,
        &ConditionCoocSujet112,
        &ConditionCoocSujet122,
        &ConditionCoocSujetPronominal113,
        &ConditionCoocInterrogatif,
    };
    constexpr int kNb = static_cast<int>(sizeof(kConditions) / sizeof(kConditions[0]));
    PaireFixe p = PrepareFixe(a, controleur);
    if (p.tete == nullptr) {
        state.SkipWithError("no sentence");
        return;
    }
    for (auto _ : state) {
        int admises = 0;
        for (Condition c : kConditions) {
            DonneCandidatCourant()->Reinitialise();
            admises += c(p.tete, p.dependant) ? 1 : 0;
        }
        benchmark::DoNotOptimize(admises);
    }
    state.counters["par_condition"] =
        benchmark::Counter(kNb, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    a.TerminePhrase();
}
BENCHMARK(BM_ConditionsSujetsEtClitiques)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
