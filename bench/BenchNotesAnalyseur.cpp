// The notes the analyser takes for every attachment it composes (the marks
// the new node gains, loses and does not inherit), with an absolute goal
// (no peer exists): each <= 100 ns, on a verbal head with three left
// children and a verbal dependant with a circumstantial complement, every
// step of the notes reached.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NotesAnalyseur.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[191] = 9191;
        numeros[319] = 9319;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(uint16_t categorieMot, uint16_t categorie, int debut, uint64_t marques = 0, uint64_t etat = 0)
    {
        auto& lexie = lexies.emplace_back(&tas, categorieMot, std::vector<TraitLexie>{});
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexie);
        m->MetsPoids(128);
        m->modes = 1;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        n->MetsMarques(marques);
        n->MetsMarquesEtat(etat);
        return n;
    }
    // The head with the dependant attached, widening the span.
    SArbre* Etend(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        n->MetsCategorie(tete->DonneCategorie());
        n->MetsMarques(tete->DonneMarques());
        n->MetsMarquesEtat(tete->DonneMarquesEtat());
        return n;
    }
    // A verbal head of first marks 0x11880 and second marks 0xC040100, with
    // three left children (the last of mark 0x10000), at token 3.
    SArbre* Tete()
    {
        SArbre* h = Noeud(151, 151, 3, 0x11880 | 0x1000, 0xC040100);
        h = Etend(h, Noeud(45, 119, 2, 0x10000), 52);
        h = Etend(h, Noeud(35, 35, 1), 60);
        return Etend(h, Noeud(45, 119, 0), 270);
    }
    // A verbal dependant at token 5 with a circumstantial complement (a left
    // child of function 17) and second mark 0x200.
    SArbre* Dependant() { return Etend(Noeud(151, 151, 5, 0x100, 0x200), Noeud(35, 35, 4), 17); }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

void BM_NoteFonctionsPresentes(benchmark::State& etat)
{
    Banc b;
    SArbre* h = b.Tete();
    SArbre* n = b.Dependant();
    CandidatArbre* candidat = DonneCandidatCourant();
    for (auto _ : etat) {
        candidat->Reinitialise();
        NoteFonctionsPresentes(h, n, 264);
        NoteFonctionsPresentes(h, n, 52);
        benchmark::DoNotOptimize(candidat->blocageTransmissionEtat);
    }
    etat.counters["notes"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NoteFonctionsPresentes);

void BM_NotePresenceDependant(benchmark::State& etat)
{
    Banc b;
    SArbre* h = b.Tete();
    SArbre* n = b.Dependant();
    CandidatArbre* candidat = DonneCandidatCourant();
    candidat->nbJetons = 6;
    for (auto _ : etat) {
        candidat->Reinitialise();
        NotePresenceDependant(h, n, 125);
        NotePresenceDependant(h, n, 57);
        benchmark::DoNotOptimize(candidat->marquesEtatARetirer);
    }
    etat.counters["notes"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NotePresenceDependant);

}  // namespace

BENCHMARK_MAIN();
