// The weightings the analyser asks of the nodes it combines, with absolute
// goals (no peer exists): each <= 100 ns, on noun groups of six words with
// their determiners and on a clause with four right complements; the test
// of every node of a 25-node tree (NoeudAdmisDansAnalyse over a walk of
// all children) <= 5 us.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsAnalyseur.h"
#include "engine/predicates/accord/NoeudAdmisDansAnalyse.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[166] = 9166;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(uint16_t categorieMot, uint16_t categorie, int debut, uint16_t genre = 1, uint16_t nombre = 1)
    {
        auto& lexie = lexies.emplace_back(&tas, categorieMot, std::vector<TraitLexie>{T(1064)});
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexie);
        m->MetsPoids(128);
        m->genre = genre;
        m->nombre = nombre;
        m->personnes = 4;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
    // The head with the dependant attached, widening the span.
    SArbre* Etend(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        n->MetsCategorie(tete->DonneCategorie());
        return n;
    }
    // A noun group of category 119: a determiner, the noun, `mots` - 2
    // adjectives.
    SArbre* Groupe(int mots, int debut)
    {
        SArbre* n = Noeud(45, 119, debut + 1);
        n = Etend(n, Noeud(57, 53, debut), 110);
        for (int i = 2; i < mots; ++i) n = Etend(n, Noeud(51, 84, debut + i), 137);
        return n;
    }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

void BM_PondereDistanceDeterminant(benchmark::State& etat)
{
    Banc b;
    SArbre* a = b.Groupe(6, 0);
    SArbre* c = b.Groupe(2, 10);
    CandidatArbre* candidat = DonneCandidatCourant();
    for (auto _ : etat) {
        candidat->facteurPoids = 128;
        benchmark::DoNotOptimize(PondereDistanceDeterminant(a, c, 270));
    }
}
BENCHMARK(BM_PondereDistanceDeterminant);

void BM_PondereFormeGenreNombre(benchmark::State& etat)
{
    Banc b;
    SArbre* x = b.Noeud(51, 151, 0);
    SArbre* y = b.Groupe(3, 1);
    SArbre* z = b.Noeud(45, 119, 5, 2, 2);
    CandidatArbre* candidat = DonneCandidatCourant();
    for (auto _ : etat) {
        candidat->facteurPoids = 128;
        benchmark::DoNotOptimize(PondereFormeGenreNombre(x, y, z, nullptr));
    }
}
BENCHMARK(BM_PondereFormeGenreNombre);

void BM_PondereAccordPersonneNombre(benchmark::State& etat)
{
    Banc b;
    SArbre* x = b.Noeud(51, 151, 0, 1, 1);
    SArbre* y = b.Noeud(45, 119, 1, 1, 2);
    CandidatArbre* candidat = DonneCandidatCourant();
    for (auto _ : etat) {
        candidat->facteurPoids = 128;
        benchmark::DoNotOptimize(PondereAccordPersonneNombre(x, y));
    }
}
BENCHMARK(BM_PondereAccordPersonneNombre);

void BM_DonnePourcentageAttache(benchmark::State& etat)
{
    Banc b;
    SArbre* n = b.Noeud(51, 151, 6);
    for (int i = 0; i < 4; ++i) n = b.Etend(n, b.Noeud(45, 119, 5 - i), static_cast<uint16_t>(i == 3 ? 135 : 60 + i));
    n->MetsMarques(2);
    for (auto _ : etat) benchmark::DoNotOptimize(DonnePourcentageAttache(n));
}
BENCHMARK(BM_DonnePourcentageAttache);

void BM_PondereComplementVerbal(benchmark::State& etat)
{
    Banc b;
    SArbre* x = b.Noeud(51, 151, 0);
    for (int i = 1; i <= 4; ++i) x = b.Etend(x, b.Noeud(45, 119, i), 45);
    SArbre* o = b.Noeud(45, 469, 5);
    CandidatArbre* candidat = DonneCandidatCourant();
    for (auto _ : etat) {
        candidat->facteurPoids = 128;
        benchmark::DoNotOptimize(PondereComplementVerbal(x, o));
    }
}
BENCHMARK(BM_PondereComplementVerbal);

void BM_ChercheNoeudParCode(benchmark::State& etat)
{
    Banc b;
    SArbre* x = b.Noeud(51, 151, 0);
    SArbre* r = b.Noeud(45, 438, 2);
    r = b.Etend(r, b.Noeud(59, 59, 1), 223);
    x = b.Etend(x, r, 82);
    for (auto _ : etat) benchmark::DoNotOptimize(ChercheNoeudParCode(x, 2567, nullptr));
}
BENCHMARK(BM_ChercheNoeudParCode);

// Every node of the tree under its walk link, as the analyser's walk does.
bool ToutAdmis(SArbre* n, const MaillonParcours* lien)
{
    if (!NoeudAdmisDansAnalyse(n, lien)) return false;
    const typFils* entrees = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        const MaillonParcours fils{lien, entrees[i].monFils, entrees[i].maFonction, entrees[i].mesDrapeaux};
        if (!ToutAdmis(entrees[i].monFils, &fils)) return false;
    }
    return true;
}

void BM_NoeudAdmisDansAnalyseSur25Noeuds(benchmark::State& etat)
{
    Banc b;
    // A clause with four noun groups of six words: 1 + 4 x 6 = 25 nodes.
    SArbre* racine = b.Noeud(151, 151, 0);
    int debut = 1;
    for (int g = 0; g < 4; ++g) {
        SArbre* groupe = b.Noeud(45, 119, debut + 1);
        groupe = b.Etend(groupe, b.Noeud(57, 53, debut), 110);
        for (int i = 2; i < 6; ++i) groupe = b.Etend(groupe, b.Noeud(51, 84, debut + i), 137);
        racine = b.Etend(racine, groupe, static_cast<uint16_t>(g == 0 ? 270 : 82));
        debut += 6;
    }
    const MaillonParcours lien{nullptr, racine, 0, 0};
    int noeuds = 0;
    const auto Compte = [&](auto&& soi, SArbre* n) -> void {
        ++noeuds;
        for (int i = 0; i < n->DonneNbFils(); ++i) soi(soi, n->DonneEntrees()[i].monFils);
    };
    Compte(Compte, racine);
    etat.counters["noeuds"] = noeuds;
    etat.counters["admis"] = ToutAdmis(racine, &lien) ? 1 : 0;
    for (auto _ : etat) benchmark::DoNotOptimize(ToutAdmis(racine, &lien));
}
BENCHMARK(BM_NoeudAdmisDansAnalyseSur25Noeuds);

}  // namespace

BENCHMARK_MAIN();
