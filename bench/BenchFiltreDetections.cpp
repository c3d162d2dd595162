// The detection filter of the display on a tree of 40 nodes (one per word of
// a 40-word sentence, built as the analyser attaches its children).
// Goals: the statistics of the tree <= 20 us; the decision for one node with
// a filtered detection <= 2 us.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/CompteurAllocations.h"
#include "engine/diagnostics/FiltreDetections.h"
#include "engine/diagnostics/ListeNoeudsFiltre.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int kMots = 40;

// Call this after the timed loop, when the iteration count is final. `avant` must be read once the
// fixture is built, or the fixture's own allocations would be charged to the filter. The goal is
// published beside the measured time, in nanoseconds; nothing here compares the two.
void Compte(benchmark::State& state, uint64_t avant, double objectifNs)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["ns_objectif"] = objectifNs;
    state.counters["allocations_par_appel"] = static_cast<double>(compteur_allocations::Nombre() - avant) / n;
}

// Nodes, words and messages are placed in `tas`, so they last no longer than the fixture. The
// lexemes sit in a deque because each word is given the address of its own, and growing a deque at
// its end does not move the elements already there.
struct Arbre {
    Arbre()
    {
        // The candidate is current only while the tree is built. It is withdrawn at the end so
        // that no pointer to this local fixture stays installed.
        InstalleCandidatCourant(&candidat);
        std::string texte;
        for (int i = 0; i < kMots; ++i) texte += (i == 0 ? "" : " ") + std::string(i % 3 == 0 ? "chat" : "le");
        texte += ".";
        cellule = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        cellule->DecoupeEnJetons();
        // Word 20 becomes the root, with words 21 to 39 under it on the right and 0 to 19 on the
        // left.
        racine = Construit(0, kMots);
        InstalleCandidatCourant(nullptr);
    }
    // The words [debut, fin): the middle one heads, the two halves hang
    // under it (subject on the left, complement on the right).
    SArbre* Construit(int debut, int fin)
    {
        if (debut >= fin) return nullptr;
        const int milieu = (debut + fin) / 2;
        const uint16_t categories[] = {151, 45, 53, 51, 35};
        lexies.emplace_back(&tas, categories[milieu % 5]);
        Mot* m = new (&tas) Mot();
        m->Initialise(milieu, milieu + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsCategorie(categories[milieu % 5]);
        m->MetsPoids(100);
        SArbre* n = new (&tas) SArbre(m, &tas);
        // An attachment returns a new head node, so `n` has to be replaced before the next one, or
        // the first half would be lost.
        if (SArbre* droite = Construit(milieu + 1, fin)) n = Attache(n, droite, 74);
        if (SArbre* gauche = Construit(debut, milieu)) n = Attache(n, gauche, 270);
        // Word 13, reached through 20, 10 and 15. It is noted after both halves are attached, so
        // the pointer is to the node with word 14 on its right and words 11 and 12 on its left,
        // not to the bare node made above.
        if (milieu == kMots / 3) milieu3 = n;
        return n;
    }
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        // One candidate serves the 39 attachments, so what the previous one left is cleared before
        // the head's category is set.
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    Liste* Messages(uint16_t numero)
    {
        auto* l = new (&tas) Liste(&tas);
        auto* m = new (&tas) typMessageDetection{};
        m->monNoMessage = numero;
        m->maGravite = 2;
        l->AjouteFin(m);
        return l;
    }

    Tas tas{1 << 20, 1 << 20};
    CandidatArbre candidat;
    std::deque<LexieEssaiMot> lexies;
    std::unique_ptr<CellulePhrase> cellule;
    SArbre* racine = nullptr;
    SArbre* milieu3 = nullptr;
};

void BM_StatistiquesArbre40Noeuds(benchmark::State& state)
{
    Arbre a;
    uint8_t facteur = 128;
    const uint64_t avant = compteur_allocations::Nombre();
    int32_t entrees = 0;
    for (auto _ : state) {
        // A new list for each iteration keeps entries from piling up; its construction and
        // destruction are part of the measured time.
        ListeNoeudsFiltre liste;
        benchmark::DoNotOptimize(CalculeStatistiquesArbre(a.racine, &liste, a.cellule.get(), &facteur));
        entrees = liste.monNombreEntrees;
    }
    Compte(state, avant, 20000);
    state.counters["entrees"] = entrees;
}
BENCHMARK(BM_StatistiquesArbre40Noeuds);

// One node a third into the sentence, with one filtered detection.
void DecisionDUnNoeud(benchmark::State& state, uint16_t numero)
{
    Arbre a;
    uint8_t facteur = 128;
    ListeNoeudsFiltre liste;
    // Done once, off the clock: the loop times the decision alone, on statistics already computed.
    CalculeStatistiquesArbre(a.racine, &liste, a.cellule.get(), &facteur);
    Liste* messages = a.Messages(numero);
    const uint64_t avant = compteur_allocations::Nombre();
    for (auto _ : state) benchmark::DoNotOptimize(DetectionsDuNoeudSontRetenues(a.milieu3, nullptr, messages, &liste));
    Compte(state, avant, 2000);
}

void BM_DecisionNoeud131(benchmark::State& state)
{
    DecisionDUnNoeud(state, 131);
}
BENCHMARK(BM_DecisionNoeud131);

void BM_DecisionNoeud140(benchmark::State& state)
{
    DecisionDUnNoeud(state, 140);
}
BENCHMARK(BM_DecisionNoeud140);

void BM_DecisionNoeud55(benchmark::State& state)
{
    DecisionDUnNoeud(state, 55);
}
BENCHMARK(BM_DecisionNoeud55);

}  // namespace

BENCHMARK_MAIN();
