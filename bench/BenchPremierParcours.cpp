// The first walk of the sentence passes, without a peer: the walk's node
// callback over every node of a tree of 20 fixture nodes (pronouns of the
// settings, a proper noun, a preposition that calls for a plural, nouns
// with determiners and complements, a verb; no detection is raised, so the
// tree is walked again as it is; goal: at most 20 µs a walk), and the
// settlement of a noun's gender and number in computing mode (the longest
// path of a noun, down to the quantity test; goal: at most 200 ns).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/diagnostics/GenreNombreNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int32_t kNumeroLexie = 100000;

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[i] = static_cast<uint32_t>(kNumeroLexie + i);
        ChargeTableLexiesConnues(numeros);
        InstalleServicesRegles();
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(uint16_t categorie, int lexie, int debut, uint16_t genre, uint16_t nombre, uint16_t arbre = 0)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{},
                            lexie != 0 ? kNumeroLexie + lexie : 7);
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(arbre != 0 ? arbre : categorie);
        ++nombreNoeuds;
        return n;
    }
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        n->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0);
        return n;
    }
    // «Nous, les Martin, parmi souris, vous-même, ...»: a verb with a
    // subject, objects and complements, 20 nodes.
    SArbre* Arbre()
    {
        SArbre* verbe = Noeud(151, 0, 3, 0, 2);
        Avec(verbe, Noeud(109, 882, 0, 3, 2), 270, 1);
        Avec(verbe, Noeud(113, 202, 1, 3, 1), 74, 1);
        SArbre* objet = Noeud(45, 0, 5, 1, 1);
        Avec(objet, Noeud(53, 0, 4, 1, 1), 110, 1);
        Avec(objet, Noeud(51, 0, 6, 1, 1), 137, 2);
        SArbre* complement = Noeud(45, 0, 8, 2, 3);
        Avec(complement, Noeud(4, 921, 7, 0, 0), 223, 1);
        Avec(objet, complement, 85, 2);
        Avec(verbe, objet, 74, 2);
        SArbre* nom = Noeud(68, 0, 10, 1, 1);
        Avec(nom, Noeud(53, 0, 9, 1, 1), 110, 1);
        Avec(verbe, nom, 45, 2);
        Avec(verbe, Noeud(112, 1168, 11, 3, 1), 74, 2);
        SArbre* groupe = Noeud(45, 0, 13, 2, 2);
        Avec(groupe, Noeud(53, 0, 12, 2, 2), 110, 1);
        Avec(groupe, Noeud(51, 0, 14, 2, 2), 137, 2);
        SArbre* sous = Noeud(45, 0, 16, 1, 1);
        Avec(sous, Noeud(53, 0, 15, 1, 1), 110, 1);
        Avec(sous, Noeud(6, 0, 15, 0, 0), 223, 1);
        Avec(groupe, sous, 85, 2);
        Avec(verbe, groupe, 39, 2);
        Avec(verbe, Noeud(35, 0, 17, 0, 0), 23, 2);
        Avec(verbe, Noeud(35, 0, 2, 0, 0), 23, 1);
        Avec(verbe, Noeud(180, 0, 18, 0, 0), 159, 2);
        return verbe;
    }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    int nombreNoeuds = 0;
};

// The walk: the node, then its children in entry order, each under its own
// frame.
void Parcourt(SArbre* noeud, const typCadreNoeud* cadre)
{
    VerifieNoeudPremierePasse(noeud, cadre, true);
    const typFils* f = noeud->DonneEntrees();
    for (int i = 0, n = noeud->DonneNbFils(); i < n; ++i) {
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        Parcourt(f[i].monFils, &c);
    }
}

void BM_PremierParcoursVingtNoeuds(benchmark::State& state)
{
    Banc banc;
    SArbre* racine = banc.Arbre();
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    for (auto _ : state) {
        Parcourt(racine, &cadre);
        benchmark::ClobberMemory();
    }
    state.counters["noeuds"] = banc.nombreNoeuds;
}
BENCHMARK(BM_PremierParcoursVingtNoeuds);

void BM_EtablisGenreNombreEnCalcul(benchmark::State& state)
{
    Banc banc;
    SArbre* nom = banc.Noeud(45, 0, 1, 2, 1);
    banc.Avec(nom, banc.Noeud(53, 0, 0, 2, 1), 110, 1);
    banc.Avec(nom, banc.Noeud(51, 0, 2, 2, 1), 137, 2);
    const typCadreNoeud lien{nullptr, nom, 74, 0};
    for (auto _ : state) {
        uint8_t genre = 0, nombre = 0;
        EtablisGenreNombreNoeud(&lien, false, &genre, &nombre);
        benchmark::DoNotOptimize(genre);
        benchmark::DoNotOptimize(nombre);
    }
}
BENCHMARK(BM_EtablisGenreNombreEnCalcul);

}  // namespace

BENCHMARK_MAIN();
