// The presentation agents' flat text of pieces: the piece holding the last
// position of a text of 10,000 pieces (goal: 20 µs at most), once its
// pieces' ends are kept, after a correction, and as the first search after
// another list was taken,
// beside the same walk over a plain array of the pieces' lengths in the
// same run; and
// the older program's answer of 500 pieces to its corrector's list turned
// into the list (goal: 2 ms at most), beside a bare copy of the answer's
// 500 texts into strings.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/RapportRatio.h"
#include "connectors/office/TexteMorceaux.h"
#include "connectors/office/TexteurPowerPoint.h"
#include "platform/appleevents/DescripteurAE.h"

namespace {

constexpr int kNbMorceaux = 10000;
constexpr int kNbMorceauxReponse = 500;

std::string TexteMorceau(int i)
{
    return "Texte du cadre " + std::to_string(i) + " sur la diapositive.";
}

struct TexteDixMille {
    Tas tas{1 << 20, 1 << 20};
    Liste liste{&tas};
    // The same pieces in a second list: switching lists makes the search
    // take the pieces' ends again.
    Liste seconde{&tas};
    TexteMorceaux texte{&tas};
    std::vector<std::int32_t> longueurs;
    std::int32_t total = 0;
    TexteDixMille()
    {
        for (int i = 0; i < kNbMorceaux; ++i) {
            const std::string t = TexteMorceau(i);
            const auto n = static_cast<std::int32_t>(t.size());
            seconde.AjouteFin(texte.AjouteMorceau(liste, 0, 0, 1 + i / 8, 1 + i % 8, t.data(), n));
            longueurs.push_back(n);
            total += n;
        }
        texte.MetsListe(&liste);
    }
};

TexteDixMille& Dix()
{
    static TexteDixMille t;
    return t;
}

void BM_DonneMorceauDernier(benchmark::State& etat)
{
    TexteDixMille& t = Dix();
    for (auto _ : etat) benchmark::DoNotOptimize(t.texte.DonneMorceau(t.total - 1));
}
BENCHMARK(BM_DonneMorceauDernier)->Unit(benchmark::kMicrosecond);

// The first search after the list changed (after a correction was patched
// in, or another list was taken).
void BM_DonneMorceauApresChangement(benchmark::State& etat)
{
    TexteDixMille& t = Dix();
    bool premiere = false;
    for (auto _ : etat) {
        t.texte.MetsListe(premiere ? &t.liste : &t.seconde);
        premiere = !premiere;
        benchmark::DoNotOptimize(t.texte.DonneMorceau(t.total - 1));
    }
    t.texte.MetsListe(&t.liste);
}
BENCHMARK(BM_DonneMorceauApresChangement)->Unit(benchmark::kMicrosecond);

// The first search after a correction was patched into a piece of the
// middle (the patch itself not timed).
void BM_DonneMorceauApresCorrection(benchmark::State& etat)
{
    TexteDixMille& t = Dix();
    const std::int32_t milieu = t.total / 2;
    for (auto _ : etat) {
        etat.PauseTiming();
        t.texte.RemplaceDansMorceau(t.texte.DonneMorceau(milieu), milieu, milieu + 1, 0, "x");
        etat.ResumeTiming();
        benchmark::DoNotOptimize(t.texte.DonneMorceau(t.total - 1));
    }
}
BENCHMARK(BM_DonneMorceauApresCorrection)->Unit(benchmark::kMicrosecond);

// A peer: the walk of the list's cells, every search.
void BM_ParcoursCellules(benchmark::State& etat)
{
    TexteDixMille& t = Dix();
    const std::int32_t pos = t.total - 1;
    for (auto _ : etat) {
        std::int32_t fin = 0;
        const MorceauTexte* trouve = nullptr;
        for (const Cellule* c = t.liste.Debut; c != nullptr; c = c->suivant) {
            trouve = static_cast<const MorceauTexte*>(c->donnee);
            fin += trouve->DonneLongueur();
            if (fin > pos) break;
        }
        benchmark::DoNotOptimize(trouve);
    }
}
BENCHMARK(BM_ParcoursCellules)->Unit(benchmark::kMicrosecond);

// A peer: the same search over the lengths alone.
void BM_ParcoursLongueurs(benchmark::State& etat)
{
    TexteDixMille& t = Dix();
    const std::int32_t pos = t.total - 1;
    for (auto _ : etat) {
        std::int32_t fin = 0;
        std::size_t i = 0;
        for (; i < t.longueurs.size(); ++i) {
            fin += t.longueurs[i];
            if (fin > pos) break;
        }
        benchmark::DoNotOptimize(i);
    }
}
BENCHMARK(BM_ParcoursLongueurs)->Unit(benchmark::kMicrosecond);

AEDesc ReponseCinqCents()
{
    AEDesc liste = AEDesc::Liste();
    for (int i = 0; i < kNbMorceauxReponse; ++i) {
        const std::string t = TexteMorceau(i);
        AEDesc m = AEDesc::Liste();
        m.MetsItem(0, AEDesc::Entier32(1 + i / 8));
        m.MetsItem(0, AEDesc::Entier32(1 + i % 8));
        m.MetsItem(0, AEDesc::Entier32(0));
        m.MetsItem(0, AEDesc::Entier32(0));
        m.MetsItem(0, AEDesc::Entier32(static_cast<std::int32_t>(t.size())));
        m.MetsItem(0, AEDesc::Texte(plat::typeChar, t));
        liste.MetsItem(0, std::move(m));
    }
    return liste;
}

void BM_ListeCorrecteurCinqCents(benchmark::State& etat)
{
    const AEDesc reponse = ReponseCinqCents();
    std::int32_t diapos = 0;
    for (auto _ : etat) {
        // A new agent now and then, so that its arena does not grow
        // without end.
        etat.PauseTiming();
        auto agent = std::make_unique<TexteurPowerPoint>();
        Tas tas(4096, 4096);
        Liste liste(&tas);
        etat.ResumeTiming();
        diapos += agent->LisMorceaux(reponse, liste);
        etat.PauseTiming();
        if (liste.Grandeur != kNbMorceauxReponse) etat.SkipWithError("pieces lost");
        liste.Vide();
        agent.reset();
        etat.ResumeTiming();
    }
    benchmark::DoNotOptimize(diapos);
}
BENCHMARK(BM_ListeCorrecteurCinqCents)->Unit(benchmark::kMicrosecond);

// The peer: the answer's texts copied out, nothing checked.
void BM_CopieTextesReponse(benchmark::State& etat)
{
    const AEDesc reponse = ReponseCinqCents();
    for (auto _ : etat) {
        std::vector<std::string> textes;
        textes.reserve(kNbMorceauxReponse);
        for (long i = 1; i <= reponse.Compte(); ++i) {
            const AEDesc* t = reponse.Item(i)->Item(6);
            textes.emplace_back(t->Donnees().begin(), t->Donnees().end());
        }
        benchmark::DoNotOptimize(textes.data());
    }
}
BENCHMARK(BM_CopieTextesReponse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto morceau = rapporteur.TempsFonction("BM_DonneMorceauDernier");
    const auto longueurs = rapporteur.TempsFonction("BM_ParcoursLongueurs");
    const auto apres = rapporteur.TempsFonction("BM_DonneMorceauApresChangement");
    if (morceau) std::printf("DonneMorceau over %d pieces: %.3f us (goal: at most 20 us)\n", kNbMorceaux, *morceau);
    if (const auto c = rapporteur.TempsFonction("BM_DonneMorceauApresCorrection"))
        std::printf("  the first search after a correction: %.3f us\n", *c);
    if (apres) std::printf("  the first search after another list was taken: %.2f us\n", *apres);
    if (const auto r = rapport_ratio::Ratio(apres, rapporteur.TempsFonction("BM_ParcoursCellules")))
        std::printf("  that is %.2f times a walk of the list's cells\n", *r);
    if (const auto r = rapport_ratio::Ratio(apres, longueurs))
        std::printf("  and %.2f times the walk over a plain array of the lengths\n", *r);
    const auto liste = rapporteur.TempsFonction("BM_ListeCorrecteurCinqCents");
    const auto copie = rapporteur.TempsFonction("BM_CopieTextesReponse");
    if (liste)
        std::printf("An answer of %d pieces into the list: %.3f ms (goal: at most 2 ms)\n", kNbMorceauxReponse,
                    *liste / 1000.0);
    if (const auto r = rapport_ratio::Ratio(liste, copie)) std::printf("  %.2f times the bare copy of its texts\n", *r);
    return 0;
}
