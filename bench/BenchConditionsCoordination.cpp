// The coordination conditions (coordinating words, noun conjuncts,
// correlatives) on fixture pairs like those of their tests, with an
// analyser current (the conditions write its candidate state): goal <= 500
// ns a call for each; each benchmark runs its condition on every pair of
// its list per iteration and reports the time a pair (par_paire). Then the
// analysis of an enumeration of five noun groups beside one of two, on the
// compiled lexicon with the generated rule table (goal: at most twice the
// time; the ratio is reported); skipped without the lexicon.

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PairesConditionsBanc.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/BaseRegles.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using paires_conditions::Condition;
using paires_conditions::Paire;

// The pool and records of the pairs, and the analyser current while they
// run. Readings at token `debut`, of the category, with the traits.
class Banc {
public:
    SArbre* F(uint16_t categorie, int debut, std::vector<TraitLexie> traits = {})
    {
        mesLexies.emplace_back(&monTas, categorie, std::move(traits));
        auto* m = new (&monTas) Mot();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &mesLexies.back());
        m->MetsPoids(128);
        return new (&monTas) SArbre(m, &monTas);
    }
    // The dependant under the function by the head's node builder (a
    // coordinating word under function 3 makes a coordination), the new
    // node of category `categorie`.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t categorie)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = categorie;
        c->categorieTete = tete->DonneCategorieAnterieure();
        RegleBinaire r{};
        r.fonction = fonction;
        SArbre* n = tete->CombineSelonRegle(dependant, &r, &monTas, nullptr, 0, 0);
        n->MetsCategorie(categorie);
        c->Reinitialise();
        return n;
    }

    Analyseur analyseur;

private:
    Tas monTas{65536, 65536};
    std::deque<LexieEssaiMot> mesLexies;
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

// The pairs: an element and the coordinating word after it, the element
// after the word, a coordination and a noun after it.
std::vector<Paire> Apres(uint16_t element, uint16_t mot)
{
    Banc& b = DonneBanc();
    return {{b.F(element, 0), b.F(mot, 1)}, {b.F(element, 1, {T(372)}), b.F(mot, 2)}};
}
std::vector<Paire> Devant(uint16_t mot, uint16_t element)
{
    Banc& b = DonneBanc();
    return {{b.F(element, 1), b.F(mot, 0)}, {b.Lie(b.F(element, 2), b.F(51, 3), 41, element), b.F(mot, 1)}};
}
std::vector<Paire> NomApres(uint16_t mot, uint16_t etape)
{
    Banc& b = DonneBanc();
    return {{b.Lie(b.F(45, 0), b.F(mot, 1), 3, etape), b.F(45, 2)},
            {b.Lie(b.Lie(b.F(45, 0), b.F(51, 1), 41, 45), b.F(mot, 2), 3, etape), b.F(45, 3)}};
}
std::vector<Paire> Enumeration(uint16_t mot)
{
    Banc& b = DonneBanc();
    SArbre* une = b.Lie(b.F(45, 0), b.F(184, 1), 3, 571);
    return {{b.Lie(une, b.F(45, 2), 2, 572), b.F(mot, 3)}};
}
std::vector<Paire> Correlative(uint16_t conjonction, uint16_t etape, uint16_t y)
{
    Banc& b = DonneBanc();
    SArbre* premier = b.Lie(b.F(45, 1), b.F(conjonction, 0), 3, etape);
    SArbre* n = b.Lie(premier, b.F(conjonction, 2), 3, 570);
    return {{n, b.F(y, 3)}, {n, b.Lie(b.F(y, 4), b.F(53, 3), 110, 511)}};
}
std::vector<Paire> SecondeMoitie(uint16_t premiereMoitie, uint16_t mot)
{
    Banc& b = DonneBanc();
    return {{b.Lie(b.F(51, 1), b.F(173, 0), 3, premiereMoitie), b.F(mot, 2)}};
}

