// The finite-verb check of the rule conditions, with absolute goals (no
// peer exists): VerifieVerbeFini on a leaf <= 50 ns (a finite verb at the
// sentence start, marked, and one inside the sentence that every branch
// refuses), on a clause of ten nodes <= 200 ns (the verb inside the
// sentence with nine children, refused: its first node is searched for a
// boundary before it). VerifieAccordSujetVerbe <= 300 ns: a third-person
// subject that agrees at once, and a second-person plural subject of a
// first-person singular present that every step refuses. An analyser is
// current, so the candidate is really written.

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A reading of the fixture lexeme over one token with the moods, tenses,
// number and persons given.
SArbre* Noeud(Tas& tas, LexieEssaiMot& lexie, int32_t debut, uint16_t modes, uint16_t personnes = 4,
              uint16_t nombre = 1)
{
    auto* m = new (&tas) MasquesEssai<Mot>();
    m->Initialise(debut, debut + 1, "mange", "mange", 5, 0, &lexie);
    m->MetsPoids(128);
    m->modes = modes;
    m->temps = 1;
    m->nombre = nombre;
    m->personnes = personnes;
    return new (&tas) SArbre(m, &tas);
}

// The verb at token 6 with four children on its left (tokens 2-5) and five
// on its right (7-11), each a leaf noun: a clause after the sentence's
// first two tokens.
SArbre* Proposition(Tas& tas, LexieEssaiMot& verbe, LexieEssaiMot& nom)
{
    SArbre* n = Noeud(tas, verbe, 6, 1);
    for (int i = 11; i >= 7; --i) n->AjouteFilsEnTete(Noeud(tas, nom, i, 0), static_cast<uint16_t>(60 + i), &tas, 2, 0);
    for (int i = 5; i >= 2; --i) n->AjouteFilsEnTete(Noeud(tas, nom, i, 0), static_cast<uint16_t>(55 + i), &tas, 1, 0);
    n->MetsEtendue(2, 12);
    return n;
}

struct Banc {
    Tas tas{65536, 65536};
    LexieEssaiMot verbe{&tas, 151};
    LexieEssaiMot nom{&tas, 45};
    Analyseur analyseur;
};

void Mesure(benchmark::State& state, SArbre* n, SArbre* autre)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->nbJetons = 14;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(VerifieVerbeFini(n, autre));
        c->marquesEtatAAjouter = 0;
    }
}

void BM_VerifieVerbeFiniFeuilleEnDebut(benchmark::State& state)
{
    Banc b;
    Analyseur::Courant courant(&b.analyseur);
    Mesure(state, Noeud(b.tas, b.verbe, 0, 1), Noeud(b.tas, b.nom, 1, 0));
}
BENCHMARK(BM_VerifieVerbeFiniFeuilleEnDebut);

void BM_VerifieVerbeFiniFeuilleRefusee(benchmark::State& state)
{
    Banc b;
    Analyseur::Courant courant(&b.analyseur);
    Mesure(state, Noeud(b.tas, b.verbe, 3, 1), Noeud(b.tas, b.nom, 2, 0));
}
BENCHMARK(BM_VerifieVerbeFiniFeuilleRefusee);

void BM_VerifieVerbeFiniPropositionDixNoeuds(benchmark::State& state)
{
    Banc b;
    Analyseur::Courant courant(&b.analyseur);
    Mesure(state, Proposition(b.tas, b.verbe, b.nom), Noeud(b.tas, b.nom, 12, 0));
}
BENCHMARK(BM_VerifieVerbeFiniPropositionDixNoeuds);

void MesureAccord(benchmark::State& state, SArbre* verbe, SArbre* sujet)
{
    CandidatArbre* c = DonneCandidatCourant();
    for (auto _ : state) {
        benchmark::DoNotOptimize(verbe);
        benchmark::DoNotOptimize(VerifieAccordSujetVerbe(verbe, sujet));
        c->facteurPoids = 128;
    }
}

void BM_VerifieAccordSujetVerbeAccorde(benchmark::State& state)
{
    Banc b;
    Analyseur::Courant courant(&b.analyseur);
    MesureAccord(state, Noeud(b.tas, b.verbe, 1, 1), Noeud(b.tas, b.nom, 0, 0));
}
BENCHMARK(BM_VerifieAccordSujetVerbeAccorde);

void BM_VerifieAccordSujetVerbeRefuse(benchmark::State& state)
{
    Banc b;
    Analyseur::Courant courant(&b.analyseur);
    MesureAccord(state, Noeud(b.tas, b.verbe, 1, 1, 1, 1), Noeud(b.tas, b.nom, 0, 0, 2, 2));
}
BENCHMARK(BM_VerifieAccordSujetVerbeRefuse);

}  // namespace

BENCHMARK_MAIN();
