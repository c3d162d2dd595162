// The auxiliary of a compound form with its participle's check, without a
// peer: an agreeing form («elle est partie», goal: at most 1 µs) and a
// direct object placed before a participle that must agree with it, with
// its message («les lettres qu’il a écrit», goal: at most 4 µs). Fixture
// readings; the rules' services installed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Known lexeme n is the lexeme number 20000 + n.
constexpr int32_t Connue(int n)
{
    return 20000 + n;
}

struct Banc {
    Banc()
    {
        std::vector<uint32_t> connues(kNbLexiesConnues, 0);
        for (std::size_t i = 1; i < connues.size(); ++i)
            connues[i] = static_cast<uint32_t>(Connue(static_cast<int>(i)));
        ChargeTableLexiesConnues(connues);
        InstalleServicesRegles();
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, int lexie = 0,
                  std::vector<TraitLexie> traits = {})
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{},
                            lexie != 0 ? Connue(lexie) : 7);
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        m->genreAccord = 0;
        m->nombreAccord = 0;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
    static MotAccord* Mot(SArbre* n) { return static_cast<MotAccord*>(n->DonneNoyau()); }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
};

void BM_AuxiliaireFormeAccordee(benchmark::State& state)
{
    Banc banc;
    SArbre* partie = banc.Noeud(151, 2, 2, 1, 700, {TraitLexie{0, 2665, 0, 255}});
    SArbre* est = banc.Noeud(206, 1, 0, 1, 185);
    partie->AjouteFilsEnTete(est, 47, &banc.tas, 1, 0);
    partie->AjouteFilsEnTete(banc.Noeud(113, 0, 2, 1), 270, &banc.tas, 1, 0);
    const typCadreNoeud haut{nullptr, partie, 0, 0};
    const typCadreNoeud lien{&haut, est, 47, 0};
    for (auto _ : state) {
        VerifieAuxiliaire(&lien, partie, est, 1);
        benchmark::DoNotOptimize(partie);
    }
}
BENCHMARK(BM_AuxiliaireFormeAccordee);

// «les lettres qu’il a écrit»: the participle, its auxiliary, its subject
// and the object «que» before it, rebuilt every thousand runs (each run
// files a detection in the pool).
struct CODAvant {
    CODAvant()
    {
        ecrit = banc.Noeud(151, 3, 1, 1, 700, {TraitLexie{0, 2681, 0, 255}});
        a = banc.Noeud(206, 2, 0, 1, 110);
        ecrit->AjouteFilsEnTete(a, 47, &banc.tas, 1, 0);
        ecrit->AjouteFilsEnTete(banc.Noeud(113, 1, 1, 1), 270, &banc.tas, 1, 0);
        ecrit->AjouteFilsEnTete(banc.Noeud(126, 0, 2, 2), 74, &banc.tas, 1, 0);
        haut = {nullptr, ecrit, 0, 0};
        lien = {&haut, a, 47, 0};
    }
    Banc banc;
    SArbre* ecrit = nullptr;
    SArbre* a = nullptr;
    typCadreNoeud haut{};
    typCadreNoeud lien{};
};

void BM_AuxiliaireCODAvantAvecMessage(benchmark::State& state)
{
    auto forme = std::make_unique<CODAvant>();
    int n = 0;
    for (auto _ : state) {
        if (++n == 1000) {
            state.PauseTiming();
            forme.reset();
            forme = std::make_unique<CODAvant>();
            n = 0;
            state.ResumeTiming();
        }
        MotAccord* m = Banc::Mot(forme->ecrit);
        m->genre = 1;
        m->nombre = 1;
        VerifieAuxiliaire(&forme->lien, forme->ecrit, forme->a, 1);
        benchmark::DoNotOptimize(m->genre);
    }
}
BENCHMARK(BM_AuxiliaireCODAvantAvecMessage);

}  // namespace

BENCHMARK_MAIN();