void Enregistre()
{
    struct Cas {
        const char* nom;
        Condition condition;
        std::vector<Paire> paires;
    };
    std::vector<Cas> cas = {
        {"Cond3VirguleApresPremierCoordonne", &Cond3VirguleApresPremierCoordonne, Apres(45, 184)},
        {"Cond3VirguleApresEnumeration", &Cond3VirguleApresEnumeration, Enumeration(184)},
        {"Cond3ConjonctionApresPremierCoordonne", &Cond3ConjonctionApresPremierCoordonne, Enumeration(157)},
        {"Cond3ConjonctionApresElement", &Cond3ConjonctionApresElement, Apres(151, 155)},
        {"Cond3ConjonctionApresNom", &Cond3ConjonctionApresNom, Apres(45, 168)},
        {"Cond3ConjonctionApresVerbe165", &Cond3ConjonctionApresVerbe165, Apres(151, 165)},
        {"Cond3ConjonctionApresVerbeIntroduit", &Cond3ConjonctionApresVerbeIntroduit, Apres(151, 173)},
        {"Cond3ConjonctionDevantNom", &Cond3ConjonctionDevantNom, Devant(164, 45)},
        {"Cond3ConjonctionDevantElement", &Cond3ConjonctionDevantElement, Devant(157, 151)},
        {"Cond3ConjonctionCorrelativeDevantElement", &Cond3ConjonctionCorrelativeDevantElement, Devant(173, 151)},
        {"Cond3AdverbeCorrelatif", &Cond3AdverbeCorrelatif, Devant(37, 51)},
        {"Cond3ConjonctionApresAdverbeCorrelatif", &Cond3ConjonctionApresAdverbeCorrelatif, SecondeMoitie(567, 167)},
        {"Cond3SecondeConjonctionCorrelative", &Cond3SecondeConjonctionCorrelative, SecondeMoitie(568, 173)},
        {"Cond3EtcApresEnumerationNominale", &Cond3EtcApresEnumerationNominale, Enumeration(163)},
        {"Cond4ConjonctionIntroductrice", &Cond4ConjonctionIntroductrice, Devant(168, 205)},
        {"Cond2NomCoordonne", &Cond2NomCoordonne, NomApres(157, 563)},
        {"Cond2NomApresVirgule", &Cond2NomApresVirgule, NomApres(184, 571)},
        {"Cond2NomSingulierCoordonne", &Cond2NomSingulierCoordonne, NomApres(157, 563)},
        {"Cond2NomApresVirguleSingulier", &Cond2NomApresVirguleSingulier, NomApres(184, 571)},
        {"Cond2ConjointApresCorrelative", &Cond2ConjointApresCorrelative, Correlative(157, 564, 51)},
        {"Cond2NomApresCorrelative", &Cond2NomApresCorrelative, Correlative(157, 564, 45)},
        {"Cond2NomApresCorrelativeRepetee", &Cond2NomApresCorrelativeRepetee, Correlative(168, 566, 45)},
    };
    for (Cas& k : cas)
        benchmark::RegisterBenchmark(k.nom, [c = k.condition, p = k.paires](benchmark::State& etat) {
            paires_conditions::MesureAvec(etat, DonneBanc().analyseur, c, p, 6);
        })->Unit(benchmark::kNanosecond);
}

// ---- The analysis of an enumeration ----

struct Phrases {
    std::unique_ptr<CellulePhrase> deux, cinq;
    std::string erreur;
    Phrases()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        deux = Cellule("Le chat et le chien dorment.");
        cinq = Cellule("Le chat, le chien, le rat, le loup et le lion dorment.");
    }
    static std::unique_ptr<CellulePhrase> Cellule(const char* texte)
    {
        auto c = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        c->DecoupeEnJetons(&marques);
        return c;
    }
};

Phrases& DonnePhrases()
{
    static Phrases phrases;
    return phrases;
}

void AnalyseEnumeration(benchmark::State& etat, bool cinq)
{
    Phrases& p = DonnePhrases();
    if (!p.erreur.empty()) {
        etat.SkipWithError(p.erreur.c_str());
        return;
    }
    Analyseur a;
    a.Initialise();
    InstalleBaseRegles();
    ConstruisListesReglesParPaire();
    CellulePhrase* c = cinq ? p.cinq.get() : p.deux.get();
    for (auto _ : etat) {
        a.CorrigePhrase(nullptr, c, IterListe(nullptr));
        a.TerminePhrase();
    }
    InstalleReglesBinaires(nullptr);
    ConstruisListesReglesParPaire();
    etat.counters["jetons"] = static_cast<double>(c->monNbJetons);
}

void BM_EnumerationDeuxGroupes(benchmark::State& etat)
{
    AnalyseEnumeration(etat, false);
}
BENCHMARK(BM_EnumerationDeuxGroupes)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_EnumerationCinqGroupes(benchmark::State& etat)
{
    AnalyseEnumeration(etat, true);
}
BENCHMARK(BM_EnumerationCinqGroupes)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    Enregistre();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
